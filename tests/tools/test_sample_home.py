"""The home backgrounds' airship shows whole in the sky that the home screen leaves open, on every shape of screen."""

import math
import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path[:0] = [str(ROOT / "sample"), str(ROOT / "tools")]
from content.art import home  # noqa: E402

VIEW_WIDTH, VIEW_HEIGHT = 1280, 720
# The screen in canvas units, at 1280x720, 1024x768 and 2520x1080.
SCREENS = ((1280, 720), (1280, 960), (1680, 720))
# The background covers the screen and 110 units beyond each side, 50 beyond the top and bottom; the menu stands
# 540 wide, 24 from the right edge; the top bar is 64 high.
BEYOND_X, BEYOND_Y, MENU_RIGHT, BAR = 110, 50, 564, 64
# The hull's reach from the ship's place at scale 1: the tail's fins on the left, the gondola below.
LEFT, RIGHT, ABOVE, BELOW = 104, 90, 34, 38


def on_screen(x, y, width, height):
    """Where a point of the background lands on a screen of that size, as it is scaled to cover it."""
    cover = max((width + 2 * BEYOND_X) / VIEW_WIDTH, (height + 2 * BEYOND_Y) / VIEW_HEIGHT)
    left = -BEYOND_X - (VIEW_WIDTH * cover - width - 2 * BEYOND_X) / 2
    top = -BEYOND_Y - (VIEW_HEIGHT * cover - height - 2 * BEYOND_Y) / 2
    return left + x * cover, top + y * cover


class HomeAirshipTest(unittest.TestCase):
    def test_the_airship_lies_left_of_the_menu_and_below_the_bar(self):
        share_x, share_y, scale = home.AIRSHIP
        x, y = share_x * VIEW_WIDTH, share_y * VIEW_HEIGHT
        for width, height in SCREENS:
            with self.subTest(screen=(width, height)):
                right, bottom = on_screen(x + RIGHT * scale, y + BELOW * scale, width, height)
                left, top = on_screen(x - LEFT * scale, y - ABOVE * scale, width, height)
                self.assertGreater(left, 0)
                self.assertLess(right, width - MENU_RIGHT)
                self.assertGreater(top, BAR)
                self.assertLess(bottom, height / 2)

    def test_the_airship_stands_out_of_the_sky_beside_it_on_every_background(self):
        share_x, share_y, scale = home.AIRSHIP
        for name in home.BACKGROUNDS:
            drawing = home.icons._sprites[f"BG_Preview_L_{name}"][0]
            width, height = drawing.pixels
            pixels, zoom = drawing.render(width, height).pixels, width / VIEW_WIDTH

            def colour(x, y):
                at = (round(y * zoom) * width + round(x * zoom)) * 4
                return pixels[at:at + 3]

            with self.subTest(background=name):
                # The hull's middle against the sky just past its nose, at the same height.
                x, y = share_x * VIEW_WIDTH, share_y * VIEW_HEIGHT
                self.assertGreater(math.dist(colour(x, y), colour(x + (RIGHT + 30) * scale, y)), 20)


if __name__ == "__main__":
    unittest.main()
