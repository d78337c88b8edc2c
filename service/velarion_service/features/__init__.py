"""Each module here serves one group of addresses, through its `blueprint`."""
