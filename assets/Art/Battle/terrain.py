"""What stands on a ground cell, and the badge of each terrain and weather."""
import random

from content.art.draw import around, box, dark, fill, light, line, oval, place, polygon, ramp, svg
from packer import builtin

WHITE = "#EEF2F8"
CLOUD = "M-13 8A7 7 0 0 1 -11 -6A10 10 0 0 1 8 -5A7 7 0 0 1 12 8Z"


def scatter(seed, count, draw):
    dice = random.Random(seed)
    return "".join(place(draw(dice), dice.uniform(-56, 56), -205 + 410 * (index + dice.random()) / count) for index in range(count))


def tuft(colour):
    return lambda dice: line("M-6 0L-8 -12M0 0V-18M6 0L8 -12", colour, 2.5, dice.uniform(0.4, 0.9))


def blot(colour, radius):
    return lambda dice: fill(oval(0, 0, radius * dice.uniform(0.6, 1), radius * dice.uniform(0.6, 1)), colour, 0.7)


def fir(x, size):
    return place(fill(box(-3, -12, 6, 12), "#3B2F28") + "".join(
        fill(polygon([(-w, y), (0, y - 30), (w, y)]), "#2C6A4C") + fill(polygon([(0, y), (0, y - 30), (w, y)]), "#1F4F3B")
        for w, y in ((20, -9), (16, -24), (11, -38))), x, 0, size)


def ruin(x, width, height):
    wall = polygon([(0, 0), (0, -height), (width * 0.5, -height), (width * 0.7, 12 - height), (width, 16 - height), (width, 0)])
    windows = "".join(fill(box(wx, wy, 6, 8), "#2A3346") for wx in range(5, width - 7, 12) for wy in range(-14, 16 - height, -14))
    return place(ramp(wall, "#8E99AE", "#5C6A84") + windows, x)


def rock(x, size):
    return place(fill("M-26 0L-16 -26L2 -38L20 -20L27 0Z", "#A8926C") + fill("M2 -38L20 -20L27 0H4L8 -18Z", "#7C6A4E"), x, 0, size)


def reeds(x):
    return place(line("M-6 0L-10 -26M0 0V-34M6 0L11 -24", "#8C8A52", 2.5) + line("M0 -26V-36", "#5A3F2A", 5), x)


# Colour, what lies on the cell, what stands at its far edge, and the badge's emblem.
TERRAINS = {
    "EG0001": ("#587C58", scatter(1, 8, blot("#618760", 26)) + scatter(2, 12, tuft("#9BC487")),
               fill(oval(-40, -5, 17, 10), "#4C7A4E") + fill(oval(44, -4, 12, 8), "#4C7A4E"),
               line("M-14 9H14M-7 9L-10 -2M0 9V-8M7 9L10 -2", WHITE, 3)),
    "EG0002": ("#345C48", scatter(3, 14, blot("#294B3C", 22)) + scatter(4, 8, tuft("#5E9670")),
               fir(-18, 1.15) + fir(22, 1) + fir(-50, 0.9) + fir(52, 0.8),
               fill("M0 -15L9 -3H5L13 9H2V15H-2V9H-13L-5 -3H-9Z", WHITE)),
    "EG0003": ("#5C667A", fill(box(-26, -225, 52, 450), "#454E61") + line("".join(f"M0 {y}v30" for y in range(-205, 200, 62)), "#C9D1DE", 3, 0.6)
               + scatter(5, 10, lambda dice: place(fill(box(-6, -5, 12, 10), "#7D889D"), turn=dice.uniform(0, 90))),
               ruin(-68, 42, 64) + ruin(28, 38, 48),
               fill("M-14 13V-4H-6V-14H6V1H14V13Z", WHITE)),
    "EG0004": ("#64523F", scatter(6, 9, blot("#514131", 26)) + scatter(7, 6, blot("#5F7482", 17)),
               reeds(-50) + reeds(-28) + reeds(48),
               line("M-14 -5Q-7 -11 0 -5T14 -5M-14 7Q-7 1 0 7T14 7", WHITE, 3.5)),
    "EG0005": ("#8A7C58", "".join(line(box(-w, -h, 2 * w, 2 * h, w * 0.7), "#AB9C72", 3, 0.8) for w, h in ((58, 200), (38, 150), (18, 90))),
               rock(-34, 1.2) + rock(40, 0.8),
               fill("M-16 12L-4 -13L4 2L8 -4L16 12Z", WHITE)),
}
WEATHERS = {
    "EA0001": ("#2F7FC8", fill(oval(0, 0, 7), WHITE) + around(line("M0 -11V-15", WHITE, 2.5), 8)),
    "EA0002": ("#56688A", fill(CLOUD, WHITE)),
    "EA0003": ("#6C7A8C", line("M-13 -9H9M-9 0H14M-14 9H10", WHITE, 3.5)),
    "EA0004": ("#3C4478", line("M-14 -4H6A5 5 0 1 0 1 -9M-14 4H9A5 5 0 1 1 4 9", WHITE, 3)),
    "EA0005": ("#B8653C", fill("M-10 4A10 10 0 0 1 10 4Z", WHITE) + line("M-15 9H15M0 -11V-15M-11 -6L-14 -9M11 -6L14 -9", WHITE, 2.5)),
}


def badge(skin, colour, emblem):
    plate = polygon([(-13, -21), (21, -21), (21, 13), (13, 21), (-21, 21), (-21, -13)])
    body = ramp(plate, colour, dark(colour, 0.45)) + line(plate, "#0C111B", 4) + line(plate, light(colour, 0.5), 1.5) + place(emblem, scale=0.9)
    builtin.sprite(f"Battle/BackGround/Cube/CubeStage_{skin}_A", svg((-25, -25, 50, 50), body, 4))


for skin, (colour, emblem) in WEATHERS.items():
    badge(skin, colour, emblem)
for skin, (colour, litter, props, emblem) in TERRAINS.items():
    badge(skin, colour, emblem)
    path = f"Battle/BackGround/CubeStage/{skin}"
    top = ramp(box(-72, -225, 144, 450), dark(colour, 0.2), colour) + litter + line(box(-71, -224, 142, 448), light(colour, 0.35), 3, 0.8)
    builtin.sprite(f"{path}_Top", svg((-72, -225, 144, 450), top, 1.5))
    builtin.sprite(f"{path}_Props", svg((-75, -84, 150, 168), props))
    builtin.template(path, f'''<Node>
  <SpriteRenderer sprite="{path}_Top" rotation="90 0 0" sorting-order="2"/>
  <SpriteRenderer sprite="{path}_Props" pos="0 0 2.18" rotation="29 0 0" sorting-order="15"/>
</Node>''')
