"""Covers of the sortie hub, and the pictures of searches, daily stages and the side story."""
from functools import cache
from random import Random

from content.art.body import figures
from content.art.draw import *
from content.art.scenery import city, rail_yard
from content.data.campaign import DAILY_TYPES, episodes
from content.data.roster import DOLLS
from content.movies.star_tower import STILL
from content.art.rigs import doll_rig
from packer import builtin, bundle, cue_sheet
from packer.synth import effect

MOODS = ("dusk", "day", "night", "fog")
LANTERN = "#FFB347"


@cache
def doll(index):
    return figures([DOLLS[index % len(DOLLS)]])[0].standing()


def lanterns(width, height, count, seed=1):
    """Paper lanterns that drift up into the sky."""
    random, body = Random(seed), ""
    for _ in range(count):
        paper = glow(0, 0, 44, LANTERN, 0.5) + ramp("M-13-17H13L9 17H-9Z", "#FFE9B0", "#F0802F")
        body += place(paper, random.uniform(0, width), random.uniform(0, height * 0.7), random.uniform(0.3, 1) * min(1, width / 700))
    return body


def cover(width, height, view, mood, dolls=(), zoom=0.6, festive=False, top=0.36):
    """A view in a frame with cut corners. Each doll is (index, share of the width); `top` places their heads."""
    frame = polygon([(14, 0), (width, 0), (width, height - 14), (width - 14, height), (0, height), (0, 14)])
    scale = max(width / 1280, height / 720)
    body = place(view(1280, 720, mood), width / 2 - 640 * scale, height / 2 - 360 * scale, scale)
    body += lanterns(width, height, 16) if festive else ""
    body += "".join(place(doll(index), width * share, height * top, zoom) for index, share in dolls)
    return svg((0, 0, width, height), clip(frame, body), 1.5)


def backdrop(view, mood, shade, extra=""):
    return svg((0, 0, 1680, 1040), view(1680, 1040, mood) + extra + fill(box(0, 0, 1680, 1040), INK, shade), 0.6)


builtin.sprite("Sortie/Background", backdrop(rail_yard, "night", 0.55))

hub = bundle("campaignsystem")
hub.lossy = True
hub.sprite("Hub_ZON01", cover(480, 260, rail_yard, "dusk", [(1, 0.52), (0, 0.76)]))
hub.sprite("Hub_ZON02", cover(480, 260, rail_yard, "fog", [(3, 0.52), (2, 0.76)]))
hub.sprite("Hub_System", cover(282, 260, city, "day", [(4, 0.62)]))
hub.sprite("Hub_Story", cover(282, 138, city, "night", [(5, 0.72)], 0.4, festive=True))
hub.sprite("Hub_Collection", cover(480, 138, city, "fog", [(6, 0.62), (7, 0.82)], 0.4))
hub.sprite("Hub_Banner", cover(414, 410, city, "night", [(8, 0.3), (5, 0.66)], 0.75, festive=True))

for option in (1, 2, 3):
    builtin.sprite(f"Sortie/Search{option}", cover(280, 300, rail_yard, MOODS[option - 1], [(option, 0.5)], 0.66))
    scout = doll_rig(figures([DOLLS[option]])[0])
    for motion, names in dict(transmarch=("1End", "3End"), transhold=("2Act", "2End"), support=("3Act",), hold=("3Loop",)).items():
        scout.alias(motion, *names)
    builtin.skeleton(f"Search/Scout{option}", scout)
    for step, kind in (("1End", "whoosh"), ("2End", "whoosh"), ("3Act", "coin"), ("3End", "whoosh")):
        cue_sheet("SE_UI").cue(f"Search_{option}_{step}", effect(kind))

icons = bundle("game_icon")
for kind in DAILY_TYPES:
    view = city if kind % 2 == 0 else rail_yard
    icons.sprite(f"DailyBG_{kind}", cover(288, 480, view, MOODS[kind - 1], [(kind + 3, 0.5)], 0.75))
    icons.sprite(f"DailyType_{kind}", cover(320, 400, view, MOODS[kind - 1], [(kind + 3, 0.5)], 0.75))

story = bundle("res_story")
story.lossy = True
story.sprite("ST_CHA001_BG", backdrop(city, "night", 0.15, lanterns(1680, 1040, 70)))
story.sprite("ST_CHA001_ICON", cover(264, 112, city, "night", [(5, 0.8)], 0.32, festive=True))
story.sprite("ST_CHA001_CPICON", cover(200, 72, city, "night", festive=True))
story.sprite("ST_CHA001_ICONTEXT", svg((0, 0, 176, 48), '<text x="4" y="36" font-family="Noto Sans CJK JP" font-size="34" '
             f'font-weight="bold" fill="#FFE9B0" stroke="{INK}" stroke-width="5" paint-order="stroke">灯籠祭り</text>'))
story.template("ST_CHA001_Effect", '<Particles sprite="Kit/Glow" blend="additive" pos="0 -300" area="1400 200" rate="6" '
               'prewarm="true" lifetime="6 9" speed="30 70" particle-size="12 32" colors="accent 0|accent 0.8|accent 0"/>')
for number, episode in enumerate(episodes("CHA001")):
    story.sprite(f"ST_CHA001_{episode['episodeID']}_EPICON",
                 cover(300, 380, city, MOODS[number % 2 * 2], [(5 + number, 0.5)], 0.7, festive=True))
for level, mood in enumerate(("dusk", "night", "fog"), 1):
    story.sprite(f"ST_CHA001_EVENT_LEVEL_{level}", cover(235, 176, city, mood, festive=True))
# Beside the chapter's quest list, in place of the tabs.
story.sprite("ST_CHA001_QUESTBG", cover(208, 584, city, "night", [(5, 0.5)], 0.7, festive=True))


def observatory(width, height, mood):
    return STILL


# The observatory has no background picture: its movie plays there.
story.sprite("ST_CHA002_ICON", cover(264, 112, observatory, "night", [(2, 0.3)], 0.32))
story.sprite("ST_CHA002_CPICON", cover(200, 72, observatory, "night"))
story.sprite("ST_CHA002_ICONTEXT", svg((0, 0, 176, 48), '<text x="4" y="36" font-family="Noto Sans CJK JP" font-size="30" '
             f'font-weight="bold" fill="#CFE8FF" stroke="{INK}" stroke-width="5" paint-order="stroke">星読みの塔</text>'))
for number, episode in enumerate(episodes("CHA002")):
    story.sprite(f"ST_CHA002_{episode['episodeID']}_EPICON", cover(300, 380, observatory, "night", [(2 + number, 0.5)], 0.7))
story.sprite("ST_CHA002_EVENT_LEVEL_1", cover(235, 176, observatory, "night"))
story.sprite("ST_CHA002_QUESTBG", cover(208, 584, observatory, "night", [(2, 0.5)], 0.7))
