"""Rows with many keys, of which the sample fills only a few."""

FOREVER = 4102444800000


def row_maker(texts, numbers=""):
    """A function that makes rows in which the named texts are empty and the named numbers 0 unless they are given."""
    blank = dict.fromkeys(texts.split(), "") | dict.fromkeys(numbers.split(), 0)
    return lambda **fields: blank | fields
