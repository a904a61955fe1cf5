"""The scout's bundle "scoutscene_res": each terrain's pictures for the area choice and the team choice."""
from collections import namedtuple
from random import Random

from content.art.draw import *
from content.art.landmarks import peak, pine, rock, tree
from content.art.scenery import mist, sky
from packer import bundle

res = bundle("scoutscene_res")
Land = namedtuple("Land", "mood soil far leaf stone roof title")
# The four grounds of the map's skins.
LANDS = {"desert": Land("day", "#C9A46A", "#A77E4E", "#8C9A4E", "#B98E62", "#8E5B34", "砂漠"),
         "snow": Land("fog", "#C8D4E0", "#8D9CB4", "#5E7A84", "#A6B2C4", "#6A7A94", "雪原"),
         "volcano": Land("dusk", "#5A4440", "#3A2C2E", "#6B4A3A", "#7A5A50", "#C2452A", "火山"),
         "wilderness": Land("dusk", "#7D8A56", "#56603E", "#4E6B44", "#9C8462", "#9A5548", "荒野")}
THINGS = {"desert": (rock,), "snow": (pine, rock), "volcano": (rock,), "wilderness": (tree, pine, rock)}


def view(skin, width, height, seed):
    land, random = LANDS[skin], Random(f"{skin}{seed}")
    horizon = round(height * 0.42)
    ridge = " ".join(f"L{x} {horizon - random.uniform(0.04, 0.16) * height:.0f}" for x in range(0, width + 60, 60))
    hills = f"M0 {horizon}{ridge}L{width} {height}L0 {height}Z"
    near = f"M0 {height * 0.7:.0f}Q{width * 0.3:.0f} {height * 0.56:.0f} {width * 0.55:.0f} {height * 0.66:.0f}T{width} {height * 0.62:.0f}V{height}H0Z"
    body = sky(width, horizon, land.mood, seed) + place(peak(0, 0, 1, land), width * 0.72, horizon + 4, height / 300)
    body += fill(hills, land.far) + ramp(near, land.soil, dark(land.soil, 0.45))
    things = THINGS[skin]
    for index in range(9):
        x, y = random.uniform(0, width), random.uniform(height * 0.66, height * 0.95)
        body += things[index % len(things)](x, y, height / 360 * (0.6 + y / height), land)
    road = f"M{width * 0.15:.0f} {height}Q{width * 0.4:.0f} {height * 0.74:.0f} {width * 0.62:.0f} {height * 0.7:.0f}"
    body += line(road, light(land.soil, 0.3), height / 60, 0.7) + mist(width, horizon + 8, height * 0.08, WHITE, 0.18)
    return body


def name_plate(skin):
    land = LANDS[skin]
    return svg((0, 0, 240, 60), fill("M0 8L8 0H240V52L232 60H0Z", INK, 0.7) + fill(box(0, 0, 6, 60), land.roof)
               + f'<text x="22" y="42" font-family="Noto Sans CJK JP" font-weight="bold" font-size="30" '
                 f'fill="{WHITE}">{land.title}</text>')


for skin in LANDS:
    res.sprite(f"SelectTerrain_Btm_{skin}", svg((0, 0, 640, 360), view(skin, 640, 360, 1) + fill(box(0, 0, 640, 360), INK, 0.35)))
    res.sprite(f"SelectTerrain_Pre_{skin}", svg((0, 0, 640, 300), view(skin, 640, 300, 2)))
    res.sprite(f"SelectTerrain_Name_{skin}", name_plate(skin))
    res.sprite(f"PopSelectDoll_PreTerrain_{skin}", svg((0, 0, 200, 120), view(skin, 200, 120, 2)))
