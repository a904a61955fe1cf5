"""The campaign maps' far sky shows its airship as a ship, not as the row of its windows alone."""

import math
import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path[:0] = [str(ROOT / "sample"), str(ROOT / "tools")]
from content.art import maps  # noqa: E402


class FarSkyTest(unittest.TestCase):
    def test_the_airship_stands_out_of_the_sky_beside_it_in_every_land(self):
        for key in maps.LANDS:
            drawing = maps.icons._sprites[f"Camp_BG_{key}_Far"][0]
            width, height = drawing.pixels
            pixels, scale = drawing.render(width, height).pixels, width / 1920

            def colour(x, y):
                at = (round(y * scale) * width + round(x * scale)) * 4
                return pixels[at:at + 3]

            with self.subTest(land=key):
                # The hull's middle against the sky just past its nose, at the same height.
                x, y = maps.AIRSHIP
                self.assertGreater(math.dist(colour(x, y), colour(x + 70, y)), 30)


if __name__ == "__main__":
    unittest.main()
