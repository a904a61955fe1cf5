"""The battle pass's movies: its guide on a slow sway in the level view, and a drifting light behind the tasks."""
import math

from content.art.draw import around, box, curve, fade, fill, glow, line, place, polygon, star, svg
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


def seal(turn, opening, shine):
    """The season's seal: a ring of points around a star, its shackle lifting as it opens."""
    ring = around(fill(polygon([(0, -118), (9, -100), (-9, -100)]), "#FFC000"), 16, turn)
    shackle = line(curve((-36, -40), (-36, -96 - 40 * opening), (36, -96 - 40 * opening), (36, -40)), "#FFC000", 12)
    case = fill(box(-52, -44, 104, 84, 14), "#1C2738") + line(box(-52, -44, 104, 84, 14), "#FFC000", 4)
    return glow(0, 0, 150, "#FFC000", shine) + ring + shackle + case + fill(star(0, -2, 26, 11), "#FFE58A")


def unlock_enter(time):
    share = min(time / ENTER, 1)
    return svg((-320, -180, 640, 360), place(seal(90 * share, share, round(0.5 * share, 2)), 0, 20, 0.4 + 0.6 * share))


def unlock_loop(time):
    sway = math.sin(math.tau * time / SECONDS)
    sparks = "".join(fade(glow(-260 + 130 * index, 150 - 330 * ((time / SECONDS + index / 5) % 1), 10, "#FFE58A", 0.9),
                          round(math.sin(math.pi * ((time / SECONDS + index / 5) % 1)), 2)) for index in range(5))
    return svg((-320, -180, 640, 360), sparks + place(seal(90 + 8 * sway, 1, round(0.45 + 0.1 * sway, 2)), 0, 20))


ENTER = 1.5
movie_archive("pass").movie("Unlock_EnterBP001", unlock_enter, ENTER, size=(640, 360), fps=10, alpha=True, quality=34)
movie_archive("pass").movie("Unlock_LoopBP001", unlock_loop, SECONDS, size=(640, 360), fps=10, alpha=True, quality=34)
