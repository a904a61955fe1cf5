"""The run: load the content modules, then write every output."""

import argparse
import fcntl
import hashlib
import importlib
import os
import re
import sys
from pathlib import Path

import packer

from . import bundles, data, files, movies, sound
from .project import PACKER, ROOT, PackError, abandon_work, game_day, hold_game_day, to_json, write

ASSETS, CONTENT, FIXTURES = ROOT / "assets", ROOT / "sample" / "content", ROOT / "tests" / "fixtures"


def _fingerprint(scale):
    # The sample's seasons are dated by the game's day, so a pack made on an earlier day is stale.
    digest = hashlib.sha256(repr((scale, files.setting("gameVersion"), files.setting("resourceVersion"),
                                  files.setting("requestKey"), game_day())).encode())
    for top in (PACKER, ASSETS, CONTENT, FIXTURES):
        for folder, folders, names in os.walk(top):
            folders.sort()
            for name in sorted(names):
                if not name.endswith((".cpp", ".h", ".pyc")):
                    status = os.stat(f"{folder}/{name}")
                    digest.update(f"{folder}/{name} {status.st_size} {status.st_mtime_ns}\n".encode())
    return digest.hexdigest()


def _import_modules():
    sys.path += [str(CONTENT.parent), str(ROOT)]
    for top, base in ((ASSETS, ROOT), (CONTENT, CONTENT.parent), (FIXTURES, ROOT)):
        for path in sorted(top.rglob("*.py")):
            importlib.import_module(".".join(path.relative_to(base).with_suffix("").parts))


def _text_tables():
    operator = sorted(ASSETS.glob("Texts/*.json"))
    built_in = data.text_rows(operator)
    downloaded = data.text_rows(operator + sorted(CONTENT.glob("texts/CODETXT*.json")))
    client = data.text_rows(sorted(ASSETS.glob("ClientTexts/*.json")))
    data.check_text_keys(downloaded, client)
    bundles.builtin.archive.add("CodeTxt", "json", to_json(built_in))
    bundles.builtin.archive.add("ClientTxt", "json", to_json(client))
    bundles.fixtures.archive.add("FixtureTxt", "json", to_json(data.text_rows(sorted(FIXTURES.glob("Texts/*.json")))))
    tables = {}
    for path in sorted(CONTENT.glob("texts/ST_*.json")):
        tables.setdefault(re.match(r"ST_[A-Za-z0-9]*", path.name)[0], []).append(path)
    return {"CODETXT": downloaded} | {name: data.text_rows(paths) for name, paths in tables.items()}


def _write_tree(folder, tree):
    for name, content in tree.items():
        write(folder / name, content)
    for path in folder.rglob("*"):
        if path.is_file() and path.relative_to(folder).as_posix() not in tree:
            path.unlink()


def _merge(*groups):
    merged = {}
    for group in groups:
        for name in merged.keys() & group.keys():
            raise PackError(f'two different things are packed as "{name}"')
        merged |= group
    return merged


def _pack(out):
    _import_modules()
    documents = data.collect()
    data.check_references()
    for name, rows in _text_tables().items():
        documents[name] = rows + documents.get(name, [])

    bundles.builtin.add_folder(ASSETS, skip={"Texts", "ClientTexts"})
    bundles.fixtures.add_folder(FIXTURES, skip={"Texts"})
    for folder in sorted(CONTENT.glob("bundles/*/")):
        bundles.bundle(folder.name).add_folder(folder)
    app, fixtures = bundles.builtin.finish(), bundles.fixtures.finish()
    archives = _merge(movies.finish(), sound.finish(), {name: b.finish() for name, b in bundles.downloads.items()})
    files.sign_scripts(files.make_key(out))

    contents = _merge({name: data.encode(document) for name, document in documents.items()}, files.loose,
                      {name: archive.encode() for name, archive in archives.items()})
    for name in files.packaged.keys() - contents.keys():
        raise PackError(f'there is no file "{name}" to package with the app')
    movie_sizes = [f"{name}_{len(contents[name])}" for name in files.packaged if name.endswith(".cpk")]
    app.add("LocalDataInfo", "txt", ",".join(movie_sizes).encode())
    for_tests = {name: contents.pop(name) for name in list(contents) if name.lower().startswith("fixture")}
    packaged = files.served({name: contents[name] for name in files.packaged}, "")
    packaged |= {name: contents[name] for name in files.packaged}
    downloads = {name: content for name, content in contents.items() if files.packaged.get(name, True)}

    _write_tree(out / "app", {"Resources.bundle": app.encode()} | {f"Packaged/{n}": c for n, c in packaged.items()})
    _write_tree(out / "fixtures", {"Resources.bundle": fixtures.encode()} | for_tests)
    listed = {f"android/{n}": c for n, c in files.served(downloads, "res/").items()}
    _write_tree(out / "download", listed | files.pictures)
    _write_tree(out / "files", contents)
    _write_tree(out / "data", {f"{name}.json": to_json(document) for name, document in documents.items()})
    # The sample is dated by this day, so tests and scripted runs pin their clocks to it, not to the day they run on.
    write(out / "day", game_day().isoformat().encode())
    print(f"Packed {len(downloads)} downloads, {sum(map(len, downloads.values())) / 2**20:.1f} MB.")


def main():
    parser = argparse.ArgumentParser(prog="packer", description="Packs the app's assets and the sample content.")
    parser.add_argument("--out", type=Path, default=ROOT / "build" / "pack")
    parser.add_argument("--scale", type=int, default=packer.SCALE, help="multiplies row counts, for benchmarks")
    arguments = parser.parse_args()
    packer.SCALE = arguments.scale
    arguments.out.mkdir(parents=True, exist_ok=True)
    stamp = arguments.out / "stamp"
    with open(arguments.out / "lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        hold_game_day()
        fingerprint = _fingerprint(arguments.scale)
        if stamp.is_file() and stamp.read_text() == fingerprint:
            return 0
        stamp.unlink(missing_ok=True)
        try:
            _pack(arguments.out)
        except PackError as error:
            print(error, file=sys.stderr)
            return 1
        finally:
            abandon_work()
        stamp.write_text(fingerprint)
    return 0
