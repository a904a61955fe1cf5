"""Behind the vote's ranking: paper votes drifting down through warm light."""
import math

from content.art.draw import GOLD, box, fade, fill, glow, place, svg
from packer import movie_archive

SECONDS = 4
WIDTH, HEIGHT = 640, 360


def drift(time):
    body = glow(320, 120, 260, GOLD, 0.22)
    for index in range(9):
        share = ((time / SECONDS) + index / 9) % 1
        x = 40 + 70 * index + 18 * math.sin(math.tau * (share + index / 3))
        paper = fill(box(-10, -6, 20, 12, 2), "#F6EBD2")
        body += fade(place(paper, round(x, 1), round(-20 + 400 * share, 1), 1, round(40 * math.sin(math.tau * share), 1)),
                     round(math.sin(math.pi * share), 2))
    return svg((0, 0, WIDTH, HEIGHT), body)


movie_archive("Vote").movie("Vote", drift, SECONDS, size=(WIDTH, HEIGHT), fps=10, quality=34)
