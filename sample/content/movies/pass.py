"""The battle pass's movies: its guide on a slow sway in the level view, and a drifting light behind the tasks."""
import math

from content.art.draw import fade, glow, place, svg
from content.data.banners import figure
from packer import movie_archive

SECONDS = 3
WIDTH, HEIGHT = 480, 600


def guide(time):
    sway = math.sin(math.tau * time / SECONDS)
    light = glow(240, 300, 220, "#FFC000", round(0.25 + 0.1 * sway, 2))
    return svg((0, 0, WIDTH, HEIGHT), light + place(figure(3), 240, 310 + 6 * sway, 0.55))


def backdrop(time):
    body = ""
    for index in range(5):
        share = ((time / SECONDS) + index / 5) % 1
        body += fade(glow(80 + 90 * index, 560 - 520 * share, 40, "#54B1FF", 0.6), round(math.sin(math.pi * share), 2))
    return svg((0, 0, WIDTH, HEIGHT), body)


movie_archive("pass").movie("Queue_CharacterBP001", guide, SECONDS, size=(WIDTH, HEIGHT), fps=10, alpha=True, quality=34)
movie_archive("pass").movie("Queue_BackBP001", backdrop, SECONDS, size=(WIDTH, HEIGHT), fps=10, alpha=True, quality=34)
