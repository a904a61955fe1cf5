"""The friend scene's top bar and its looping background."""

import math

from content.art.scenery import skyline
from content.data.top_bar import bar
from packer import data_file, movie_archive

SECONDS = 3


@data_file("TopBarConfiguration")
def bars():
    return [bar("FriendScene", title="フレンド")]


def lanterns(time):
    """Paper lanterns drifting up over a night harbour."""
    turn = math.tau * time / SECONDS
    lights = "".join(
        f'<circle cx="{80 + 150 * number + 18 * math.sin(turn + number):.1f}" '
        f'cy="{(300 - 120 * (time / SECONDS) - 37 * number) % 300 + 20:.1f}" r="{5 + number % 3}" '
        f'fill="#FFC000" opacity="{0.35 + 0.25 * math.sin(turn + 2 * number):.2f}"/>' for number in range(8))
    return f"""<svg viewBox="0 0 640 360"><defs><linearGradient id="night" x2="0" y2="1">
<stop offset="0" stop-color="#0c111b"/><stop offset="1" stop-color="#22304a"/></linearGradient></defs>
<rect width="640" height="360" fill="url(#night)"/>{lights}{skyline(640, 300, 110, "#172132", seed=5)}
<rect y="300" width="640" height="60" fill="#101826"/></svg>"""


movie_archive("LocalMovie").movie("BG_FriendScene", lanterns, SECONDS, fps=10, quality=40)
