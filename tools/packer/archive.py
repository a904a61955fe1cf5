"""The one container behind bundles, cue sheets and movie archives."""

import struct
import zlib

from .project import PackError, to_json


class Archive:
    def __init__(self, name):
        self.name = name
        self._entries = {}

    def add(self, name, kind, data=b"", source="", **meta):
        """`data` is bytes or a future of bytes."""
        if (name, kind) in self._entries:
            first = self._entries[name, kind][1]
            raise PackError(f'{source}: {self.name} already has the {kind} "{name}" (from {first})')
        self._entries[name, kind] = (data, source, meta)

    def encode(self):
        index, blobs, offsets, end = [], [], {}, 0
        for (name, kind), (data, source, meta) in self._entries.items():
            data = data if isinstance(data, bytes) else data.result()
            if data not in offsets:
                offsets[data] = end
                blobs.append(data)
                end += len(data)
            entry = {"name": name, "type": kind, "offset": offsets[data], "size": len(data), "crc": zlib.crc32(data)}
            if kind == "xml":
                entry["source"] = source
            index.append(entry | {key: value for key, value in meta.items() if value is not None})
        header = to_json(index)
        return b"".join([b"VKAR", struct.pack("<II", len(header), zlib.crc32(header)), header, *blobs])
