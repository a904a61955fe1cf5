"""Each kind of ground as a view and as a small slab, for the screens that lead to a battle."""
from random import Random

from content.art.draw import *
from content.art.scenery import sky, skyline
from packer import bundle

GROUNDS = dict(EG0001=("#5E8F55", "day"), EG0002=("#2F6B4A", "fog"), EG0003=("#59647A", "dusk"),
               EG0004=("#6B5540", "fog"), EG0005=("#8A8358", "day"))


def prop(ground_id, colour, x, y, scale):
    shapes = dict(EG0001="M-9 0L-7-11L-3-2L0-15L3-2L8-10L9 0Z", EG0002="M-3 0V-8H-17L-7-25H-13L0-52L13-25H7L17-8H3V0Z",
                  EG0003="M-15 0V-40H-2L3-30H15V0ZM-10-32v8h6v-8ZM3-20v8h6v-8Z", EG0004=oval(0, -2, 22, 4),
                  EG0005="M-24 0L-12-24L-3-17L6-34L24 0Z")
    shade = light(colour, 0.3) if ground_id in ("EG0001", "EG0004") else dark(colour, 0.35)
    return place(fill(shapes[ground_id], shade), x, y, scale)


def view(ground_id, colour, mood):
    random = Random(ground_id)
    hills = "M0 230Q110 170 240 215T470 200T640 220V360H0Z"
    rows = sorted((random.uniform(236, 350), random.uniform(10, 630)) for _ in range(22))
    far = skyline(640, 232, 110) if ground_id == "EG0003" else fill(hills, mix(colour, "#43526C", 0.6))
    return svg((0, 0, 640, 360), sky(640, 240, mood) + far + ramp(box(0, 230, 640, 130), colour, dark(colour, 0.55))
               + "".join(prop(ground_id, colour, x, y, (y - 200) / 70) for y, x in rows), 1)


def slab(ground_id, colour):
    return svg((0, 0, 96, 64), fill("M2 34L48 52L94 34V44L48 62L2 44Z", dark(colour, 0.55))
               + fill("M2 34L48 16L94 34L48 52Z", light(colour, 0.12))
               + "".join(prop(ground_id, colour, x, y, 0.5) for x, y in ((52, 28), (30, 36), (62, 41))))


for key, (tint, weather) in GROUNDS.items():
    bundle("game_icon_other").fallback_sprite(f"Camp_Preview_{key}", view(key, tint, weather))
    bundle("game_icon_other").fallback_sprite(f"Camp_Cake_{key}", slab(key, tint))
