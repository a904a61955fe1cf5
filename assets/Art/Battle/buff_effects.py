"""The frames and sounds with which buffs arrive, by icon key."""
import math

from content.art.draw import fade, fill, glow, line, oval, place, star, svg
from packer import builtin, cue_sheet
from packer.synth import effect

CHEVRON = "M-20 10L0 -10L20 10"
CROSS = "M-14 0H14M0 -14V14"
FLAME = "M0 -30C14 -10 20 0 16 12C12 24 -12 24 -16 12C-19 2 -10 -4 -8 -14C-4 -10 0 -16 0 -30Z"
# Where each mote starts, and how far through its life it is at first.
MOTES = ((-62, 0.0), (-24, 0.45), (18, 0.2), (60, 0.6), (-44, 0.75), (40, 0.9))


def stream(colour, mote, rises=True):
    def draw(time):
        direction = 1 if rises else -1
        motes = "".join(
            fade(place(mote, x, direction * (90 - 190 * life), (1, direction)), math.sin(math.pi * life))
            for x, life in ((x, (start + time) % 1) for x, start in MOTES))
        ring = line(oval(0, direction * (96 - 150 * time), 92, 22), colour, 7, 0.9)
        return fade(glow(0, 0, 118, colour, 0.45) + ring + motes, min(1, 2.2 * math.sin(math.pi * time)))
    return draw


def shift(colour, rises):
    return stream(colour, line(CHEVRON, colour, 14) + line(CHEVRON, "#FFFFFF", 5), rises)


BURN = stream("#FF7A2E", place(fill(FLAME, "#FF7A2E") + place(fill(FLAME, "#FFD75E"), 0, 8, 0.55), scale=1.3))
SPARKLE = fill(star(0, 0, 20, 6, 4), "#FFFFFF")
EFFECTS = {
    "Power+": shift("#FFC000", True), "Armor+": shift("#54B1FF", True), "Dodge+": shift("#5BD69B", True),
    "Hit+": shift("#7FE3FF", True), "Armor-": shift("#FF5A52", False), "Dodge-": shift("#FF5A52", False),
    "Hit-": shift("#C08CFF", False), "Stuck-": shift("#C08CFF", False), "Cleanse+": stream("#7FE3FF", SPARKLE),
    "Burn-": BURN, "Buff_onfire-": BURN, "Buff_fix+": stream("#5BD69B", line(CROSS, "#5BD69B", 14) + line(CROSS, "#FFFFFF", 6)),
    "Buff_Show": stream("#FFE08A", SPARKLE),
}

for key, draw in EFFECTS.items():
    for quality, count, scale in (("Hight", 14, 0.6), ("Low", 8, 0.3)):
        for number in range(count):
            builtin.sprite(f"Battle/Effect/{quality}/{key}/{number:02}", svg((-120, -130, 240, 260), draw((number + 0.5) / count), scale))
    cue, kind = {"+": (key[:-1] + "_U", "unlock"), "-": (key[:-1] + "_D", "cancel")}.get(key[-1], (key, "sparkle"))
    cue_sheet("SE_Battle").cue(cue, effect(kind))
cue_sheet("SE_Battle").cue("B_UI_floor", effect("confirm"))
