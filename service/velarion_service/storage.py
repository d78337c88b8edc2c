"""The service's SQLite file."""

import contextlib
import sqlite3

from . import config


@contextlib.contextmanager
def transaction(schema):
    """A connection on which the tables of `schema` exist. It commits unless the block raises."""
    file = config.current().data / "service.sqlite"
    with contextlib.closing(sqlite3.connect(file, timeout=30)) as connection:
        connection.row_factory = sqlite3.Row
        connection.executescript(schema)
        with connection:
            yield connection
