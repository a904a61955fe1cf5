"""Loose downloads, signed scripts, and the file list of a download base."""

import base64
import hashlib
import json
import struct

from .project import ROOT, PackError, caller, run, to_json, write
from .raster import Bitmap

SETTINGS = ROOT / "sample" / "settings.json"

loose = {}
packaged = {}
pictures = {}
_scripts = {}


def setting(name, default=None):
    return json.loads(SETTINGS.read_text()).get(name, default) if SETTINGS.is_file() else default


def download_file(name, data):
    """A file that is downloaded as it stands."""
    if name in loose:
        raise PackError(f'{caller()}: there already is a download "{name}"')
    loose[name] = data.encode() if isinstance(data, str) else data


def served_picture(path, svg, width, height):
    """A PNG at `path` below the download base. It is in no file list: features fetch it when they show it."""
    pictures[path] = Bitmap(width, height).draw(svg, caller()).png()
    return path


def package(name, download=True):
    """Ships the file `name` inside the app too, or only there."""
    packaged[name] = download


def signed_script(name, text, enciphered=False):
    """A script behind its signature. The hot-fix file is also enciphered, with the request key."""
    _scripts[name] = (text.encode(), setting("requestKey") if enciphered else None)


def make_key(out):
    """Makes the sample signing key once, and writes its public half as the Base64 blob that the client reads."""
    private = out / "signing-key.pem"
    if not private.is_file():
        write(private, run(["openssl", "genrsa", "1024"]))
        private.chmod(0o600)
    modulus = int(run(["openssl", "rsa", "-in", private, "-noout", "-modulus"]).split(b"=")[1], 16)
    blob = struct.pack("<BBHI4sII", 6, 2, 0, 0xA400, b"RSA1", 1024, 65537) + modulus.to_bytes(128, "little")
    write(out / "settings.json", to_json({"publicKey": base64.b64encode(blob).decode()}))
    return private


def sign_scripts(private):
    for name, (text, cipher_key) in _scripts.items():
        signed = run(["openssl", "dgst", "-sha256", "-sign", private], [text]) + text
        if cipher_key:
            key = cipher_key.encode()[:8].hex()
            signed = run(["openssl", "enc", "-des-ede3-cbc", "-K", key * 3, "-iv", key], [signed])
        download_file(name, signed)


def served(contents, folder):
    """The files of a base that serves `contents` from `folder`, with their list."""
    versions = f"{setting('gameVersion', '1')}|{setting('resourceVersion', '1.0.0')}"
    tree, lines = {}, [f"Version,Version,0,{versions}#"]
    for name, data in sorted(contents.items()):
        if set(name) & set(" ,#/\\") or name == "Version":
            raise PackError(f'"{name}" cannot be a name in the file list')
        digest = hashlib.md5(data).hexdigest().upper()
        tree[f"{folder}{name}.{digest}"] = data
        lines.append(f"{name},{folder}{name},{digest},{len(data)}#")
    return tree | {"DownLoadList.txt": "\n".join(lines).encode() + b"\n"}
