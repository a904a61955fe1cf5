"""The main city's top bar and its sky."""

import math

from content.art.draw import fade, place, ramp, svg
from content.art.scenery import sky
from content.data.top_bar import GOLD, OIL, TAXES, TOKENS, bar
from packer import data_file, movie_archive

SECONDS = 4


@data_file("TopBarConfiguration")
def bars():
    return [bar("MainCityScene", title="市街", counters=(OIL, TAXES, TOKENS)),
            bar("MainCityScene", "BlackMarketView", "闇市", (GOLD, TAXES, TOKENS))]


def evening(time):
    beam = fade(ramp("M-4 0L-40-420H40L4 0Z", ("#C9DCFF", 0), "#C9DCFF"), 0.25)
    sweep = 8 * math.sin(2 * math.pi * time / SECONDS)
    return svg((0, 0, 1280, 720), sky(1280, 400, seed=4) + place(beam, 240, 420, turn=sweep - 14)
               + place(beam, 1020, 420, turn=12 - sweep))


movie_archive("City").movie("Sky", evening, seconds=SECONDS, fps=10)
