"""Objects for item icons, each drawn round the origin within about 100 by 100."""
from content.art.draw import *

WOOD, PAPER, BRASS = "#A9744A", "#F4EBD3", "#E0A93B"


def shine(x, y, size=9):
    return fill(star(x, y, size, size * 0.22, 4), "#FFFFFF")


def fuel():
    drop = "M0-14C14 6 14 20 0 22C-14 20-14 6 0-14Z"
    return (metal(box(14, -48, 16, 14, 3), STEEL) + metal("M-34-28L-22-42H8L34-28V38L28 44H-28L-34 38Z", "#34B57C", 7,
            fill(box(-20, -35, 24, 7, 3), INK) + line(box(-24, -18, 48, 52, 6), dark(GREEN, 0.55), 2.5))
            + place(fill(drop, WHITE), 0, 2))


def steel():
    ingot = (metal("M-26-4H26L34 20H-34Z", "#9FB0CB", 4) + cel("M-26-4L-16-16H20L26-4Z", "#E3ECFA", 0))
    return place(ingot, -20, 18, 0.82) + place(ingot, 22, 18, 0.82) + place(ingot, 0, -12, 0.9) + shine(24, -30)


def gear(colour=GOLD):
    return (place(metal(cog(0, 0, 22, 16, 7) + oval(0, 0, 6), dark(colour, 0.25), 3), 26, 24)
            + metal(cog(-8, -8, 38, 29, 9), colour, 5, line(oval(-8, -8, 20), dark(colour, 0.4), 3))
            + cel(oval(-8, -8, 10), IRON, 2) + shine(22, -34))


def alloy():
    block = "M0-42L38-22V22L0 44L-38 22V-22Z"
    return (cel(block, "#E0803C", 0, fill("M0-42L38-22L0-2L-38-22Z", "#FFC590") + fill("M0-2L38-22V22L0 44Z", "#A8502C")
                + line("M-28-4L-10 6M-28 8L-10 18M10 6L28-4", "#FFE2C2", 3)) + shine(-20, -30))


def coin(colour=GOLD, mark=None):
    return (cel(oval(3, 3, 38), dark(colour, 0.4), 0)
            + metal(oval(-1, -1, 38), colour, 5, line(oval(-1, -1, 28), dark(colour, 0.35), 2.5))
            + metal(mark or star(-1, -1, 22, 8, 4), light(colour, 0.55), 3, edge=1.6) + shine(26, -28))


def gem(colour=BLUE):
    facets = (fill("M-22-34L-14-10H-42Z", light(colour, 0.55)) + fill("M0-34L14-10H-14Z", light(colour, 0.75))
              + fill("M22-34L42-10H14Z", light(colour, 0.2))
              + fill("M-14-10H14L0 44Z", light(colour, 0.25)) + fill("M14-10H42L0 44Z", dark(colour, 0.35)))
    return glow(0, 0, 52, colour, 0.5) + cel("M-22-34H22L42-10L0 44L-42-10Z", colour, 0, facets) + shine(-24, -28, 12)


def heart(colour="#FF7A9C"):
    return metal("M0 38C-70-8-30-56 0-20C30-56 70-8 0 38Z", colour, 8) + shine(-20, -16)


def plates(colour):
    sheet = metal("M-32-34H22L34-22V34H-32Z", colour, 5,
                  dots([(-22, -24), (-22, 24), (24, 24), (18, -22)], 3.5, dark(colour, 0.6))
                  + line("M-16 10L10-16M-4 12L14-6", light(colour, 0.6), 4))
    return place(sheet, 7, 6, turn=8) + place(sheet, -5, -4, turn=-8)


def lens(colour):
    return (metal(cog(0, 0, 42, 38, 16), colour) + ramp(oval(0, 0, 29), "#14306B", "#6FE3FF")
            + line(oval(0, 0, 29), INK, 3)
            + line("M0-26v16M0 26V10M-26 0h16M26 0H10" + oval(0, 0, 15), WHITE, 1.8) + shine(-15, -15))


def coil(colour):
    return (cord("M20 14Q46 20 38 42", colour, 4) + "".join(metal(box(-28, y, 56, 11, 5), colour, 2, edge=1.6)
                                                            for y in range(-28, 22, 10))
            + "".join(metal(box(-36, y, 72, 12, 4), IRON, 3) for y in (-40, 26)))


def ticket(colour, emblem):
    return place(metal("M-46-27H46V-8A8 8 0 0 0 46 8V27H-46V8A8 8 0 0 0-46-8Z", colour, 4,
                       fill(box(-32, -20, 48, 40, 4), dark(colour, 0.45))
                       + line("M25-22v6m0 6v6m0 6v6m0 6v6", dark(colour, 0.5), 2.5)
                       + place(emblem, -8, 0, 0.68)), turn=-16)


def crate(colour, content):
    return (metal("M-42-20H42V38H-42Z", colour, 6, fill(box(-42, -20, 10, 60) + box(32, -20, 10, 60), IRON))
            + metal("M-36-38H36L46-24V-14H-46V-24Z", light(colour, 0.2), 3) + fill(oval(0, 12, 22), INK, 0.55)
            + place(content, 0, 12, 0.42))


def book(colour, emblem):
    return place(cel(box(-28, -34, 62, 76, 4), PAPER, 3, line("M-24 38H32", MUTED, 1.5))
                 + metal(box(-34, -42, 62, 76, 4), colour, 5, fill(box(-34, -42, 11, 76), dark(colour, 0.45))
                         + line(box(-17, -34, 38, 60), GOLD, 1.6)
                         + place(emblem, 2, -4, 0.6)) + cel("M6 34v14l6-5l6 5V34Z", RED, 0, edge=1.4), turn=8)


def sheet(colour, emblem, ink=MUTED):
    return place(cel("M-32-42H16L32-26V42H-32Z", colour, 4, line("M-22 20H8M-22 30H0", ink, 3)
                     + place(emblem, -2, -10, 0.8))
                 + cel("M16-42V-26H32Z", dark(colour, 0.15), 0, edge=1.6), turn=-7) + metal(cog(24, 28, 14, 11, 10),
                                                                                            RED, 3, edge=1.6)


def blueprint():
    grid = "".join(f"M{at}-34v68M-44 {at}h88" for at in range(-36, 44, 12))
    return place(cel(box(-40, -32, 78, 64), "#2F6FD0", 3, line(grid, WHITE, 1, 0.25)
                     + line(cog(-6, 0, 22, 16) + oval(-6, 0, 7), WHITE, 2.2))
                 + metal(box(28, -37, 17, 74, 7), "#9CC6FF", 4), turn=-10)


def medal(colour, ribbon):
    return (cel("M-24-46H24V-22L0-4L-24-22Z", ribbon, 4, fill(box(-6, -46, 12, 44), WHITE))
            + metal(star(0, 16, 33, 21, 8), colour, 4)
            + metal(oval(0, 16, 13), light(colour, 0.45), 3, edge=1.6))


def flask(colour):
    return (cel("M-11-36H11V-14L36 28Q40 42 26 42H-26Q-40 42-36 28L-11-14Z", "#CFE6F5", 4,
                ramp(box(-40, 4, 80, 40), light(colour), dark(colour, 0.2))
                + dots([(-8, 26), (10, 16), (14, 32)], 3.5, WHITE)) + metal(box(-15, -46, 30, 13, 3), WOOD, 3))


def lantern():
    return (glow(0, 4, 54, ORANGE) + cord("M-12-34Q0-58 12-34", BRASS, 3) + cel(oval(0, 2, 32, 34), "#FF8347", 5,
            glow(0, 4, 30, "#FFF3B0", 1) + line("M-32-12H32M-34 2H34M-32 16H32", RED, 1.5))
            + "".join(metal(box(-17, y, 34, 10, 3), IRON, 2) for y in (-38, 32)))


def whistle():
    return place(metal("M-46-20H10A26 26 0 1 1-14-2H-46Z", BRASS, 5, fill(box(-12, -20, 12, 8), INK))
                 + cel(oval(12, 6, 10), dark(BRASS), 2), turn=-18)


def chip(colour, emblem):
    pins = around(line("".join(f"M{x}-44v12" for x in (-18, -6, 6, 18)), BRASS, 6), 4)
    return (pins + metal("M-28-36H36V28L28 36H-36V-28Z", IRON, 4)
            + metal(box(-27, -27, 54, 54, 6), dark(colour, 0.3), 4, glow(0, 0, 36, colour)) + place(emblem, scale=0.82))


def shard(colour, inside=""):
    outline = "M-8-48L34-30L44 14L8 48L-38 28L-42-18Z"
    return (cel(outline, dark(colour, 0.3), 0,
                inside + fill("M-8-48L-42-18L-38 28L-30-14ZM44 14L8 48L-38 28L6 38Z", light(colour, 0.6), 0.75))
            + line(outline, light(colour, 0.5), 2.5) + shine(32, -30, 12))


def present(colour):
    return (metal(box(-34, -10, 68, 50, 3), colour, 6) + metal(box(-40, -22, 80, 18, 3), light(colour, 0.2), 3)
            + cel(box(-7, -22, 14, 62), GOLD, 2, edge=1.6)
            + both(cel("M0-22C10-52 44-40 24-24Z", GOLD, 3)))


def biscuits():
    one = cel(cog(0, 0, 28, 25, 12), "#E5B06A", 5,
              dots([(-10, -8), (9, -11), (0, 4), (13, 9), (-11, 12)], 3.6, "#6E4026"))
    return place(one, 15, -13) + place(one, -13, 13, turn=40)


def bloom(colour="#FF9CC0"):
    return around(cel(oval(0, -14, 8, 12), colour, 2, edge=1.4), 5) + fill(oval(0, 0, 6), GOLD)


def bookmark():
    return place(cel("M-19-36L0-46L19-36V46H-19Z", PAPER, 3, line("M0 0Q6 20-2 38M2 24l10-8", "#4E9A62", 3)
                     + place(bloom(), 0, -4, 0.66)) + cord("M0-38Q16-56 26-40", RED, 3), turn=24)


def tea():
    return (cel(oval(0, 32, 42, 9), WHITE, 2) + cord("M28 0C52-4 48 22 22 20", WHITE, 5)
            + cel("M-32-8H32Q32 32 0 32Q-32 32-32-8Z", WHITE, 6, line("M-32 6H32", BLUE, 5))
            + cel(oval(0, -8, 32, 7), "#C2622F", 0) + line("M-10-20q-8-8 0-14t0-12M10-20q-8-8 0-14", WHITE, 3, 0.7))


def chime():
    return (cord("M0-48V14", RED, 1.5)
            + cel("M-26 0C-38-48 38-48 26 0Z", "#A8E4FF", 5, dots([(-10, -12), (10, -18), (14, -6)], 4, RED))
            + place(cel(box(-9, 0, 18, 36), PAPER, 2), 0, 12, turn=-14) + shine(-14, -26))


def music_box():
    return (metal("M-34 0L-28-38H28L34 0Z", STEEL, 3, fill("M-24-6L-21-31H21L24-6Z", "#7A2A4C"))
            + metal(box(-38, 0, 76, 36, 4), "#D5DEEC", 5, fill(star(0, 18, 11, 4, 4), BLUE))
            + cord("M38 18h8v-12", BRASS, 3) + line("M-4-12V-28l12-2v14", GOLD, 2.5)
            + dots([(-7, -12), (5, -15)], 4, GOLD))


def picture():
    view = (ramp(box(-40, -30, 80, 60), "#33427A", "#F0A070") + fill(oval(14, 10, 11), "#FFE9B0")
            + fill("M-40 30V4h12V-8h12v20h14v6h20V6h12v8h10V30Z", PANEL))
    return metal(box(-46, -36, 92, 72, 4), BRASS) + clip(box(-38, -28, 76, 56), view)


def _wood(outline):
    return metal(outline, WOOD, 3, edge=2)


FURNITURE = {
    "ベッド": lambda: _wood(box(-46, -26, 10, 60, 3)) + cel(box(-36, -12, 26, 14, 6), WHITE, 2)
    + cel(box(-36, 0, 76, 22, 5), BLUE, 4, fill(box(-36, 0, 22, 24), WHITE)) + _wood(box(36, -4, 10, 38, 3)),
    "机": lambda: _wood(box(-38, -8, 8, 46)) + _wood(box(8, -8, 32, 46))
    + line("M8 14h32M20 4h8M20 26h8", dark(WOOD, 0.6), 2.5) + _wood(box(-46, -16, 92, 10, 3))
    + cel(box(-30, -26, 30, 10), RED, 2),
    "椅子": lambda: both(_wood("M12-12h9l12 54h-9Z")) + _wood(box(-22, 16, 44, 7)) + cel(oval(0, -20, 32, 14), RED, 5),
    "棚": lambda: _wood(box(-34, -44, 68, 88, 3)) + "".join(fill(box(-27, y, 54, 33), dark(WOOD, 0.7)) + "".join(
        cel(box(-26 + step * 11, y + 5 + step % 2 * 4, 10, 28 - step % 2 * 4), colour, 2, edge=1)
        for step, colour in enumerate((RED, PAPER, BLUE, GREEN))) for y in (-37, 3)),
    "ソファ": lambda: cel(box(-38, -26, 76, 44, 12), "#4E9A82", 5, line("M0-26V10", INK, 1.5))
    + cel(box(-36, 6, 72, 24, 5), "#66B59A", 4) + both(cel(box(32, -4, 15, 36, 7), "#4E9A82", 3)),
    "鉢": lambda: "".join(place(cel("M0 0Q-18-30 0-54Q18-30 0 0Z", GREEN, 4), 0, 10, turn=turn)
                         for turn in (-52, 52, -24, 24, 0)) + metal("M-22 10H22L16 44H-16Z", "#C9693F"),
    "ランプ": lambda: glow(0, -8, 52, GOLD) + cord("M0-6V36", BRASS, 6) + metal(oval(0, 38, 22, 7), BRASS, 2)
    + cel("M-16-42H16L32 0H-32Z", "#FFE9B0", 6),
    "蓄音機": lambda: metal("M20 18Q30-6 4-8L-24 2L-4-44Q10-22 26-16Q42 0 28 18Z", BRASS)
    + place(cel(oval(0, 0, 12, 28), dark(BRASS), 3), -16, -21, turn=24) + _wood(box(-32, 18, 68, 26, 3)),
}


def drive_wheel(colour):
    holes = around(fill(oval(0, -22, 7), INK, 0.8), 5)
    return (metal(cog(0, 0, 45, 37, 14), colour, 5, holes + line(oval(0, 0, 32), dark(colour, 0.4), 2))
            + metal(oval(0, 0, 10), IRON, 2))
