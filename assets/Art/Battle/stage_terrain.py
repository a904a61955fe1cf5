"""What scrolls past behind and before the figures of the close-up stage, for each terrain and weather."""
from random import Random

from content.art.draw import *
from content.art.scenery import MOODS, cloud
from packer import Rig, builtin

TILE, HORIZON, LOOP_SECONDS = 800, -205, 20


def strip(seed, count, thing):
    """`count` things, each drawn by thing(random) about x = 0, on a tile that joins up with itself."""
    random = Random(seed)
    things = "".join(place(thing(random), TILE * (index + random.random()) / count) for index in range(count))
    return clip(box(-0.5, -900, TILE + 1, 1800), "".join(place(things, shift) for shift in (-TILE, 0, TILE)))


def peak(colour, height):
    def draw(random):
        tall, wide = height * random.uniform(0.5, 1), random.uniform(170, 280)
        return place(fill(polygon([(-wide, 2), (-wide * 0.3, -tall * 0.72), (0, -tall), (wide * 0.4, -tall * 0.6), (wide, 2)]), colour)
                     + fill(polygon([(-wide, 2), (-wide * 0.3, -tall * 0.72), (0, -tall), (-wide * 0.15, 2)]), light(colour, 0.08)), 0, HORIZON)
    return draw


def tree(colour, height):
    def draw(random):
        shade = dark(colour, random.uniform(0, 0.3))
        crown = "M0-100L15-66H8L24-36H14L32-8H4V4H-4V-8H-32L-14-36H-24L-8-66H-15Z"
        return place(fill(crown, shade) + fill("M0-100L-15-66H-8L-24-36H-14L-32-8H-4Z", light(shade, 0.1)), 0,
                     HORIZON + random.uniform(4, 14), height * random.uniform(0.6, 1) / 100)
    return draw


def ruin(colour, height):
    def draw(random):
        wide, tall = random.randint(30, 52), round(height * random.uniform(0.45, 1))
        wall = polygon([(-wide, 6), (-wide, -tall), (-wide / 3, -tall), (0, 18 - tall), (wide / 2, 6 - tall), (wide, 34 - tall), (wide, 6)])
        windows = "".join(box(x, y, 9, 14) for x in range(10 - wide, wide - 14, 20) for y in range(44 - tall, -16, 28) if random.random() < 0.7)
        return place(fill(wall, colour) + fill(box(-wide, -tall, 6, tall + 6), light(colour, 0.12)) + fill(windows, dark(colour, 0.45)), 0, HORIZON)
    return draw


def litter(colour, accent):
    """Patches, stones and tufts, larger towards the viewer."""
    def draw(random):
        near = random.random()
        thing = random.choice((fill(oval(0, 0, 80, 5), dark(colour, 0.3), 0.45), fill(oval(0, 0, 60, 5), accent, 0.5),
                               fill("M-12 0L-7-9L5-11L13 0Z", dark(colour, 0.4)) + fill("M-12 0L-7-9L5-11L-2-3Z", light(colour, 0.2)),
                               line("M-6 0l-4-9M0 0v-13M6 0l5-9", light(colour, 0.22), 2)))
        return place(thing, 0, HORIZON + 20 + near * 480, 0.5 + near)
    return draw


def clouds(colour, lit, top, bottom, width, opacity):
    return lambda random: fade(cloud(0, random.uniform(top, bottom), width * random.uniform(0.6, 1), colour, lit), opacity)


def rocks(colour):
    return lambda random: place(fill("M-70 20L-48-22L-12-38L30-28L72 20Z", colour) + fill("M-70 20L-48-22L-12-38L-20 20Z", light(colour, 0.08)),
                                0, random.uniform(215, 260), random.uniform(0.5, 1))


def sky_ramp(colours):
    return ramp(box(-10, -100, 20, 100), *colours)


def ground(seed, mood, soil, accent, middle, count):
    colours = MOODS[mood][0]
    washes = [(sky_ramp((colours[0], *colours)), HORIZON + 10, 7), (sky_ramp((mix(soil, colours[3], 0.45), soil, dark(soil, 0.3), dark(soil, 0.6))), HORIZON + 900, 9)]
    return washes, [(strip(seed, 2, clouds(mix(colours[2], "#FFFFFF", 0.4), colours[3], -520, -330, 380, 0.6)), 1),
                    (strip(seed, 4, peak(mix(colours[2], colours[1], 0.55), 170)), 1), (strip(seed, count, middle), 3),
                    (strip(seed, 44, litter(soil, accent)), 8)], (strip(seed, 1, rocks(dark(soil, 0.65))), 14)


def air(seed, colours, puff, count):
    return [(sky_ramp(colours), 700, 16)], [(strip(seed, count, clouds(mix(puff, colours[2], 0.5), colours[2], -380, 40, 260, 0.6)), 2),
                                            (strip(seed + 1, count, clouds(puff, colours[2], 60, 300, 520, 0.8)), 7)], (
        strip(seed, 1, clouds(puff, puff, 200, 240, 640, 0.45)), 22)


SCENES = {
    "EG0001": ground(1, "day", "#6C9256", "#A5B866", tree("#3F7050", 70), 6),
    "EG0002": ground(2, "day", "#46694A", "#2F4F3C", tree("#2C5A46", 190), 26),
    "EG0003": ground(3, "dusk", "#66667A", "#8A8494", ruin("#454A6A", 210), 7),
    "EG0004": ground(4, "fog", "#66543F", "#8FA0B4", tree("#3E4A4C", 110), 5),
    "EG0005": ground(5, "dusk", "#94805C", "#B8A070", peak("#6A5668", 90), 3),
    "EA0001": air(6, ("#1F56A8", "#3F86D8", "#8CC2F0", "#DCEEF8"), "#FFFFFF", 3),
    "EA0002": air(7, ("#36435C", "#5A6A88", "#8C9AB2", "#B4BECE"), "#D2D9E6", 6),
    "EA0003": air(8, ("#4C5A72", "#74839A", "#A0ABBA", "#BCC4CE"), "#D8DEE6", 8),
    "EA0004": air(9, ("#0E1426", "#222C4C", "#3E4A70", "#565E80"), "#69739A", 7),
    "EA0005": air(10, ("#1C2450", "#4A4A88", "#C47E82", "#F8BC7C"), "#FFDDB8", 3),
}


def backdrop(washes, behind, front):
    """A wash is a small gradient stretched over the view. A layer is a tile with the number of times it passes a loop."""
    rig = Rig(scale=1.25)
    for index, (wash, bottom, _) in enumerate(washes):
        rig.part(f"wash{index}", "root", (0, bottom), place(wash, 0, bottom))
    layers = [*behind, front]
    for index, (tile, _) in enumerate(layers):
        rig.bone(f"run{index}").bone(f"wrap{index}", f"run{index}")
        for copy in range(4):
            rig.part(f"tile{index}_{copy}", f"wrap{index}", (0, 0), tile)
    for side, way in (("P", -1), ("E", 1)):
        for depth in (0, 1):
            clip_ = rig.animation(f"animation{side}{depth}", LOOP_SECONDS)
            for index, (_, _, stretch) in enumerate(washes):
                clip_.key(f"wash{index}", scale_x=140, scale_y=stretch, alpha=depth)
            for index, (_, passes) in enumerate(layers):
                clip_.key(f"run{index}", "linear", x=[0, way * TILE * passes])
                clip_.key(f"wrap{index}", "step", x=[-way * TILE * lap for lap in range(passes + 1)])
                for copy in range(4):
                    clip_.key(f"tile{index}_{copy}", x=TILE * (copy - 2 - way / 2), alpha=int((index < len(behind)) == bool(depth)))
    return rig


def thumbnail(washes, behind, _front):
    stretched = "".join(place(wash, 400, bottom, (60, stretch)) for wash, bottom, stretch in washes)
    return framed(stretched + "".join(tile for tile, _ in behind), (0, -400, 800, 430), 108, 2)


for terrain, scene in SCENES.items():
    builtin.skeleton(f"Battle/BackGround/SpineBG/{terrain}/{terrain}_SkeletonData", backdrop(*scene))
    builtin.sprite(f"Battle/BackGround/Cube/CubeStage_{terrain}_B", thumbnail(*scene))
