"""The sample's seasons follow the game's day, which turns at 05:00 in Japan."""

import datetime
import os
import sys
import unittest
from pathlib import Path
from unittest import mock

ROOT = Path(__file__).resolve().parents[2]
sys.path[:0] = [str(ROOT / "sample"), str(ROOT / "tools")]
from content.data import notices, quests, rows  # noqa: E402
from packer import pack, project  # noqa: E402

JAPAN = datetime.timezone(datetime.timedelta(hours=9))


def at(*instant):
    """A clock that reads the given time in Japan."""
    clock = mock.Mock(wraps=datetime.datetime)
    clock.now.side_effect = lambda zone=None: datetime.datetime(*instant, tzinfo=JAPAN).astimezone(zone)
    return mock.patch.object(rows.datetime, "datetime", clock)


class SampleDatesTest(unittest.TestCase):
    def setUp(self):
        # These cases set the clock themselves; a day asked of the packer would stand in front of it.
        patcher = mock.patch.dict("os.environ")
        patcher.start()
        self.addCleanup(patcher.stop)
        os.environ.pop("VELKARS_GAME_DAY", None)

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

    def test_the_newcomers_event_has_open_and_locked_days_whatever_the_day(self):
        # On the first of a month too, when the month's seasons have only just begun.
        for packed in ((2027, 1, 1, 5, 5), (2027, 3, 1, 4, 59), (2028, 2, 29, 23, 0), (2027, 5, 1, 4, 30)):
            with self.subTest(packed=packed), at(*packed):
                played = datetime.datetime(*packed, tzinfo=JAPAN).timestamp() * 1000
                open_days = (played - quests.advance_start()) // (24 * 3600 * 1000) + 1
                self.assertEqual(open_days, 4)

    def test_the_months_sign_in_track_has_a_day_for_each_day_of_the_game_days_month(self):
        for packed, days in (((2027, 2, 28, 12, 0), 28), ((2027, 3, 1, 4, 59), 28), ((2028, 3, 1, 4, 59), 29),
                             ((2027, 4, 30, 12, 0), 30), ((2027, 5, 1, 4, 59), 30), ((2027, 5, 1, 5, 0), 31)):
            with self.subTest(packed=packed), at(*packed):
                month = next(track for track in quests.sign_in_tracks() if track["signedCode"] == "SM1")
                self.assertEqual([row["day"] for row in month["signeds"]], list(range(1, days + 1)))

    def test_the_notices_are_dated_when_the_game_days_seasons_begin(self):
        for packed, posted in (((2027, 3, 17, 12, 0), "2027-03-01 05:00"), ((2027, 3, 1, 4, 59), "2027-02-01 05:00"),
                               ((2027, 3, 1, 5, 0), "2027-03-01 05:00")):
            with self.subTest(packed=packed), at(*packed):
                self.assertEqual({row["updateTime"] for row in notices.notices()}, {posted})

    def test_a_pack_made_on_an_earlier_game_day_is_made_again(self):
        def fingerprint(*instant):
            with at(*instant):
                return pack._fingerprint(1)

        turn = fingerprint(2027, 1, 1, 5, 0)
        self.assertNotEqual(fingerprint(2027, 1, 1, 4, 59), turn)
        self.assertEqual(fingerprint(2027, 1, 2, 4, 59), turn)

    def test_a_pack_made_across_the_turn_is_dated_by_the_day_it_began_on(self):
        with at(2027, 1, 1, 4, 59):
            project.hold_game_day()
        try:
            with at(2027, 1, 1, 5, 0):
                self.assertEqual(rows.game_day(), datetime.date(2026, 12, 31))
                last = datetime.datetime.fromtimestamp(rows.season_end(0) / 1000, JAPAN)
                self.assertEqual(last.date(), datetime.date(2026, 12, 31))
        finally:
            project._held_day = None



if __name__ == "__main__":
    unittest.main()
