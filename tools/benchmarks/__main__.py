import importlib
import pathlib
import pkgutil
import sys
import tempfile

import benchmarks
from benchmarks.harness import Bench, WrongResult


def comparisons():
    names = [module.name for module in pkgutil.iter_modules(benchmarks.__path__)]
    modules = {
        name: importlib.import_module(f"benchmarks.{name}") for name in names if name[0] != "_"
    }
    return {name: module for name, module in modules.items() if hasattr(module, "run")}


def main(names):
    known = comparisons()
    if not set(names) <= set(known):
        sys.exit(f"usage: ./bench [{' '.join(known)}]")
    with tempfile.TemporaryDirectory(prefix="velarion-bench-") as folder:
        bench = Bench(pathlib.Path(folder))
        for name in names or known:
            print(f"\n{name}: {known[name].__doc__}", flush=True)
            try:
                known[name].run(bench)
            except WrongResult as error:
                bench.missed += 1
                print(f"  FAILED: {error}")
    sys.exit(f"\n{bench.missed} missed" if bench.missed else None)


main(sys.argv[1:])
