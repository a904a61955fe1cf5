"""The workshop's background: a dim hall where two gears turn and sparks fall from a grinding wheel."""
import math

from content.art.draw import GOLD, INK, LINE, PANEL, RAISED, STEEL, box, fade, fill, glow, line, oval, svg
from packer import movie_archive

SECONDS = 4
WIDTH, HEIGHT = 640, 360


def gear(cx, cy, radius, teeth, turn, colour):
    points = []
    for index in range(teeth * 2):
        angle = turn + math.pi * index / teeth
        reach = radius if index % 2 == 0 else radius * 0.82
        points.append(f"{cx + reach * math.cos(angle):.1f} {cy + reach * math.sin(angle):.1f}")
    outline = "M" + " L".join(points) + "Z"
    return fill(outline, colour) + line(outline, INK, 2) + fill(oval(cx, cy, radius * 0.3), INK)


def frame(time):
    turn = math.tau * time / SECONDS
    hall = fill(box(0, 0, WIDTH, HEIGHT), INK) + fill(box(0, 250, WIDTH, 110), PANEL)
    windows = "".join(fill(box(60 + 130 * index, 40, 80, 120, 6), RAISED) + line(box(60 + 130 * index, 40, 80, 120, 6),
                                                                                 LINE, 2) for index in range(5))
    bench = fill(box(300, 230, 260, 22, 4), STEEL) + fill(box(320, 252, 16, 60), LINE) + fill(box(524, 252, 16, 60), LINE)
    gears = gear(140, 250, 70, 12, turn / 3, LINE) + gear(240, 200, 44, 9, -turn / 2, STEEL)
    sparks = "".join(fade(fill(oval(470 + 40 * math.sin(turn + index) * (index % 3 - 1),
                                    215 + (time * 90 + index * 23) % 60, 2.5), GOLD), 0.8)
                     for index in range(9))
    wheel = fill(oval(470, 212, 18), STEEL) + line(oval(470, 212, 18), INK, 2)
    return svg((0, 0, WIDTH, HEIGHT), hall + windows + glow(470, 212, 120, GOLD, 0.25) + gears + bench + wheel + sparks)


movie_archive("WorkshopScene").movie("BG", frame, SECONDS, size=(WIDTH, HEIGHT), fps=8, alpha=False, quality=40)
