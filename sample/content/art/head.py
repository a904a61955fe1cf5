"""Faces, hair and headwear. The origin is the middle of the face, which is about 124 wide."""
from dataclasses import dataclass

from content.art.draw import *

SKIN, SKIN_SHADE, SKIN_LINE = "#FFE9DC", "#F0BCAE", "#A5645F"
FACE = "M-60-30C-62 0-60 22-53 39C-44 57-17 75 0 79C17 75 44 57 53 39C60 22 62 0 60-30C58-88-58-88-60-30Z"
SQUARE_FACE = "M-60-30C-62 0-60 30-52 50L-14 81H14L52 50C60 30 62 0 60-30C58-88-58-88-60-30Z"

# Notches and tips in turn, from the left temple to the right.
FRINGES = {
    "parted": [(-58, -14), (-50, 14), (-42, -32), (-27, -2), (-20, -44), (3, 14), (9, -50), (31, -4), (36, -36),
               (53, 14), (58, -14)],
    "swept": [(-58, -10), (-54, 10), (-44, -26), (-40, 0), (-22, -26), (-17, 4), (2, -26), (2, 8), (30, -56), (52, 8),
              (58, -16)],
    "blunt": [(-57, -8), (-50, -2), (-36, -5), (-33, -30), (-29, -5), (-12, -4), (-9, -38), (-4, -3), (14, -4),
              (17, -34),
              (21, -5), (37, -5), (39, -26), (43, -4), (57, -6)],
    "tousled": [(-60, -12), (-56, 16), (-44, -26), (-36, 0), (-26, -36), (-8, 10), (-6, -34), (12, 4), (20, -42),
                (39, 0),
                (43, -28), (57, 16), (60, -12)],
    "open": [(-60, -6), (-54, 22), (-48, -16), (-40, 2), (-12, -58), (-2, 8), (4, -56), (40, 0), (46, -20), (55, 22),
             (60, -6)],
}


@dataclass(frozen=True)
class Manner:
    """What sets one face and bearing apart, beyond the roster's colours."""
    fringe: str
    slant: int  # degrees; sharp eyes are positive
    lid: float  # 1 is wide open
    mouth: str
    pose: tuple  # the arms on the picture's left and right
    tilt: int = 0
    tuft: bool = False
    masculine: bool = False


MANNERS = {
    "1001": Manner("parted", 1, 0.92, "smile", ("down", "chest"), -3),
    "1007": Manner("tousled", 5, 1.0, "grin", ("hip", "wave"), 4, True),
    "1010": Manner("blunt", 4, 0.74, "flat", ("front", "front"), 2),
    "1015": Manner("swept", -3, 1.05, "open", ("wave", "out"), -5),
    "1017": Manner("parted", -6, 0.9, "smile", ("chest", "front"), 4, True),
    "1020": Manner("open", 9, 0.84, "flat", ("hip", "down")),
    "1021": Manner("swept", 5, 0.8, "smile", ("front", "front"), -4),
    "2001": Manner("tousled", 8, 0.96, "grin", ("hip", "hip"), -3, True),
    "2002": Manner("parted", 2, 1.05, "open", ("wave", "hip"), 5),
    "2003": Manner("open", -8, 0.8, "smile", ("front", "chest"), 5),
    "2005": Manner("blunt", -6, 0.86, "small", ("chest", "out"), -6),
    "2008": Manner("swept", 0, 0.98, "smile", ("down", "hip"), 3),
}

MOUTHS = {
    "smile": line("M-9 53Q0 59 9 53", "#B5595C", 2) + line("M-3 61h6", SKIN_SHADE, 2),
    "flat": line("M-6 55Q0 54 6 55", "#B5595C", 2) + line("M-2 60h4", SKIN_SHADE, 2),
    "small": cel(oval(0, 56, 4, 3.5), "#E9807F", 0, edge=1.2),
    "open": cel("M-10 51Q0 53 10 51Q8 64 0 64Q-8 64-10 51Z", "#B8434F", 0, fill(oval(0, 64, 8, 6), "#F59A98"), 1.3),
    "grin": cel("M-12 51Q0 54 13 49Q9 63 0 63Q-8 62-12 51Z", "#D9646C", 0,
                fill("M-14 48H14V54Q0 58-14 54Z", "#FFFFFF"), 1.3),
    "pained": cel("M-9 58Q0 50 9 58Q0 61-9 58Z", "#FFFFFF", 0, edge=1.5),
}


def _open_eye(look, manner, side):
    lash = dark(look.hair, 0.82)
    flick = "L23-6" if manner.masculine else "L19-19L18-13L26-12L22-8L25-1"
    white = "M-17 1C-14-12-2-16 10-13C16-11 19-6 20-1C18 10 12 16 1 16C-8 16-15 11-17 1Z"
    iris = (ramp(oval(0, 1, 12.5, 16), dark(look.eyes, 0.8), look.eyes, light(look.eyes, 0.35))
            + fill(oval(0, 11, 7.5, 4.5), light(look.eyes, 0.65), 0.8) + fill(oval(0, 0, 5, 7.5), dark(look.eyes, 0.85))
            + line(oval(0, 1, 12.5, 16), dark(look.eyes, 0.7), 1.4) + fill("M-20-18H22V-3Q2-13-20-1Z", "#2A2050", 0.28)
            + fill(oval(-5.5 * side, -4.5, 4, 3.6), "#FFFFFF") + fill(oval(6 * side, 7, 1.8), "#FFFFFF"))
    return (fill(white, "#FFFFFF") + clip(white, iris)
            + fill(f"M-20 2C-16-14-2-20 12-16{flick}L19 7C19-4 15-9 7-11C-3-13-13-9-20 2Z", lash)
            + line("M-5 17Q6 18 13 13", SKIN_LINE, 1.4) + line("M-12-19Q0-25 12-21", SKIN_LINE, 1, 0.7))


def eyes(look, manner, state="open"):
    """`state` is open, shut, glad or wink."""
    def eye(side):
        if state == "open" or state == "wink" and side < 0:
            return place(_open_eye(look, manner, side), 31, 18, (0.96, manner.lid), -manner.slant)
        lid = "M-17 4Q0 14 22 1Q4 21-17 4Z" if state == "shut" else "M-17 8Q1-14 22 8Q1-5-17 8Z"
        return place(fill(lid, dark(look.hair, 0.82)) + line(lid, dark(look.hair, 0.82), 1), 31, 18)
    return flip(eye(-1)) + eye(1)


def brows(look, slant):
    return both(place(fill("M-16 2Q0-6 19 2Q0-2-16 2Z", dark(look.hair, 0.6))
                      + line("M-16 2Q0-4 19 2", dark(look.hair, 0.6), 1.2, 0.8),
                      31, -13, turn=-slant * 1.3))


def cheeks(strength=0.4):
    return both(glow(38, 41, 19, "#FF7E88", strength, 10)) + line("M1 37l-2 4", "#D99488", 1.7)


def _fringe(manner):
    points = FRINGES[manner.fringe]
    outline = f"M-69 0C-82-62-48-101 0-101C48-101 82-62 69 0L{points[-1][0]} {points[-1][1]}"
    for (x0, y0), (x1, y1) in zip(points[::-1], points[-2::-1]):
        high, low = sorted([(x0, y0), (x1, y1)], key=lambda point: point[1])
        outline += f"Q{high[0] * 0.72 + low[0] * 0.28 + (x0 + x1) * 0.035:.1f} {high[1] * 0.35 + low[1] * 0.65:.1f} {x1} {y1}"
    return outline + "Z"


def face(manner):
    ears = both(cel("M57 8C70 0 71 24 55 36Z", SKIN, 3, edge=1.4, shade=SKIN_SHADE))
    jaw = SQUARE_FACE if manner.masculine else FACE
    return (ears + fill(jaw, SKIN) + clip(jaw, place(fill(_fringe(manner), SKIN_SHADE), 2, 7))
            + line(jaw, SKIN_LINE, 1.9))


def _lock(colour, *spine):
    strand = line(curve(*[(x + width * 0.25, y) for x, y, width in spine]), dark(colour, 0.4), 1.2, 0.7)
    shine = line(curve(*[(x - width * 0.5, y) for x, y, width in spine[:-1]]), light(colour, 0.4), 2.5, 0.55)
    return cel(taper(*spine), colour, 6, strand + shine, 1.9)


def _bow(colour):
    return (both(cel("M0 0C10-20 30-24 32-12C35 0 32 14 26 15C16 15 6 6 0 0Z", colour, 4,
                     line("M4-1L20-6", dark(colour), 2), 1.8))
            + cel(box(-6, -7, 12, 14, 4), colour, 2, edge=1.8))


def front_hair(look, manner, drop=1):
    """`drop` shortens whatever hangs, for the small figures."""
    hair = look.hair
    reach = {"long": 150, "bob": 22, "short": 4, "bun": 50}.get(look.hair_style, 44) * drop + 52
    if manner.masculine:
        reach = 30
    curl = -22 if look.hair_style in ("bob", "short") else -8
    sides = both(_lock(hair, (58, -48, 8), (67, -4, 11), (65, reach * 0.6, 10), (66 + curl, reach, 0)))
    strands = "".join(f"M{x} {y}Q{x * 0.95:.0f} {y - 26} {x * 0.45:.0f} -88" for x, y in FRINGES[manner.fringe]
                      if y < -22)
    teeth = range(-56, 57, 8)
    ring = ([(x, -68 + x * x / 190 - (5 if x % 24 == 0 else 0)) for x in teeth]
            + [(x, -63 + x * x / 190 + (9 if x % 16 else 0)) for x in reversed(teeth)])
    inside = (ramp(box(-80, -104, 160, 124), (dark(hair, 0.35), 0.55), (hair, 0), (light(hair, 0.3), 0.6))
              + fill(polygon(ring), light(hair, 0.62), 0.75) + line(strands, dark(hair, 0.45), 1.3, 0.75))
    tuft = _lock(hair, (2, -96, 2), (0, -118, 5), (18, -130, 4), (38, -120, 0)) if manner.tuft else ""
    braid = ""
    if look.hair_style == "braid":
        links = [(-62 - step * 1.2 + (5 if step % 2 else -5), 54 + step * 17) for step in range(round(11 * drop))]
        x, y = links[-1]
        braid = (_lock(hair, (x, y, 6), (x - 2, y + 36, 14), (x + 8, y + 74, 0))
                 + "".join(place(cel(oval(0, 0, 12, 19), hair, 4, line("M-4-10V6", light(hair), 2), 1.7), *link,
                                 turn=-28 if step % 2 else 28)
                           for step, link in reversed(list(enumerate(links))))
                 + place(_bow(look.accent), x, y + 16, 0.6))
    return braid + sides + tuft + cel(_fringe(manner), hair, 6, inside, 2)


def back_hair(look, drop=1):
    hair, style, under = look.hair, look.hair_style, dark(look.hair, 0.34)

    def hanging(colour, *spine):
        return _lock(colour, *[(x, y if y < 40 else 40 + (y - 40) * drop, width) for x, y, width in spine])

    nape = cel("M-70-30C-70-110 70-110 70-30C74 20 60 56 34 74H-34C-60 56-74 20-70-30Z", under)
    if style == "long":
        return (hanging(under, (0, -60, 50), (0, 60, 74), (0, 260, 92), (0, 400, 70))
                + both(hanging(dark(hair, 0.15), (44, -50, 20), (62, 80, 26), (86, 280, 30), (76, 450, 0))
                       + hanging(hair, (54, -60, 6), (76, 50, 14), (108, 230, 18), (134, 330, 10), (128, 410, 0))))
    if style == "bob":
        return (cel("M-68-40C-60-110 60-110 68-40C92 20 88 70 54 88H-54C-88 70-92 20-68-40Z", under)
                + both(_lock(hair, (52, -62, 5), (76, -4, 14), (78, 50, 15), (52, 92, 0))))
    if style == "short":
        return nape + both(_lock(dark(hair, 0.15), (56, 0, 12), (56, 48, 12), (68, 76, 0))
                           + _lock(hair, (52, -56, 4), (72, 0, 12), (88, 42, 0))
                           + _lock(hair, (44, -70, 4), (72, -36, 10), (90, -14, 0)))
    if style == "ponytail":
        return (hanging(under, (44, -80, 10), (88, -40, 22), (88, 110, 26), (104, 270, 0))
                + hanging(hair, (36, -84, 10), (78, -98, 20), (112, -30, 26), (116, 110, 24), (146, 220, 12),
                          (136, 310, 0))
                + nape + place(cel(box(-8, -18, 16, 36, 6), look.accent, 3), 54, -88, turn=-35))
    if style == "twintails":
        return both(hanging(under, (62, -60, 8), (88, 10, 18), (88, 150, 20), (104, 270, 0))
                    + hanging(hair, (54, -68, 8), (88, -66, 17), (110, 10, 23), (112, 130, 20), (138, 230, 11),
                              (128, 310, 0))) + nape
    if style == "bun":
        return (cel(oval(0, -104, 38, 30), hair, 8,
                    line("M-28-104Q-10-134 24-118M-16-100Q2-122 32-106", light(hair), 2)) + nape)
    return nape


def headwear(look):
    accent, cloth = look.accent, look.uniform
    badge = metal(star(0, 0, 13, 5.5, 4), GOLD, 2, edge=1.4)
    flower = (around(cel("M0 0C-9-8-6-17 0-18C6-17 9-8 0 0Z", light(accent, 0.4), 2, edge=1.2), 5)
              + fill(oval(0, 0, 3.5), GOLD))
    return {
        "beret": lambda: place(cel("M-62 16C-104 0-70-44 0-44C62-44 92-8 62 16Q0-8-62 16Z", cloth, 10,
                                   line("M-62 13Q0-11 62 13", accent, 6))
                               + place(badge, 44, -12), -6, -78, turn=-9),
        "cap": lambda: (cel("M-64-62L-84-100Q0-146 84-100L64-62Z", cloth, 10, line("M-82-97Q0-126 82-97", accent, 2.5))
                        + cel("M-66-76Q0-96 66-76V-56H-66Z", accent, 4)
                        + metal("M-70-58Q0-80 70-58Q40-36 0-36Q-40-36-70-58Z", "#232838")
                        + cord("M-56-62Q0-76 56-62", GOLD, 2.5) + place(badge, 0, -100, 1.2)),
        "goggles": lambda: (cord("M-70-48Q0-92 70-48", "#5A4030", 11)
                            + both(place(metal(box(-25, -17, 50, 34, 13), STEEL, 3)
                                         + ramp(box(-19, -11, 38, 22, 9), dark(accent, 0.5), light(accent))
                                         + line("M-10 5L0-6M0 6L5 0", "#FFFFFF", 2.5, 0.8), 29, -76, turn=11))),
        "ribbon": lambda: both(place(_bow(accent), 62, -76, 0.85, 42)),
        "glasses": lambda: both(fill(box(9, 2, 46, 36, 15), "#FFFFFF", 0.14)
                                + line(box(9, 2, 46, 36, 15) + "M55 14l8-3M9 16Q4 12 0 13", "#8A5A2B", 2.2)),
        "headset": lambda: (cord("M-72-10C-84-124 84-124 72-10", IRON, 7) + cord("M-70 28Q-62 60-26 62", IRON, 2)
                            + cel(oval(-24, 62, 6, 4), accent, 1, edge=1.4)
                            + both(metal(box(62, -16, 22, 50, 10), IRON, 3, fill(box(74, -4, 6, 26, 3), accent)))
                            + cord("M80-10L92-66", STEEL, 2)),
        "hairpin": lambda: cord("M60-40v34M68-44v48", accent, 1.5) + dots([(60, -4), (68, 6)], 4, GOLD)
        + place(flower, 58, -52) + place(flower, 42, -70, 0.6),
        "": lambda: cord("M40-46L62-34M43-37L64-25", accent, 2.6),
    }[look.accessory]()


def head(look, manner, eye_state="open", mouth=None, drop=1, turned=0):
    """All but the back hair. `turned` slides the features sideways, for a three-quarter view."""
    slant = -10 if mouth == "pained" else manner.slant
    features = cheeks(0 if manner.masculine else 0.4) + eyes(look, manner, eye_state) + MOUTHS[mouth or manner.mouth]
    return (face(manner) + place(features, turned, 0, (1 - turned / 130, 1)) + front_hair(look, manner, drop)
            + fade(place(brows(look, slant), turned), 0.7) + headwear(look))
