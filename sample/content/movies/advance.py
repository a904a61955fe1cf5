"""The newcomer's event: a guide who greets the new agent, over a slow dawn."""
import math

from content.art.draw import glow, place, ramp, box, svg
from content.data.banners import figure
from packer import movie_archive

SECONDS = 3


def greeting(time):
    bob = math.sin(math.tau * time / SECONDS)
    return svg((0, 0, 400, 560), place(figure(5), 200, 300 + 5 * bob, 0.5))


def dawn(time):
    rise = time / SECONDS
    sky = ramp(box(0, 0, 960, 540), "#172132", "#3A4C6B")
    return svg((0, 0, 960, 540), sky + glow(720, 420 - 40 * rise, 180, "#FFC000", 0.35))


movie_archive("FSK").movie("FSK_PEP_1", greeting, SECONDS, size=(400, 560), fps=10, alpha=True, quality=34)
movie_archive("FSK").movie("FSK_BG_1", dawn, SECONDS, size=(960, 540), fps=8, quality=36)
