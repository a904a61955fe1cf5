"""One-colour signs, about 48 across, round the origin. The interface's own icons are borrowed where one fits."""
from functools import cache

from content.art.draw import *
from packer.atlas import Drawing
from packer.project import ROOT

W = "#fff"
_SHELL = "M0-23Q8-14 7-4V13H-7V-4Q-8-14 0-23ZM-8 16H8V21H-8Z"
_BOMB = "M0 23C-14 16-13-4-4-11L-10-17V-23L0-19L10-23V-17L4-11C13-4 14 16 0 23Z"
_HULL = "M-22 6H22L19 15L14 19H-14L-19 15Z" + "".join(oval(x, 12, 3) for x in (-12, -4, 4, 12))
_CLOUD = "M-13 13C-27 13-27-5-14-5C-12-21 10-21 12-7C28-9 28 13 14 13Z"

OWN = {
    "fighter": both(fill("M0-23L4-12V-6L21 7V12L4 7L3 15L9 20V23L0 21Z", W)),
    "attacker": both(fill("M0-20L4-15V-7L23-4V3L4 6L2 15L10 17V21H0ZM10-15h3v9h-3ZM16-13h3v8h-3Z", W)),
    "bomber": both(fill("M0-22Q6-20 5-9L24-4V3L5 4L4 14L14 15V22H0ZM9-15h5V8H9Z", W)),
    "tank": fill(_HULL + "M-13 4L-10-8H6L9-5H24V-1H10V4Z", W),
    "destroyer": fill(_HULL + "M-21 4L-18-10H-4L4-6H25V-3H9L18 4Z", W),
    "flak": fill(_HULL + "M-14 4V-5H9V4Z", W) + line("M-7-5L3-22M2-5L12-22", W, 3.5),
    "artillery": fill(_HULL + "M-20 4V-9H-3L4 4Z", W) + line("M-4-3L16-17", W, 7),
    "shell": place(fill(_SHELL, W), turn=45),
    "bullets": "".join(place(fill(_SHELL, W), x, 0, (0.72, 0.9)) for x in (-15, 0, 15)),
    "burst": fill(star(0, 0, 25, 12, 9) + star(0, 0, 10, 5, 9), W),
    "rocket": place(fill("M0-26Q9-16 7 6L13 16H-13L-7 6Q-9-16 0-26ZM-4 19H4L0 29Z" + oval(0, -8, 3), W), turn=45),
    "bomb": fill(_BOMB, W),
    "barrage": "".join(place(fill(_BOMB, W), x, y, 0.58) for x, y in ((-16, -8), (0, 9), (16, -8))),
    "pierce": line("M-21 0H12", W, 5) + fill("M8-10L25 0L8 10ZM-6-23H2V-6H-6ZM-6 6H2V23H-6Z", W),
    "fire": fill("M0-24C4-12 18-6 17 8C16 28-18 28-17 7C-17 0-12-5-9-10L-5-3Q1-12 0-24ZM0 4C-11 14-5 20 0 20C6 20 10 13 0 4Z", W),
    "speed": fill("M-22-17H-10L4 0L-10 17H-22L-8 0ZM-2-17H10L24 0L10 17H-2L12 0Z", W),
    "chain": place(line(box(-23, -8, 26, 16, 8) + box(-3, -8, 26, 16, 8), W, 4.5), turn=-45),
    "peak": fill("M-24 18L-6-18L4 0L10-8L24 18Z", W),
    "tree": fill("M0-24L13-6H7L19 12H3V22H-3V12H-19L-7-6H-13Z", W),
    "waves": line("".join(f"M-20 {y}q5-6 10 0t10 0t10 0t10 0" for y in (-12, 0, 12)), W, 4),
    "sun": fill(oval(0, 0, 11), W) + around(line("M0-16v-6", W, 4), 8),
    "cloud": fill(_CLOUD, W),
    "mist": line("M-20-14H10M-10-5H21M-21 5H14M-8 14H19", W, 4.5),
    "wind": line("M-22-6H6a7 7 0 1 0-7-8M-22 3H15a6 6 0 1 0-5-9M-16 12H4a5 5 0 1 1-5 6", W, 4),
    "sunset": fill("M-14 6A14 14 0 0 1 14 6Z", W) + line("M-22 11H22M-12 19H12M0-14v-6M-15-8l-4-4M15-8l4-4", W, 3.5),
    "leaf": fill("M0-24L6-11L14-15L12-3L23-3L14 10L2 12V23H-2V12L-14 10L-23-3L-12-3L-14-15L-6-11Z", W),
    "beacon": fill("M-6-8H6L10 22H-10ZM-6-11V-18L0-24L6-18V-11ZM9-15L24-21V-7ZM-9-15L-24-21V-7Z", W),
}


@cache
def _interface_icons():
    return Drawing.symbols((ROOT / "assets" / "Art" / "Icons.svg").read_text(encoding="utf-8"), "Icons.svg")


def glyph(name, colour=W):
    body = OWN.get(name) or place(_interface_icons()[name].body, -24, -24)
    return body.replace(f'"{W}"', f'"{colour}"')


def raised(name, colour=W):
    return fade(place(glyph(name, INK), 1, 2), 0.55) + glyph(name, colour)


# By unit class, from 1.
CLASS_GLYPHS = dict(enumerate(("fighter", "attacker", "bomber", "tank", "destroyer", "flak", "artillery"), 1))
