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

# Loot boxes by skin: wood, iron, silver, the gilded "UR" chest and the crate that monsters drop.
BOXES = {"Wood": ("#B88A3C", "#7A5428"), "Iron": ("#8E9AAA", "#4E5868"), "Silver": ("#C8D2E0", "#6E7C94"),
         "Gold": ("#E8B53A", "#8E6420"), "UR": ("#F2C14E", "#B8463C"), "Crate": ("#6E8A4E", "#3E5230")}


def chest(skin, opened):
    face, edge = BOXES[skin]
    lid = (fill("M-42-14L-36-46H36L42-14Z", light(face, 0.15)) + line("M-42-14L-36-46H36L42-14Z", INK, 3)
           if opened else fill(box(-44, -30, 88, 22, 6), light(face, 0.1)) + line(box(-44, -30, 88, 22, 6), INK, 3))
    shine = glow(0, -12, 46, "#FFE7A0", 0.9) + "".join(
        line(f"M0 -10L{x} -58", "#FFE7A0", 3, 0.8) for x in (-30, -10, 12, 32)) if opened else ""
    body = fill(box(-40, -10, 80, 46, 6), face) + fill(box(-40, 14, 80, 22, 4), dark(face, 0.25))
    body += line(box(-40, -10, 80, 46, 6), INK, 3) + fill(box(-8, -4, 16, 18, 3), edge) + line(box(-8, -4, 16, 18, 3), INK, 2)
    bands = fill(box(-30, -10, 6, 46) + box(24, -10, 6, 46), edge, 0.9)
    return shine + body + bands + lid


def plane(kind):
    if kind == 1:  # A light high-wing plane.
        body = (fill("M-44 -2H40L48 2L40 6H-44Z", "#C8D2E0") + fill(box(-52, -10, 104, 6, 3), "#8E9AAA")
                + fill("M-44 0L-56 -10V8Z", "#C8503C") + fill(oval(36, 2, 6), "#3A4C6B"))
    elif kind == 2:  # A flying boat with its lopsided wing.
        body = (fill("M-46 6Q-40-10 0-10Q40-10 46 6Q0 16-46 6Z", "#9AB0C8") + fill(box(-58, -18, 116, 7, 3), "#5C6E88")
                + fill(oval(-30, 12, 10, 4), "#5C6E88") + fill(oval(30, 12, 10, 4), "#5C6E88"))
    else:  # A long black high flyer.
        body = (fill("M-56 2L30-4L56 0L30 4Z", "#2A2E38") + fill("M-20 0L10-26L18-26L6 0L18 26L10 26Z", "#3A3E4A")
                + fill(oval(-10, -12, 4) + oval(-10, 12, 4), "#FF9440"))
    return svg((-64, -40, 128, 80), place(body, turn=-12))


for skin in BOXES:
    res.sprite(f"Scout_Box_Knapsack_{skin}", svg((-56, -64, 112, 112), place(chest(skin, False), 0, 4, 0.9)))
    res.sprite(f"Scout_Box_SettleClose_{skin}", svg((-56, -64, 112, 112), place(chest(skin, False), 0, 4, 1.0)))
    res.sprite(f"Scout_Box_SettleOpen_{skin}", svg((-56, -64, 112, 112), place(chest(skin, True), 0, 4, 1.0)))
for number in (1, 2, 3):
    res.sprite(f"Scout_Aircraft_ac{number}", plane(number))
