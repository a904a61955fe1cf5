"""The game's texts say each thing one way: a reward taken is 受取済み, what opens is 開放, and a range runs with 〜."""

import json
import re
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
FOLDERS = ("assets/ClientTexts", "assets/Texts", "sample/content/texts")
# The system's own texts of the consciousness stages say 解放 as they stand, and the lesson that opens them says it too.
KEPT = {"tarmeln_0086", "tarmeln_0087", "provak_TU_131"}


def texts():
    for folder in FOLDERS:
        for path in sorted((ROOT / folder).glob("*.json")):
            for key, text in json.loads(path.read_text(encoding="utf-8")).items():
                if isinstance(text, str):
                    yield f"{path.name}:{key}", key, text


class WordingTest(unittest.TestCase):
    def test_each_word_has_one_form(self):
        for where, key, text in texts():
            with self.subTest(text=where):
                self.assertIsNone(re.search("受取済(?!み)", text), text)
                if key not in KEPT:
                    self.assertNotIn("解放", text)

    def test_ranges_run_with_the_wave_dash(self):
        # The sample's data words its own texts too, as the store's price steps.
        sources = [(where, text) for where, _, text in texts()]
        for path in sorted((ROOT / "sample/content/data").glob("*.py")):
            sources += [(path.name, text) for text in re.findall(r'"([^"\n]*)"', path.read_text(encoding="utf-8"))]
        for where, text in sources:
            with self.subTest(text=where):
                # Between two numbers, or the places that a text fills with them; a drawn-out word keeps its ～.
                self.assertIsNone(re.search(r"[\d}]～[\d{]", text), text)


if __name__ == "__main__":
    unittest.main()
