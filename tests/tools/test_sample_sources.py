"""The places that the sample names for getting a material are places that give it."""

import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path[:0] = [str(ROOT / "sample"), str(ROOT / "tools")]
from content.data import campaign, items  # noqa: E402


class SampleSourcesTest(unittest.TestCase):
    def test_a_stage_named_as_a_materials_source_drops_that_material(self):
        # A source on the map led to a stage that drops a lower grade of the same material.
        drops = {stage["eventID"]: stage["EventDrop"].split(",") for stage in campaign.events("EVE")}
        sourced = [material for material in items.materials() if "MAP*" in material.get("dropFrom", "")]
        self.assertTrue(sourced)
        for material in sourced:
            sources = material["dropFrom"].split("#")
            for stage in (source[len("MAP*"):] for source in sources if source.startswith("MAP*")):
                with self.subTest(item=material["itemid"], stage=stage):
                    self.assertIn(material["itemid"], drops[stage])


if __name__ == "__main__":
    unittest.main()
