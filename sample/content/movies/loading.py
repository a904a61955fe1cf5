"""The harbour town at dusk, behind the start-up screen. It ships inside the app."""

import math
import random

from packer import data_file, movie_archive, package

SECONDS = 6
HORIZON = 520

DEFS = """<defs>
<linearGradient id="sky" x2="0" y2="1"><stop stop-color="#121b30"/><stop offset=".55" stop-color="#2f436e"/>
<stop offset=".86" stop-color="#8a6f74"/><stop offset="1" stop-color="#e0a36e"/></linearGradient>
<linearGradient id="sea" x2="0" y2="1"><stop stop-color="#33405f"/><stop offset="1" stop-color="#0c111b"/></linearGradient>
<linearGradient id="beam"><stop stop-color="#ffe2a0" stop-opacity=".6"/><stop offset="1" stop-color="#ffe2a0" stop-opacity="0"/></linearGradient>
<radialGradient id="glow"><stop stop-color="#ffd98a" stop-opacity=".8"/><stop offset="1" stop-color="#ffc000" stop-opacity="0"/></radialGradient>
</defs>"""


def skyline(seed, colour, tallest, lit):
    chance, shapes, x = random.Random(seed), [], -10
    while x < 1280:
        width, height = chance.randrange(28, 72), chance.randrange(tallest // 4, tallest)
        shapes.append(f'<rect x="{x}" y="{HORIZON - height}" width="{width + 1}" height="{height}" fill="{colour}"/>')
        shapes += [f'<rect x="{left}" y="{top}" width="4" height="5" fill="#ffcf66" opacity=".8"/>'
                   for left in range(x + 7, x + width - 7, 11) for top in range(HORIZON - height + 9, HORIZON - 8, 13)
                   if chance.random() < lit]
        x += width
    return "".join(shapes)


TOWN = skyline(1, "#3a4568", 150, 0) + skyline(2, "#1d2841", 96, 0.2)
LIGHTHOUSE = """<path d="M860 720 940 600l70-34h140l130 40v114z" fill="#0c111b"/>
<path d="m1046 570 14-250h40l14 250zM1048 322v-10h64v10zM1056 280l24-26 24 26z" fill="#0f1726"/>
<path d="M1056 400h48l2 36h-52zM1052 474h56l2 36h-60z" fill="#3a4c6b"/>
<rect x="1063" y="280" width="34" height="32" fill="#ffe2a0"/>"""


def frame(time):
    turn, chance = math.tau * time / SECONDS, random.Random(3)
    stars = "".join(
        f'<circle cx="{chance.randrange(1280)}" cy="{chance.randrange(300)}" r="{chance.uniform(1, 2):.1f}" '
        f'fill="#eef2f8" opacity="{0.5 + 0.35 * math.sin(2 * turn + number):.2f}"/>' for number in range(60))
    ripples = "".join(
        f'<rect x="{chance.randrange(1200) + 14 * math.sin(turn + number):.1f}" y="{HORIZON + 6 + 3 * number}" '
        f'width="{chance.randrange(30, 130)}" height="2" fill="#e0a36e" opacity="{0.4 - number / 130:.2f}"/>'
        for number in range(46))
    return f"""<svg viewBox="0 0 1280 720">{DEFS}<rect width="1280" height="{HORIZON + 1}" fill="url(#sky)"/>{stars}{TOWN}
<rect y="{HORIZON}" width="1280" height="200" fill="url(#sea)"/>{ripples}
<path d="M0-8 1000-90V90L0 8z" fill="url(#beam)" transform="translate(1080 296) scale({-math.cos(turn):.3f} 1)"/>
{LIGHTHOUSE}<circle cx="1080" cy="296" r="{70 + 50 * max(0, math.sin(turn)) ** 4:.1f}" fill="url(#glow)"/></svg>"""


movie_archive("LocalMovie").movie("PreLoading", frame, SECONDS, size=(1280, 720), quality=30)
package("LocalMovie.cpk", download=False)


def night_frame(time):
    return frame(time).replace("#2f436e", "#16233f").replace("#e0a36e", "#7f93c9")


# Once the first download is done, later starts show the town by night.
movie_archive("LoadingSceneFiles").movie("HarbourNight", night_frame, SECONDS, size=(1280, 720), quality=30)
data_file("LoadingSceneConfigSet")(lambda: [dict(backgroundFile="HarbourNight.usm", type="regular",
                                                 startTime="2020-01-01 00:00:00", endTime="2100-01-01 00:00:00")])
