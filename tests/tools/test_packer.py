"""Runs the packer on small projects."""

import base64
import gzip
import hashlib
import json
import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

PACKER = Path(__file__).resolve().parents[2] / "tools" / "packer"
HEAD = "from packer import *\n"


class PackerTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def pack(self, files):
        for name, text in files.items():
            (self.root / name).parent.mkdir(parents=True, exist_ok=True)
            (self.root / name).write_text(text)
        environment = os.environ | {"VELKARS_PACK_ROOT": str(self.root), "VELKARS_PACK_CACHE": ""}
        return subprocess.run([sys.executable, PACKER], env=environment, capture_output=True, text=True)

    def served(self):
        base, documents = self.root / "build/pack/download/android", {}
        for entry in (base / "DownLoadList.txt").read_text().split("#\n")[1:-1]:
            name, url, digest, size = entry.split(",")
            data = (base / f"{url}.{digest}").read_bytes()
            self.assertEqual((hashlib.md5(data).hexdigest().upper(), len(data)), (digest, int(size)))
            documents[name] = json.loads(gzip.decompress(base64.b64decode(data)))
        self.assertEqual(len(list((base / "res").iterdir())), len(documents))
        return documents

    def test_modules_share_a_data_file_and_changes_replace_what_is_served(self):
        self.pack({
            "sample/content/a.py": HEAD + 'data_file("Set")(lambda: [{"id": ref("item", 7), "rate": 2.0, "n": raw(1)}])',
            "sample/content/b.py": HEAD + 'data_file("Set")(lambda: [{"id": declare("item", 7), "on": [True, 0.5]}])',
            "sample/content/texts/ST_Sort_a.json": '{"1": "順"}',
            "assets/Texts/a.json": '{"1": "表"}',
            "assets/ClientTexts/a.json": '{"a.b": "ours"}',
        })
        self.assertEqual(self.served(), {
            "CODETXT": [{"Id": "1", "Value": "表"}], "ST_Sort": [{"Id": "1", "Value": "順"}],
            "Set": [{"id": "7", "rate": "2", "n": 1}, {"id": "7", "on": ["1", "0.5"]}]})
        self.assertEqual(self.pack({}).stdout, "")
        (self.root / "sample/content/a.py").unlink()
        self.pack({})
        self.assertEqual(len(self.served()["Set"]), 1)

    def test_faulty_content_is_refused_with_its_place_every_time(self):
        for name, text, message in [
            ("sample/content/a.py", HEAD + 'ref("item", "X")', 'a.py:2: no item "X"'),
            ("assets/Texts/a.json", '{"k": "a", "k": "b"}', 'a.json: the text key "k"'),
            ("assets/Texts/a.json", '{"a.b": "x"}', 'the text key "a.b" has a dot'),
            ("assets/ClientTexts/a.json", '{"12": "x"}', 'the client text key "12" needs a dot'),
            ("assets/Art/a.svg", '<svg viewBox="0 0 4 4"><g></svg>', "assets/Art/a.svg: "),
            ("assets/Art/a.svg", '<svg viewBox="0 0 4 4" data-border="1"></svg>', "a.svg: data-border"),
            ("assets/a.py", HEAD + 'Rig().animation("a", 1).key("tail", x=1)', 'a.py:2: cannot key x of "tail"'),
            ("sample/content/a.py", HEAD + 'download_file("../a", "")', "cannot be a name"),
        ]:
            with self.subTest(message):
                for result in self.pack({name: text}), self.pack({}):
                    self.assertEqual(result.returncode, 1)
                    self.assertIn(message, result.stderr)
            (self.root / name).unlink()


if __name__ == "__main__":
    unittest.main()
