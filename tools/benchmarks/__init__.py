"""The comparisons of ./bench. Each module that has a function `run(bench)` is one of them."""
