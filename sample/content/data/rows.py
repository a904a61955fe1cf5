"""Rows with many keys, of which the sample fills only a few."""

import datetime

from packer import game_day

FOREVER = 4102444800000
_JAPAN = datetime.timezone(datetime.timedelta(hours=9))


def season_end(months):
    """23:59 in Japan on the last day of the month `months` after the one of the game day in which the sample is
    packed (packer.game_day), in milliseconds, so that an event ends on a plausible date whenever it is played."""
    today = game_day()
    year, month = divmod(today.month - 1 + months + 1, 12)
    first_after = datetime.datetime(today.year + year, month + 1, 1, tzinfo=_JAPAN)
    return int((first_after - datetime.timedelta(minutes=1)).timestamp()) * 1000


def row_maker(texts, numbers=""):
    """A function that makes rows in which the named texts are empty and the named numbers 0 unless they are given."""
    blank = dict.fromkeys(texts.split(), "") | dict.fromkeys(numbers.split(), 0)
    return lambda **fields: blank | fields
