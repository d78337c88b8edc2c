"""The public servers behind the map: asked politely, and only for what is not in the cache."""

import dataclasses
import hashlib
import http.client
import os
import tempfile
import time
import urllib.error
import urllib.parse
import urllib.request

from . import config

USER_AGENT = "VelarionAP-local-service/3.2 (desktop companion of a GPS logger)"
TIMEOUT_SECONDS = 6
LARGEST_ANSWER = 4 << 20
FRESH_SECONDS = 30 * 24 * 3600

# Without internet every tile would wait for its own timeout, and hold up the page's pictures.
REST_AFTER_FAILURE_SECONDS = 30


@dataclasses.dataclass
class Upstream:
    """One server. The environment variable VELARION_<NAME>_URL replaces its address."""

    name: str
    default_address: str  # with {fields} that each request fills
    content_type: str  # how the type of a proper answer begins
    _resting_until: float = 0

    @property
    def address(self):
        return os.environ.get(f"VELARION_{self.name.upper()}_URL", self.default_address)

    def may_be_asked(self):
        on_this_machine = urllib.parse.urlsplit(self.address).hostname in (config.HOST, "localhost")
        return on_this_machine or not config.current().offline

    def get(self, **fields):
        """The answer's bytes: fresh if they can be had, else stale, else None."""
        address = self.address.format(
            **{key: urllib.parse.quote(str(value), safe="") for key, value in fields.items()}
        )
        digest = hashlib.sha256(address.encode()).hexdigest()
        cached = config.current().data / "cache" / self.name / digest

        if not cached.is_file() or time.time() - cached.stat().st_mtime > FRESH_SECONDS:
            if answer := self._ask(address):
                _store(cached, answer)
                return answer
        return cached.read_bytes() if cached.is_file() else None

    def _ask(self, address):
        if not self.may_be_asked() or time.monotonic() < self._resting_until:
            return None
        request = urllib.request.Request(address, headers={"User-Agent": USER_AGENT})
        try:
            with urllib.request.urlopen(request, timeout=TIMEOUT_SECONDS) as reply:
                answer = reply.read(LARGEST_ANSWER)
                whole = not reply.length and not reply.read(1)
                proper = reply.headers.get_content_type().startswith(self.content_type)
                return answer if whole and proper else None
        except (OSError, http.client.HTTPException) as error:
            if not (isinstance(error, urllib.error.HTTPError) and error.code == 404):
                self._resting_until = time.monotonic() + REST_AFTER_FAILURE_SECONDS
            return None


def _store(file, content):
    try:
        file.parent.mkdir(parents=True, exist_ok=True)
        with tempfile.NamedTemporaryFile(dir=file.parent, delete=False) as temporary:
            temporary.write(content)
        os.replace(temporary.name, file)
    except OSError:
        pass  # a full disk costs only the cache
