"""The marks of the battlefield: ranges, rings, lines and the icons of a unit's HUD. White ones are tinted."""
import math

from content.art.draw import around, box, fill, glow, line, oval, place, polygon, ramp, star, svg
from packer import builtin

INK, WHITE, ACCENT, LINK, GOOD, BAD, MUTED = "#0C111B", "#FFFFFF", "#FFC000", "#54B1FF", "#5BD69B", "#FF5A52", "#93A1B8"


def mark(name, width, height, body, folder="Field", scale=None, **data):
    """The drawing's origin is its centre."""
    drawing = svg((-width / 2, -height / 2, width, height), body, scale)
    extra = "".join(f' data-{key.replace("_", "-")}="{value}"' for key, value in data.items())
    builtin.sprite(f"Battle/{folder}/{name}", drawing.replace("<svg", "<svg" + extra, 1))


def cut(width, height, corner):
    x, y = width / 2, height / 2
    return polygon([(corner - x, -y), (x, -y), (x, y - corner), (x - corner, y), (-x, y), (-x, corner - y)])


def cell_mark(name, emblem, opacity=0.3):
    plate = box(-68, -218, 136, 436)
    mark(name, 150, 450, fill(plate, WHITE, opacity) + line(plate, WHITE, 6) + emblem, scale=1)


def thrice(emblem):
    return "".join(place(emblem, 0, y, (1, 1.6)) for y in (-145, 0, 145))


CROSSHAIR = line(oval(0, 0, 22), WHITE, 4, 0.7) + around(line("M0 -14V-32", WHITE, 4, 0.7), 4)
EYE = "M-30 0Q0 -28 30 0Q0 28 -30 0Z"

cell_mark("RangeMove", thrice(line("M-14 -16L-30 0L-14 16M14 -16L30 0L14 16", WHITE, 5, 0.7)), 0.36)
cell_mark("RangeSingle", thrice(CROSSHAIR))
cell_mark("RangeArea", thrice(fill(star(0, 0, 32, 15, 8), WHITE, 0.55)))
cell_mark("RangeWatch", thrice(line(EYE, WHITE, 4, 0.8) + fill(oval(0, 0, 8), WHITE, 0.8)))
mark("SkyCell", 150, 450, fill(box(-72, -225, 144, 450), "#24406F", 0.4)
     + ramp(box(-72, -225, 144, 450), ("#9CD2FF", 0.08), ("#9CD2FF", 0.26))
     + line(box(-70.5, -223, 141, 446), "#BFE3FF", 3, 0.7) + line("M-56 -92H56M-56 92H56", "#BFE3FF", 2, 0.22), scale=1)
mark("FrontLine", 150, 490, ramp(box(-75, -225, 72, 450), (WHITE, 0), (WHITE, 0.38), across=True)
     + fill(box(-7, -238, 7, 476), WHITE)
     + "".join(fill(polygon([(-24, y - 16), (-7, y), (-24, y + 16)]), WHITE) for y in (-228, 228)), scale=1)
mark("Band", 150, 450, fill(box(-75, -225, 150, 450), WHITE), scale=0.2, pivot="0 0.5")
mark("Sweep", 150, 450, ramp(box(-75, -225, 150, 450), (WHITE, 0), (WHITE, 0.8), across=True), scale=0.5, pivot="1 0.5")
for name, pivot in (("AttackArea", "0 0.5"), ("Frame", "0.5 0.5")):
    mark(name, 60, 60, fill(box(-27, -27, 54, 54), WHITE, 0.2) + line(box(-27, -27, 54, 54), WHITE, 6),
         border="12 12 12 12", pivot=pivot)
mark("Ripple", 200, 200, line(oval(0, 0, 90), WHITE, 5, 0.55) + line(oval(0, 0, 62), WHITE, 2.5, 0.3), scale=1)
mark("ConfirmArrow", 64, 64, "".join(
    line(f"M-20 {y}L0 {y + 18}L20 {y}", colour, width) for y in (-20, 2) for colour, width in ((INK, 14), (WHITE, 8))))
mark("Vignette", 160, 90, ramp(box(-80, -45, 64, 90), (INK, 0.75), (INK, 0), across=True)
     + ramp(box(-80, 15, 160, 30), (INK, 0), (INK, 0.7)), scale=1)

mark("Ring", 130, 130, glow(0, 0, 62, "#000000", 0.8) + line(oval(0, 0, 52), WHITE, 6, 0.95))
mark("RingGlow", 160, 160, glow(0, 0, 80, WHITE, 0.7) + line(oval(0, 0, 54), WHITE, 10))
mark("RingBrackets", 170, 170, around(line("M38 -60A71 71 0 0 1 60 -38", WHITE, 9), 4))
mark("Shell", 44, 44, glow(0, 0, 22, ACCENT, 1) + fill(oval(0, 0, 8), WHITE))
mark("Blast", 128, 128, glow(0, 0, 64, WHITE, 0.6) + fill(star(0, 0, 60, 28, 9), WHITE, 0.75)
     + place(fill(star(0, 0, 38, 20, 7), WHITE), turn=20), scale=1)
mark("Shield", 190, 190, fill(star(0, 0, 90, 78, 6), LINK, 0.14) + line(star(0, 0, 90, 78, 6), "#BFE3FF", 2.5, 0.8), scale=1)
mark("Silence", 44, 40, fill("M-20 -17H20V9H-2L-12 19V9H-20Z", "#5B3A96") + line("M-8 -11L8 3M8 -11L-8 3", WHITE, 4))

STROKE = ramp(box(-64, -8, 128, 16), (BAD, 0), BAD, "#FFE9D6", BAD, (BAD, 0))
mark("Solid", 128, 16, STROKE, "Lines", own_texture="true")
mark("Dashed", 128, 16, "".join(place(STROKE, x, 0, (0.07, 1)) for x in range(-56, 64, 16)), "Lines", own_texture="true")
mark("Spark", 128, 16, glow(0, 0, 40, WHITE, 1, 8), "Lines", own_texture="true")


def token(colour, emblem):
    return fill(oval(0, 0, 15), INK) + fill(oval(0, 0, 13), colour) + emblem


mark("Plate", 34, 28, fill(cut(34, 28, 8), INK) + fill(cut(30, 24, 7), WHITE))
mark("OrderLamp", 30, 30, token(ACCENT, line("M0 -7V1", INK, 4.5) + fill(oval(0, 7, 2.5), INK)))
mark("OrderGiven", 30, 30, token(GOOD, line("M-7 0L-2 5L7 -5", INK, 4)))
mark("Doubt", 30, 30, token(WHITE, line("M-5 -4A5 5 0 1 1 1 1L0 2", INK, 3.5) + fill(oval(0, 8, 2.2), INK)))
mark("Point", 16, 16, fill(star(0, 0, 8, 5.6, 4), "#7FE3FF"))
mark("PointEmpty", 16, 16, line(star(0, 0, 6.5, 4.6, 4), MUTED, 1.5))
mark("Gain", 30, 30, fill(cut(30, 30, 7), "#2374C4"))
mark("Loss", 30, 30, fill(cut(30, 30, 7), "#C8372F"))
mark("Marked", 68, 68, line(oval(0, 0, 24), BAD, 4) + around(line("M0 -16V-31", BAD, 4), 4))
mark("Watch", 72, 72, place(token(ACCENT, place(fill(EYE, INK) + fill(oval(0, 0, 8), ACCENT), scale=0.36)), scale=2.4))
for band, colour in enumerate((MUTED, ACCENT, BAD)):
    mark(f"Badge{band}", 30, 30, fill(cut(30, 30, 8), INK) + line(cut(28, 28, 7), colour))
    mark(f"Threat{band}", 20, 22, "".join(
        line(f"M-6 {8 - 6 * i}L0 {4 - 6 * i}L6 {8 - 6 * i}", each, width)
        for each, width in ((INK, 6), (colour, 3)) for i in range(band + 1)))
for level, (colour, sign) in enumerate(((GOOD, "M8 7L18 -8L28 7Z"), (ACCENT, "M8 -7H28V-2H8ZM8 2H28V7H8Z"), (BAD, "M8 -7L18 8L28 -7Z"))):
    mark(f"Melee{level + 1}", 72, 44, fill(cut(72, 44, 10), INK, 0.9) + line(cut(69, 41, 9), colour, 3) + fill(sign, colour)
         + line("M-26 11L-5 -11M-5 11L-26 -11M-27 4L-19 12M-4 4L-12 12", WHITE, 3))


def frames(name, width, height, draw, count=8, **data):
    for number in range(count):
        mark(f"{number:02}", width, height, draw(number / count), f"Effect/{name}", scale=1, **data)


def orbit(time, count, radius, height, emblem):
    angles = (2 * math.pi * (index + time) / count for index in range(count))
    return "".join(place(emblem, radius * math.cos(angle), height * math.sin(angle)) for angle in angles)


frames("Stun", 96, 44, lambda time: orbit(time, 3, 34, 9, fill(star(0, 0, 11, 5), ACCENT)))
frames("Stuck", 128, 56, lambda time: orbit(time, 10, 50, 17, line(oval(0, 0, 10, 6), "#C08CFF", 4)))
frames("Caught", 200, 200, lambda time: line(oval(0, 0, 94 - 44 * time), ACCENT, 9, 1 - time * 0.7))
frames("Beam", 200, 16, lambda time: line("M-98 0H98", ACCENT, 4, 0.8) + glow(-100 + 200 * time, 0, 40, WHITE, 1, 8), pivot="0 0.5")
