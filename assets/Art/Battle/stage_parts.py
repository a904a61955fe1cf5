"""The close-up stage's digits, frames, static and looping buff effects."""
import math
from random import Random

from content.art.draw import *
from packer import builtin


def lettering(text, width, size, colour):
    """Slanted, outlined type that runs from nearly white into its colour."""
    height, name = round(size * 1.15), f"type{colour[1:]}"
    shared = f'font-family="Noto Sans CJK JP" font-weight="900" font-size="{size}" text-anchor="middle" y="{size * 0.37:.0f}"'
    return svg((-width // 2, -height // 2, width, height),
               f'<linearGradient id="{name}" x2="0" y2="1"><stop offset="0.3" stop-color="{light(colour, 0.85)}"/>'
               f'<stop offset="0.75" stop-color="{colour}"/></linearGradient><g transform="skewX(-10)">'
               f'<text {shared} stroke="{INK}" stroke-width="{size / 6:.1f}" stroke-linejoin="round">{text}</text>'
               f'<text {shared} fill="url(#{name})">{text}</text></g>')


def digits(folder, size, colour, *marks):
    for index, picture in enumerate([lettering(digit, round(size * 0.84), size, colour) for digit in range(10)] + list(marks)):
        builtin.sprite(f"Battle/Digits/{folder}/{index}", picture)


WORLD_CRITICAL = lettering("会心", 150, 40, GOLD)
digits("Normal", 62, "#D8E0F0", WORLD_CRITICAL)
digits("Fix", 62, GREEN)
for kind, colour in (("HE", ORANGE), ("AP", BLUE), ("FI", RED)):
    digits(kind, 62, colour, lettering(kind, 48, 28, colour), WORLD_CRITICAL)
for folder, colour in (("white", "#D8E0F0"), ("red", RED), ("green", "#5BE0D6"), ("fix", GREEN)):
    digits(folder, 78, colour)
for index, letter in enumerate("MISS"):
    builtin.sprite(f"Battle/Digits/Letter/{index}", lettering(letter, 66, 58, MUTED))
builtin.sprite("Battle/Digits/Miss", lettering("MISS", 150, 50, MUTED))
builtin.sprite("Battle/Digits/Critical", lettering("会心", 150, 40, GOLD))


def static(seed):
    random = Random(seed)
    specks = "".join(fill(box(random.randrange(-20, 200), random.randrange(0, 200, 2), random.randint(2, 26), 2), "#9FB8E8",
                          round(random.uniform(0.05, 0.4), 2)) for _ in range(520))
    return svg((0, 0, 200, 200), fill(box(0, 0, 200, 200), "#1B2844") + specks, 1)


def board(colour):
    columns = "".join(fill(box(70 * index + 2, 4, 66, 202), colour, 0.2 + 0.08 * (index % 2)) for index in range(8))
    return svg((0, 0, 560, 210), fill(box(0, 0, 560, 210, 8), INK, 0.8) + columns + line(box(1, 1, 558, 208, 8), colour, 2, 0.8), 1)


def rays():
    random = Random(4)
    return "".join(fill(polygon([(x, y), (x + long, y - long * 0.14 - 2), (x + long, y - long * 0.14 + 2)]), "#FFFFFF", 0.9)
                   for x, y, long in ((random.uniform(-200, 600), random.uniform(110, 330), random.uniform(120, 380)) for _ in range(60)))


SQUARE, SCREEN = (-50, -50, 100, 100), (0, 0, 640, 360)
SPRITES = {
    "Divider": svg((0, 0, 24, 8), ramp(box(0, -2, 24, 12), (INK, 0), (INK, 0.9), (INK, 0), across=True) + fill(box(11, -2, 2, 12), WHITE)),
    "Shade": svg((0, 0, 8, 64), ramp(box(-2, 0, 12, 64), (INK, 0.8), (INK, 0))),
    "Wipe": svg((0, 0, 680, 144), fill("M24 0H680L656 144H0Z", GOLD) + fill("M30 0H674L650 144H6Z", INK)),
    "Streak": svg(SQUARE, ramp("M-50 0L38-3.5L50 0L38 3.5Z", ("#FFFFFF", 0), "#FFFFFF", across=True)),
    "Shield": svg((-140, -140, 280, 280), fill(oval(0, 0, 130), "#FFFFFF", 0.14) + line(oval(0, 0, 130), "#FFFFFF", 5)
                  + around(line(star(0, -84, 34, 34, 3), "#FFFFFF", 2, 0.5), 6), 1),
    "BoardSky": board(BLUE), "BoardGround": board(GREEN),
    "Area": svg((0, 0, 32, 32), fill(box(1, 1, 30, 30), "#FFFFFF", 0.35) + line(box(2, 2, 28, 28), "#FFFFFF", 3)).replace(
        "<svg", '<svg data-border="8 8 8 8"'),
    "Mark": svg(SQUARE, glow(0, 0, 50, GOLD) + line(oval(0, 0, 26), WHITE, 6) + around(line("M0-42V-16", GOLD, 7), 4)),
    "Alert": svg(SQUARE, cord("M0-36V10", "#FFFFFF", 16) + cord("M0 35v1", "#FFFFFF", 16)),
    "CutInBand": svg(SCREEN, ramp("M0 110L640 20V250L0 340Z", (INK, 0.95), ("#1E2F58", 0.92), (INK, 0.95))),
    "CutInEdges": svg(SCREEN, fill("M0 104L640 14V20L0 110ZM0 340L640 250V256L0 346Z", "#FFFFFF")
                      + fill("M0 96L420 37V39L0 98ZM220 322L640 263V265L220 324Z", "#FFFFFF", 0.7)),
    "CutInRays": svg(SCREEN, glow(190, 170, 260, "#FFFFFF", 0.9, 200) + rays(), 1.5),
}
for side, colour, name in (("Player", BLUE, "味方部隊"), ("Enemy", RED, "敵部隊")):
    # Stands in for a side's card while none of its units acts: the side's plate, named, with no one on it.
    outline = "M14 1H479V118L466 131H1V14Z"
    SPRITES[f"EmptyCard{side}"] = svg(
        (0, 0, 480, 132), fill(outline, INK, 0.55) + line(outline, colour, 1.5, 0.45) + fill("M1 14L14 1H22L1 22Z", colour, 0.8)
        + fill(box(24, 62, 432, 2), colour, 0.25)
        + "".join(place(fill("M-10-2L0-10L10-2V4L0-4L-10 4Z", colour, 0.2), 420, y, 2.4) for y in (70, 96))
        + f'<text x="28" y="52" font-family="Noto Sans CJK JP" font-weight="700" font-size="26" fill="{colour}" '
          f'fill-opacity="0.75">{name}</text>', 1)
    SPRITES[f"Frame{side}"] = svg(SQUARE, line(oval(0, 0, 46), colour, 7))
    SPRITES[f"Select{side}"] = svg(SQUARE, glow(0, 0, 50, colour, 1) + line(oval(0, 0, 39), WHITE, 3))
for frame in range(3):
    SPRITES[f"Static{frame}"] = static(frame)
for name, picture in SPRITES.items():
    builtin.sprite(f"Battle/Stage/{name}", picture)


def drifting(shape, colour, rise, phase):
    """Shapes that drift up or down past a figure, and meet themselves again when `phase` reaches 1."""
    marks = ((x, (phase + start) % 1) for x, start in ((-62, 0), (-28, 0.55), (8, 0.25), (40, 0.8), (66, 0.4)))
    return svg((-90, -110, 180, 220), "".join(fade(place(fill(shape, colour) + line(shape, light(colour, 0.6), 2), x, rise * (80 - 160 * along)),
                                                   round(math.sin(math.pi * along), 2)) for x, along in marks), 0.75)


FLAME, UP, DOWN = "M0-22Q4-8 12 0Q16 16 0 18Q-16 16-11 0Q-3-6 0-22Z", "M0-14L13 2H5V14H-5V2H-13Z", "M0 14L13-2H5V-14H-5V-2H-13Z"
LOOPS = {"Burn-": (FLAME, ORANGE, 1), "Power+": (UP, RED, 1), "Armor-": (DOWN, PURPLE, -1), "Stuck-": (star(0, 0, 15, 6, 4), GOLD, -1)}
for icon, look in LOOPS.items():
    for quality, count in (("Hight", 16), ("Low", 8)):
        for frame in range(count):
            builtin.sprite(f"Battle/Effect/{quality}/Loop_{icon}/{frame:02}", drifting(*look, frame / count))
