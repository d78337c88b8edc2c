"""The registered trips. A record is kept as it was posted: a list of (key, value), in order.

A sender who has lost our reply posts again, so a record that is there already is not added twice.
"""

import json

from . import storage

SCHEMA = """
CREATE TABLE IF NOT EXISTS map_01 (
    MID INTEGER PRIMARY KEY AUTOINCREMENT,
    uid INTEGER NOT NULL,
    urladdress TEXT NOT NULL,
    fields TEXT NOT NULL,
    UNIQUE (uid, urladdress)
);
CREATE TABLE IF NOT EXISTS map_story (
    MID INTEGER NOT NULL,
    fields TEXT NOT NULL,
    UNIQUE (MID, fields)
);
"""


def add(uid, page, fields):
    _run(
        "INSERT OR IGNORE INTO map_01 (uid, urladdress, fields) VALUES (?, ?, ?)",
        uid,
        page,
        json.dumps(fields),
    )


def add_story(mid, fields):
    _run("INSERT OR IGNORE INTO map_story VALUES (?, ?)", mid, json.dumps(fields))


def latest_id(uid):
    """0 for a member without trips."""
    return _run("SELECT MAX(MID) FROM map_01 WHERE uid = ?", uid)[0] or 0


def by_id(mid):
    """The trip's map record as a dictionary, or None."""
    row = _run("SELECT fields FROM map_01 WHERE MID = ?", mid)
    return dict(json.loads(row["fields"])) if row else None


def story_count(mid):
    return _run("SELECT COUNT(*) FROM map_story WHERE MID = ?", mid)[0]


def _run(statement, *values):
    with storage.transaction(SCHEMA) as database:
        return database.execute(statement, values).fetchone()
