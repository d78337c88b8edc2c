"""The plain replies that the program splits at commas and blanks."""

import re


def text(body):
    return body, {"Content-Type": "text/plain; charset=utf-8", "Cache-Control": "no-store"}


def items(*values):
    return text(",".join(_quoted(str(value)) for value in values))


def names(values):
    """A list: the program drops the last item, so every name is followed by a comma."""
    return items(*values, "")


def _quoted(item):
    return '"' + item.replace('"', '""') + '"' if re.search(r'[\x00-\x20,"]', item) else item
