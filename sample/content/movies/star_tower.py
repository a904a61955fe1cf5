"""The observatory on the pass, with falling stars: the side story "星読みの塔", played behind its main panel."""
import math
from random import Random

from content.art.draw import INK, box, fade, fill, glow, line, place, polygon, ramp, svg
from content.art.scenery import sky
from packer import movie_archive

SECONDS, WIDTH, HEIGHT = 6, 1280, 720
LAMP = "#9FD8FF"


def ridge(seed, top, bottom, colour):
    random, points, x = Random(seed), [(0, HEIGHT)], 0
    while x <= WIDTH:
        points.append((x, random.uniform(top, bottom)))
        x += random.uniform(60, 140)
    return fill(polygon([*points, (WIDTH, points[-1][1]), (WIDTH, HEIGHT)]), colour)


def tower(x, ground):
    """A stone tower with a domed top and a slit in the dome for the telescope."""
    body = polygon([(x - 56, ground), (x - 40, ground - 300), (x + 40, ground - 300), (x + 56, ground)])
    dome = f"M{x - 62} {ground - 300}a62 58 0 0 1 124 0Z"
    windows = "".join(box(x - 7, ground - top, 14, 26, 7) for top in (90, 170, 250))
    return (fill(body, "#1B2440") + fill(dome, "#26325A") + fill(windows, "#FFD27A", 0.85)
            + fill(polygon([(x - 8, ground - 356), (x + 8, ground - 356), (x + 5, ground - 304), (x - 5, ground - 304)]),
                   "#0A0F1E") + line(f"M{x} {ground - 340}l70-60", "#8C9AC4", 6))


GROUND = 600
STILL = (sky(WIDTH, GROUND, "night", seed=5) + ridge(1, 430, 520, "#141C36") + tower(880, 560)
         + ridge(2, 560, 620, "#0C1226") + ramp(box(0, 640, WIDTH, 80), "#0C1226", INK))
# Each falling star: when it starts within the loop, where it starts, and how far it runs.
FALLS = [(Random(number).uniform(0, SECONDS), Random(number + 40).uniform(200, 1240),
          Random(number + 80).uniform(20, 240), Random(number + 120).uniform(220, 420)) for number in range(9)]


def falling_stars(time):
    body = ""
    for start, x, y, length in FALLS:
        share = ((time - start) % SECONDS) / 1.2
        if share >= 1:
            continue
        head_x, head_y = x - length * share, y + length * 0.55 * share
        tail = f"M{head_x:.1f} {head_y:.1f}l{length * 0.35:.1f} {-length * 0.19:.1f}"
        body += fade(line(tail, "#EAF4FF", 3) + glow(head_x, head_y, 18, "#FFFFFF", 0.9), round(math.sin(math.pi * share), 2))
    return body


def frame(time):
    pulse = 0.55 + 0.35 * math.sin(math.tau * time / SECONDS * 2)
    return svg((0, 0, WIDTH, HEIGHT), STILL + falling_stars(time) + place(glow(0, 0, 90, LAMP, round(pulse, 2)), 950, 200))


movie_archive("StoryContent").movie("STORY_CHA002", frame, SECONDS, size=(960, 540), fps=12, quality=34)
