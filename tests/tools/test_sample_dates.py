"""The sample's seasons follow the game's day, which turns at 05:00 in Japan."""

import datetime
import sys
import unittest
from pathlib import Path
from unittest import mock

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "sample"))
from content.data import rows  # noqa: E402

JAPAN = datetime.timezone(datetime.timedelta(hours=9))


def at(*instant):
    """A clock that reads the given time in Japan."""
    clock = mock.Mock(wraps=datetime.datetime)
    clock.now.side_effect = lambda zone=None: datetime.datetime(*instant, tzinfo=JAPAN).astimezone(zone)
    return mock.patch.object(rows.datetime, "datetime", clock)


class SampleDatesTest(unittest.TestCase):
    def test_a_season_is_open_at_noon_of_the_game_day_whatever_the_hour_of_packing(self):
        # Packed in the first hours of a month, the game still plays the last day of the month before.
        for packed, day in (((2027, 1, 1, 0, 30), datetime.date(2026, 12, 31)),
                            ((2027, 1, 1, 4, 59), datetime.date(2026, 12, 31)),
                            ((2027, 1, 1, 5, 0), datetime.date(2027, 1, 1)),
                            ((2026, 12, 31, 23, 59), datetime.date(2026, 12, 31))):
            with self.subTest(packed=packed), at(*packed):
                self.assertEqual(rows.game_day(), day)
                noon = datetime.datetime(day.year, day.month, day.day, 12, tzinfo=JAPAN).timestamp() * 1000
                self.assertLess(rows.season_end(-1), noon)
                self.assertLess(noon, rows.season_end(0))
                last = datetime.datetime.fromtimestamp(rows.season_end(0) / 1000, JAPAN)
                self.assertEqual((last.month, last.hour, last.minute), (day.month, 23, 59))


if __name__ == "__main__":
    unittest.main()
