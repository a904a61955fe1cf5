"""Data files, and the ids that tie their rows together."""

import base64
import gzip
import json

from .project import PackError, caller, relative, to_json

_makers = {}
_declared = set()
_references = {}


class raw:
    """A value that is written as it stands, where numbers would otherwise become strings."""

    def __init__(self, value):
        self.value = value


def data_file(name, order=0):
    """Registers a function that returns rows of the data file `name`, or members if the file is an object."""

    def register(make):
        _makers.setdefault(name, []).append((order, make.__module__, make))
        return make

    return register


def declare(kind, identifier):
    _declared.add((kind, str(identifier)))
    return identifier


def ref(kind, identifier):
    if identifier not in ("", "NONE", None) and (kind, str(identifier)) not in _references:
        _references[kind, str(identifier)] = caller()
    return identifier


def check_references():
    dangling = [f'{where}: no {kind} "{identifier}" is declared'
                for (kind, identifier), where in _references.items() if (kind, identifier) not in _declared]
    if dangling:
        raise PackError("\n".join(dangling))


def _stringify(value):
    if isinstance(value, str) or value is None:
        return value
    if isinstance(value, raw):
        return value.value
    if isinstance(value, int):
        return str(int(value))
    if isinstance(value, float):
        return f"{value:.9f}".rstrip("0").rstrip(".")
    if isinstance(value, dict):
        return {str(key): _stringify(member) for key, member in value.items()}
    return [_stringify(element) for element in value]


def collect():
    """The JSON value of every data file, by name."""
    documents = {}
    for name, makers in _makers.items():
        parts = [_stringify(make()) for _, _, make in sorted(makers, key=lambda maker: maker[:2])]
        if all(isinstance(part, dict) for part in parts):
            documents[name] = {key: value for part in parts for key, value in part.items()}
        elif all(isinstance(part, list) for part in parts):
            documents[name] = [row for part in parts for row in part]
        else:
            raise PackError(f"data file {name}: its functions must all return rows, or all return an object")
    return documents


def encode(document):
    return base64.b64encode(gzip.compress(to_json(document), 6, mtime=0))


def check_text_keys(operator, client):
    """Keeps the client's own keys apart from those that a downloaded "CODETXT" may hold: only the former have a dot."""
    for row in operator:
        if "." in row["Id"]:
            raise PackError(f'the text key "{row["Id"]}" has a dot, so it belongs in assets/ClientTexts')
    for row in client:
        if "." not in row["Id"]:
            raise PackError(f'the client text key "{row["Id"]}" needs a dot, or it may be taken for an operator\'s key')


def text_rows(paths):
    """Merges flat key-to-text files into the rows of one text table."""
    rows, origins = [], {}
    for path in paths:
        try:
            pairs = json.loads(path.read_text(encoding="utf-8"), object_pairs_hook=tuple)
        except ValueError as error:
            raise PackError(f"{relative(path)}: {error}") from None
        if not isinstance(pairs, tuple) or not all(isinstance(text, str) for _, text in pairs):
            raise PackError(f"{relative(path)}: expected one object of texts")
        for key, text in pairs:
            if key in origins:
                raise PackError(f'{relative(path)}: the text key "{key}" is already in {relative(origins[key])}')
            origins[key] = path
            rows.append({"Id": key, "Value": text})
    return rows
