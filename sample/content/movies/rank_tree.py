"""The slow drift behind an arms' rank tree, one tint for each class."""
import math

from content.art.draw import fade, glow, svg
from packer import movie_archive

SECONDS = 2
WIDTH, HEIGHT = 480, 270
TINTS = {1: "#54B1FF", 2: "#FF9440", 3: "#B57BFF", 4: "#5BD69B", 5: "#FF5A52", 6: "#FFC000", 7: "#6FE3FF"}


def drift(tint):
    def frame(time):
        body = f'<rect width="{WIDTH}" height="{HEIGHT}" fill="#0C111B"/>'
        for index in range(4):
            share = ((time / SECONDS) + index / 4) % 1
            body += fade(glow(60 + 120 * index, HEIGHT * (1 - share), 70, tint, 0.5), round(math.sin(math.pi * share), 2))
        return svg((0, 0, WIDTH, HEIGHT), body)
    return frame


for unit_class, tint in TINTS.items():
    movie_archive("UpgradeSkinBG").movie(f"UpgradeBG_{unit_class}", drift(tint), SECONDS, size=(WIDTH, HEIGHT), fps=8,
                                         alpha=False, quality=40)
