"""The members of the service. A password is kept only as a salted hash."""

import dataclasses
import re
import sqlite3

from werkzeug.security import check_password_hash, generate_password_hash

from . import storage

SCHEMA = """
CREATE TABLE IF NOT EXISTS account (
    uid INTEGER PRIMARY KEY AUTOINCREMENT,
    user_id TEXT NOT NULL UNIQUE COLLATE NOCASE,
    password_hash TEXT NOT NULL,
    level INTEGER NOT NULL DEFAULT 1
);
"""

# An id also names the member's folder, on the FTP server and in every published address.
USER_ID = re.compile(r"[A-Za-z0-9][A-Za-z0-9_-]{1,31}")
SHORTEST_PASSWORD = 6


class Refused(Exception):
    """Says, in words for the visitor, why an account cannot be made."""


@dataclasses.dataclass(frozen=True)
class Account:
    uid: int
    user_id: str
    level: int  # 1: the program makes the member's folder when it connects


def create(user_id, password, reserved=()):
    """A new Account. `reserved` holds lower-case names that no member may take."""
    if not USER_ID.fullmatch(user_id):
        raise Refused("An ID has 2 to 32 letters, digits, hyphens or underscores.")
    if len(password) < SHORTEST_PASSWORD:
        raise Refused(f"A password has at least {SHORTEST_PASSWORD} characters.")
    taken = Refused("This ID is taken. Please choose another one.")
    if user_id.lower() in reserved:
        raise taken
    password_hash = generate_password_hash(password)
    try:
        with storage.transaction(SCHEMA) as database:
            uid = database.execute(
                "INSERT INTO account (user_id, password_hash) VALUES (?, ?)",
                (user_id, password_hash),
            ).lastrowid
    except sqlite3.IntegrityError:
        raise taken from None
    return by_uid(uid)


def authenticate(user_id, password):
    """The Account with this id, in any letter case, and this password; or None."""
    row = _row("SELECT * FROM account WHERE user_id = ?", user_id)
    return _account(row) if row and check_password_hash(row["password_hash"], password) else None


def by_uid(uid):
    row = _row("SELECT * FROM account WHERE uid = ?", uid)
    return _account(row) if row else None


def _row(query, value):
    with storage.transaction(SCHEMA) as database:
        return database.execute(query, (value,)).fetchone()


def _account(row):
    return Account(row["uid"], row["user_id"], row["level"])
