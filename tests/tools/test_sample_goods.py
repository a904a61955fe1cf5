"""The sample's goods read well in the texts that the store builds round their names."""

import re
import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path[:0] = [str(ROOT / "sample"), str(ROOT / "tools")]
from content.data import goods  # noqa: E402


class SampleGoodsTest(unittest.TestCase):
    def test_a_good_whose_price_steps_has_a_name_that_no_count_runs_into(self):
        # The price change notice puts "1個" straight after the name: "合金 600" read "合金 6001個".
        stepped = [good for good in goods.goods() if "|" in good["intervalStr"]]
        self.assertTrue(stepped)
        for good in stepped:
            with self.subTest(good=good["shopid"]):
                self.assertNotRegex(good["name"], re.compile(r"[0-9０-９,千万百十]$"))


if __name__ == "__main__":
    unittest.main()
