#!/usr/bin/env python3
"""Checks that no name at the top of a file's anonymous namespace repeats in another file that the release build may
compile together with it. The pieces are those of CMakeLists.txt: a folder just below a layer's own, or the model, the
test fixtures and each test layer as a whole, split evenly into pieces of at most VELKARS_UNITY_SIZE files (the tests
and the model: SMALLER_UNITY_SIZE) in the order of their paths; the sockets and the test support compile alone. A new
file moves the split of its folder, so the check takes each folder as one piece: two files of a folder never clash
however its pieces fall. The dev build compiles files one by one and would not see such a clash, nor a file-local name
that a header also declares, which hides the header's from the files after it in the piece: they would call the local
one without a word."""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
# Longest first: a file belongs to the first root that holds it.
ROOTS = [("src/engine/core", False), ("src/engine/mvc", False), ("src/engine", False), ("src/model", True),
         ("sample/server", False), ("sample/device", False), ("tools/driver", False), ("tools/bench", False),
         ("tests/fixtures", True), ("tests/engine", True), ("tests/model", True), ("tests/server", True),
         ("src", False), ("tests", True)]
# The release build's preludes that hold headers of ours, and the files that they come before: the features, the
# sockets, the stand-in and the tests.
PRELUDES = {"cmake/FeaturePrelude.h": re.compile(r"^src/(?!engine/(?!net/WebSocket)|model/|boot/Main\.cpp$|battle/|"
                                                 r"scout/map/ScoutFog\.cpp$)|"
                                                 r"^sample/server/(?!Main\.cpp$)|^tests/(?!fixtures/)")}
INCLUDE = re.compile(r'^#include "([^"]+)"', re.M)
SEPARATE = re.compile(r"^(src/engine/net/WebSocket|src/engine/core/NetworkLibrary\.cpp|src/boot/Main\.cpp|"
                      r"src/scout/map/ScoutFog\.cpp|"
                      r"sample/server/Main\.cpp|tools/driver/Main\.cpp|tests/support/)")
TYPE = re.compile(r"^(?:template <[^>]*> )?(?:struct|class|union|enum(?: class)?) (\w+)\b(?!;)")
ALIAS = re.compile(r"^using (\w+) = ([^;]*);")
FUNCTION = re.compile(r"^(?!return\b|using\b|namespace\b|template\b|typedef\b|static_assert\b|REGISTER_|#)"
                      r"(?:\[\[[^\]]*\]\] )?[\w:<>,*& ]*?[\w>*&] [*&]*(\w+)\(([^)]*)\)")
# A variable at the start of a line: its name is the last word before '[', '=', '{' or ';'.
VARIABLE = re.compile(r"^(?!return\b|using\b|namespace\b|template\b|typedef\b|static_assert\b|REGISTER_|#)"
                      r"(?:\[\[[^\]]*\]\] )?[\w:<>,*& ]*?[\w>*&] [*&]*(\w+)(?:\[| =| \{|;)")


def group_of(path):
    if SEPARATE.match(path):
        return None
    for root, whole in ROOTS:
        if path.startswith(root + "/"):
            rest = path[len(root) + 1:].split("/")
            return root if whole or len(rest) == 1 else f"{root}/{rest[0]}"
    return None


def strip(text):
    """Drops comments and the insides of string and character literals, keeping the lines."""
    pattern = re.compile(r'//[^\n]*|/\*.*?\*/|R"(\w*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)
    return pattern.sub(lambda m: '""' if m.group(0)[0] in "R\"'" else "\n" * m.group(0).count("\n"), text)


def scoped_lines(text):
    """Each line of code with the namespaces open at it, innermost last, each as (name or "", depth inside it), and
    whether the line is at the top of the innermost one: (number, line, scopes, top)."""
    depth, scopes = 0, []
    for number, line in enumerate(strip(text).split("\n"), 1):
        yield number, line, scopes, depth == (scopes[-1][1] if scopes else 0) and line and not line[0].isspace()
        opened = re.match(r"^namespace ([\w:]*) ?\{", line)
        if opened:
            scopes.append((opened.group(1), depth + 1))
        depth += line.count("{") - line.count("}")
        while scopes and depth < scopes[-1][1]:
            scopes.pop()


def local_names(text):
    """Names declared at the top level of the file's anonymous namespaces: (enclosing namespace, name) -> (line, kind,
    detail)."""
    names = {}
    for number, line, scopes, top in scoped_lines(text):
        if top and scopes and scopes[-1][0] == "":
            for kind, pattern in (("type", TYPE), ("alias", ALIAS), ("function", FUNCTION), ("variable", VARIABLE)):
                match = pattern.match(line)
                if match:
                    detail = " ".join(match.group(2).split()) if kind in ("alias", "function") else None
                    enclosing = "::".join(scope for scope, _ in scopes if scope)
                    names.setdefault((enclosing, match.group(1)), (number, kind, detail))
                    # The other names of "constexpr int kA = 1, kB = 2;", and an unscoped enum's values.
                    rest = re.sub(r"\{[^{}]*\}", "", line[match.end():]) if kind == "variable" else ""
                    more = re.findall(r",\s*(\w+)(?:\[\])?\s*=", rest)
                    if kind == "type" and re.match(r"^enum (?!class)", line):
                        more = re.findall(r"(\w+)(?:\s*=[^,}]*)?\s*[,}]", line.partition("{")[2])
                    for name in more:
                        names.setdefault((enclosing, name), (number, "variable", None))
                    break
    return names


def compatible(first, later):
    """An alias may repeat for the same type. A function may not take another file's name even with other parameter
    types: a call in either file could then pick the other's overload without a word."""
    (_, kind, detail), (_, later_kind, later_detail) = first, later
    return kind == later_kind == "alias" and detail == later_detail


def pieces(paths, size):
    """The piece of each path that has one, as CMakeLists.txt's group_sources assigns them; with no size, each folder
    is one piece."""
    groups = {}
    for path in sorted(paths):
        group = group_of(path)
        if group is not None:
            groups.setdefault(group, []).append(path)
    piece = {}
    for group, members in groups.items():
        count = 1 if size is None else -(-len(members) // (size(group) if callable(size) else size))
        for index, path in enumerate(members):
            piece[path] = (group, index * count // len(members))
    return piece


def clashes(files, size):
    """files: path -> text. Yields (name, first path, its line, later path, its line)."""
    seen = {}
    for path, piece in sorted(pieces(files, size).items()):
        for (enclosing, name), declaration in local_names(files[path]).items():
            for first_path, first in seen.setdefault((piece, enclosing, name), []):
                if not compatible(first, declaration):
                    yield name, first_path, first[0], path, declaration[0]
                    break
            seen[(piece, enclosing, name)].append((path, declaration))


def shared_names(headers):
    """Names that headers declare at the top of a namespace: name -> [(header, kind, detail, namespace)]."""
    names = {}
    for path, text in headers.items():
        for _, line, scopes, top in scoped_lines(text):
            if not top:
                continue
            for kind, pattern in (("type", TYPE), ("alias", ALIAS), ("function", FUNCTION), ("variable", VARIABLE)):
                match = pattern.match(line)
                if match:
                    detail = " ".join(match.group(2).split()) if kind == "alias" else None
                    namespace = "::".join(scope for scope, _ in scopes if scope)
                    names.setdefault(match.group(1), []).append((path, kind, detail, namespace))
                    break
    return names


def reaches(namespace, enclosing):
    """Whether a name declared in the namespace is found, unqualified, from code in the enclosing one."""
    return namespace == "" or enclosing == namespace or enclosing.startswith(namespace + "::")


def visible(header, path):
    """Whether a file may include the header: the stand-ins see only the engine of the client's headers."""
    if path.startswith("sample/"):
        return header.startswith(("sample/", "src/engine/"))
    return not path.startswith("src/") or header.startswith("src/")


def hidden(files, headers, size, preludes):
    """A file-local name that a header also declares hides the header's for the files after it in its piece, which
    would then call the local one, or find both in a header that a later file is the first to include. Yields (name,
    path, its line, header, later path)."""
    shared, members = shared_names(headers), {}
    for path, piece in sorted(pieces(files, size).items()):
        members.setdefault(piece, []).append(path)
    local = {path: local_names(files[path]) for paths in members.values() for path in paths}

    def words_of(text):
        return set(re.findall(r"(?<![\w.:>])(?<!->)(\w+)\b(?!::)", strip(text)))

    words = {path: words_of(files[path]) for path in local}
    header_words = {}
    for paths in members.values():
        seen, first = set(), {}
        for text, pattern in preludes.items():
            if pattern.match(paths[0]):
                seen |= included("src/", text, headers)
        for path in paths:
            own = included(path, files[path], headers)
            first[path] = own - seen
            seen |= own
        for index, path in enumerate(paths):
            for (enclosing, name), (line, kind, detail) in local[path].items():
                if name not in shared:
                    continue
                for later in paths[index + 1:]:
                    declared = [h for h, k, d, n in shared[name]
                                if visible(h, later) and (k, d) != (kind, detail) and reaches(n, enclosing)]
                    if not declared or (enclosing, name) in local[later]:
                        continue
                    used = name in words[later] or any(
                        name in header_words.setdefault(h, words_of(headers[h])) for h in first[later])
                    if used:
                        yield name, path, line, declared[0], later
                        break


def included(path, text, headers, found=None):
    """The headers of ours that a file includes, directly or through others; a name is looked up as the compiler's
    include paths have it: beside the file, then in src/ and the top folder."""
    found = set() if found is None else found
    for name in INCLUDE.findall(text):
        for candidate in (str(Path(path).parent / name), f"src/{name}", name):
            if candidate in headers:
                if candidate not in found:
                    found.add(candidate)
                    included(candidate, headers[candidate], headers, found)
                break
    return found


def brought(files, headers, size, preludes):
    """A file-local name that a header declares which the file does not include, but which its piece's earlier files
    or its prelude bring in: the release build sees both, the dev build only the local one, so a call may pick another
    function without a word. preludes: prelude header text -> pattern of the paths it comes before. Yields (name,
    path, its line, header)."""
    shared, members, piece_of = shared_names(headers), {}, pieces(files, size)
    for path in sorted(files):
        members.setdefault(piece_of.get(path, path), []).append(path)
    for paths in members.values():
        seen = set()
        for text, pattern in preludes.items():
            if pattern.match(paths[0]):
                seen |= included("src/", text, headers)
        for path in paths:
            own = included(path, files[path], headers)
            for (enclosing, name), (line, kind, detail) in local_names(files[path]).items():
                declared = [h for h, k, d, n in shared.get(name, []) if h in seen and h not in own and
                            visible(h, path) and (k, d) != (kind, detail) and reaches(n, enclosing)]
                if declared:
                    yield name, path, line, declared[0]
            seen |= own


def main():
    files, headers = {}, {}
    for folder in ("src", "sample", "tools", "tests"):
        for file in (ROOT / folder).rglob("*.cpp"):
            files[str(file.relative_to(ROOT))] = file.read_text()
        for file in (ROOT / folder).rglob("*.h"):
            headers[str(file.relative_to(ROOT))] = file.read_text()
    found = list(clashes(files, None))
    for name, first, first_line, later, later_line in found:
        print(f"{later}:{later_line}: '{name}' is also a file-local name in {first}:{first_line}, which the release "
              "build may compile together with it", file=sys.stderr)
    preludes = {(ROOT / prelude).read_text(): pattern for prelude, pattern in PRELUDES.items()}
    hides = list(hidden(files, headers, None, preludes))
    for name, path, line, header, later in hides:
        print(f"{path}:{line}: '{name}' hides the one of {header} for {later}, which the release build may compile "
              "after it", file=sys.stderr)
    brings = list(brought(files, headers, None, preludes))
    for name, path, line, header in brings:
        print(f"{path}:{line}: '{name}' is also declared in {header}, which this file does not include but the release "
              "build may put before it", file=sys.stderr)
    return 1 if found or hides or brings else 0


if __name__ == "__main__":
    sys.exit(main())
