"""The sample's furniture icons show the piece itself, as a card or a list row fits the whole picture in its slot."""

import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path[:0] = [str(ROOT / "sample"), str(ROOT / "tools")]
from content.art import dorm_store  # noqa: E402


def painted_share(drawing):
    """The shares of the picture's width and height that its painted pixels span."""
    width, height = drawing.pixels
    pixels = drawing.render(width, height).pixels
    rows = [y for y in range(height) if any(pixels[(y * width + x) * 4 + 3] > 16 for x in range(width))]
    columns = [x for x in range(width) if any(pixels[(y * width + x) * 4 + 3] > 16 for y in rows)]
    return (columns[-1] - columns[0] + 1) / width, (rows[-1] - rows[0] + 1) / height


class FurnitureIconTest(unittest.TestCase):
    def test_every_piece_fills_its_icon_from_top_to_bottom_whatever_its_height(self):
        # A stool and a bookshelf alike reach the icon's top; the room sprite's headroom left a stool a speck.
        for item in dorm_store.PIECES:
            drawing = dorm_store.ICONS._sprites[f"Icon_Item_{item}"][0]
            with self.subTest(item=item):
                # Leaves drawn at a slant make a potted plant's measure generous, so the bar is not set higher.
                self.assertGreater(painted_share(drawing)[1], 0.8)


if __name__ == "__main__":
    unittest.main()
