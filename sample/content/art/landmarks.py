"""What stands on the maps. Each thing stands on (x, y), lit from the left; `land` gives the colours."""
from content.art.draw import INK, box, dark, fill, glow, light, line, oval, place, polygon
from content.art.scenery import WINDOW


def _standing(body, x, y, scale, width):
    return place(fill(oval(6, 0, width, width * 0.26), INK, 0.22) + body, x, y, scale)


def pine(x, y, scale, land):
    tiers = "".join(fill(polygon([(0, top), (half, top + 30), (-half, top + 30)]), dark(land.leaf, 0.3))
                    + fill(polygon([(0, top), (1, top + 30), (-half, top + 30)]), light(land.leaf, shade))
                    for top, half, shade in ((-38, 21, 0), (-54, 17, 0.06), (-70, 12, 0.14)))
    return _standing(fill(box(-3, -10, 6, 10), "#3A2E33") + tiers, x, y, scale, 22)


def tree(x, y, scale, land):
    crown = fill(oval(-11, -28, 16), dark(land.leaf, 0.2)) + fill(oval(12, -29, 16), dark(land.leaf, 0.32))
    crown += fill(oval(-1, -42, 18), land.leaf) + fill(oval(-7, -46, 10), light(land.leaf, 0.18))
    return _standing(fill(box(-3, -18, 6, 18), "#3A2E33") + crown, x, y, scale, 24)


def rock(x, y, scale, land):
    return _standing(fill("M-24 0L-16-20L2-30L19-18L26 0Z", dark(land.stone, 0.3))
                     + fill("M-24 0L-16-20L2-30L0-12L-6 0Z", land.stone), x, y, scale, 26)


def peak(x, y, scale, land):
    return place(fill("M-90 0L-34-62L-18-52L8-104L44-50L56-56L96 0Z", dark(land.stone, 0.38))
                 + fill("M-90 0L-34-62L-18-52L8-104L2-58L14-34L-4 0Z", land.stone)
                 + fill("M8-104L26-77L15-81L6-70L-1-80L-7-74Z", "#E8EEF6"), x, y, scale)


def house(x, y, scale, land):
    wall = light(land.stone, 0.4)
    return _standing(fill(box(-30, -28, 36, 28), wall) + fill(box(6, -28, 28, 28), dark(wall, 0.35))
                     + fill("M-30-28L-12-46L6-28Z", wall) + fill("M-12-48H20L38-27H6Z", land.roof)
                     + line("M-33-26L-12-48", land.roof, 4)
                     + fill(box(-18, -22, 11, 10) + box(15, -20, 9, 9), WINDOW), x, y, scale, 42)


def shed(x, y, scale, land):
    teeth = "".join(f"M{at}-44V-64L{at + 36}-44Z" for at in (-54, -18, 18))
    return _standing(fill(box(34, -104, 10, 60), dark(land.roof, 0.3)) + fill(box(-54, -44, 108, 44), dark(land.stone, 0.2))
                     + fill(teeth, land.roof) + fill("".join(box(at, -32, 14, 12) for at in range(-44, 44, 24)), WINDOW, 0.85),
                     x, y, scale, 66)


def water_tower(x, y, scale, land):
    legs = line("M-22 0L-14-64M22 0L14-64M-21-8L17-36L-14-62M21-8L-17-36L14-62", dark(land.stone, 0.55), 3)
    return _standing(legs + fill(box(-26, -102, 52, 40, 4), land.stone) + fill(box(6, -102, 20, 40, 4), dark(land.stone))
                     + fill("M-30-101L0-120L30-101Z", land.roof), x, y, scale, 30)


def windmill(x, y, scale, land):
    sails = "".join(place(fill("M-2 0V-60H13V-16H2V0Z", "#F1E9D6"), 0, -74, turn=x % 90 + turn) for turn in range(0, 360, 90))
    return _standing(fill("M-20 0L-11-72H11L20 0Z", light(land.stone, 0.5)) + fill("M4 0L3-72H11L20 0Z", land.stone)
                     + fill("M-15-70L0-90L15-70Z", land.roof) + fill(box(-8, -16, 10, 16), INK, 0.6) + sails, x, y, scale, 28)


def lighthouse(x, y, scale, land):
    return _standing(fill("M-20 0L-11-96H11L20 0Z", "#E8EEF6") + fill("M-18-20L-16-40H16L18-20ZM-14-60L-12-78H12L14-60Z", land.roof)
                     + fill("M5 0L3-96H11L20 0Z", INK, 0.22) + glow(0, -108, 54, WINDOW) + fill(box(-8, -116, 16, 18), "#FFF3CF")
                     + fill(box(-16, -99, 32, 5) + "M-13-115L0-128L13-115Z", dark(land.roof, 0.5)), x, y, scale, 28)


def railway(outline, width, land):
    sleepers = (f'<path d="{outline}" fill="none" stroke="#40333A" stroke-width="{width}" '
                f'stroke-dasharray="{width / 5} {width / 3}"/>')
    rails = "".join(place(line(outline, light(land.stone, 0.5), width / 11), 0, side * width / 4) for side in (-1, 1))
    return line(outline, dark(land.stone, 0.25), width * 1.3, 0.8) + sleepers + rails
