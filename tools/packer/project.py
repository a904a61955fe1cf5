"""Paths, errors and the product cache that every step shares."""

import contextlib
import datetime
import hashlib
import json
import os
import subprocess
import sys
import tempfile
import threading
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

PACKER = Path(__file__).resolve().parent
ROOT = Path(os.environ.get("VELKARS_PACK_ROOT") or PACKER.parent.parent)
CACHE = Path(os.environ.get("VELKARS_PACK_CACHE") or ROOT / "build" / "pack-cache")

_JAPAN = datetime.timezone(datetime.timedelta(hours=9))

_workers = ThreadPoolExecutor(int(os.environ.get("VELKARS_JOBS") or os.cpu_count()))


class PackError(Exception):
    """A fault of the content, reported without a stack trace."""


_held_day = None


def game_day():
    """The game's day: it turns at 05:00 in Japan, so the first hours of a month still belong to the last day of the one
    before, as the game's clock has them. Once a run has held it, the day it was held on, so that a run across the turn
    dates all of the sample, its stamp and its "day" file by the same day. $VELKARS_GAME_DAY (2027-02-28) packs for
    another day, to see that the tests pass whatever day they run on."""
    if _held_day:
        return _held_day
    if forced := os.environ.get("VELKARS_GAME_DAY"):
        return datetime.date.fromisoformat(forced)
    return (datetime.datetime.now(_JAPAN) - datetime.timedelta(hours=5)).date()


def hold_game_day():
    global _held_day
    _held_day = game_day()


def relative(path):
    return str(path).removeprefix(f"{ROOT}/")


def caller():
    """The file and line of the content module that is calling the packer."""
    frame = sys._getframe(1)
    while frame.f_back and frame.f_code.co_filename.startswith(str(PACKER)):
        frame = frame.f_back
    return f"{relative(frame.f_code.co_filename)}:{frame.f_lineno}"


def to_json(value):
    return json.dumps(value, ensure_ascii=False, separators=(",", ":")).encode()


def write(path, data):
    """Replaces a file whole, and only if it differs, so that running games and other packers see no half file."""
    if path.is_file() and path.stat().st_size == len(data) and path.read_bytes() == data:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name(f".{path.name}.{os.getpid()}.{threading.get_ident()}")
    temporary.write_bytes(data)
    temporary.replace(path)


def cached(inputs, make):
    """A future of make()'s bytes. The repr of `inputs` must determine them."""
    path = CACHE / hashlib.sha256(repr(inputs).encode()).hexdigest()

    def produce():
        if path.is_file():
            return path.read_bytes()
        data = make()
        write(path, data)
        return data

    return _workers.submit(produce)


def abandon_work():
    _workers.shutdown(cancel_futures=True)


def run(command, chunks=()):
    """Feeds `chunks` to a tool as they come and answers its output."""
    with tempfile.TemporaryFile() as output, tempfile.TemporaryFile() as errors:
        words = [str(word) for word in command]
        # A tool that stops reading has failed, and says why below.
        with contextlib.suppress(BrokenPipeError), \
                subprocess.Popen(words, stdin=subprocess.PIPE, stdout=output, stderr=errors) as tool:
            tool.stdin.writelines(chunks)
        output.seek(0)
        errors.seek(0)
        if tool.returncode != 0:
            raise PackError(f"{command[0]} failed: {errors.read().decode(errors='replace').strip()}")
        return output.read()
