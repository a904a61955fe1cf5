#!/usr/bin/env python3
"""Checks that a file includes only from its own layer or a lower one, and libraries only where they belong."""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
LEVELS = {"engine": 0, "model": 1, "app": 2, "resources": 2, "ui": 2, "boot": 4}
FEATURE_LEVEL = 3
LIBRARY = re.compile(r"SDL|GLES|EGL/|freetype|ft2build|linebreak|AL/|libav|libsw|curl/|boost/|pugixml|openssl/|zlib|"
                     r"zip\.h|lua|lauxlib|libsecret/")


def problem(path, include, is_system):
    top, folder = path.parts[:2]
    if is_system:
        allowed = path.suffix == ".cpp" or "detail" in path.parts if folder == "engine" else folder == "server"
        return "library headers stay inside the engine's sources" if LIBRARY.match(include) and not allowed else None
    if top == "sample":
        shared = ("engine/core/", "sample/server/") if folder == "server" else ("engine/", "sample/")
        return None if include.startswith(shared) else "the stand-ins share only the engine's core with the client"
    target = include.split("/")[0]
    if target in ("sample", "tools", "tests") or "/" not in include or ".." in include:
        return "the client includes only its own headers, by their path from src/"
    if LEVELS.get(target, FEATURE_LEVEL) > LEVELS.get(folder, FEATURE_LEVEL):
        return "that is a higher layer"
    if folder == "model" and target == "engine" and not include.startswith(("engine/core/", "engine/mvc/")):
        return "the model knows no nodes or devices"
    return None


def main():
    problems = []
    for file in sorted(f for top in ("src", "sample") for f in (ROOT / top).rglob("*") if f.suffix in (".h", ".cpp")):
        path = file.relative_to(ROOT)
        for bracket, include in re.findall(r'^#include ([<"])([^>"]+)', file.read_text(), re.M):
            if reason := problem(path, include, bracket == "<"):
                problems.append(f"{path}: includes {include}: {reason}")
    print(*problems, sep="\n", end="\n" if problems else "")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
