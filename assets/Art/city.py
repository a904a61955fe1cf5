"""The main city: its streets, doors, and every building in every state, with the state templates."""

from random import Random

from packer import builtin

INK, LIT, GOLD, BLUE, RED, GREEN, PALE = "#0C111B", "#FFD27A", "#FFC000", "#54B1FF", "#FF5A52", "#5BD69B", "#DDE3EE"
SLATE, STONE, BRICK, WOOD, COPPER = "#3A4C6B", "#A79FA6", "#9A5A52", "#8A6648", "#4F9A8E"


# Buildings stand on (0, 0), and heights count upwards.
def shape(outline, colour, opacity=1, edge=1.5):
    return (f'<path d="{outline}" fill="{colour}" opacity="{opacity}" stroke="{INK}" stroke-width="{edge}" '
            'stroke-linejoin="round"/>')


def slab(x, base, width, height, colour, opacity=1, edge=1.5):
    return shape(f"M{x - width / 2} {-base}h{width}v{-height}h{-width}Z", colour, opacity, edge)


def stroke(outline, colour, width=2, more=""):
    return f'<path d="{outline}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round" {more}/>'


def disc(x, y, radius, colour, opacity=1):
    return f'<circle cx="{x}" cy="{-y}" r="{radius}" fill="{colour}" opacity="{opacity}"/>'


def light(x, y, radius, colour=LIT):
    return disc(x, y, radius * 3.4, colour, 0.1) + disc(x, y, radius * 2, colour, 0.2) + disc(x, y, radius, colour)


def wall(x, width, height, colour, base=0, windows=True):
    random, columns = Random(x * 7 + width + height), int(width - 8) // 20
    panes = "".join(slab(x + (column - (columns - 1) / 2) * 20, base + floor, 9, 14,
                         LIT if random.random() < 0.7 else "#22304A", edge=1)
                    for column in range(columns) for floor in range(12, height - 18, 26)) if windows else ""
    return (slab(x, base, width, height, colour) + slab(x + width * 0.4, base, width * 0.2, height, "#191536", 0.3, 0)
            + slab(x - width / 2 + 3, base, 3, height, "#FFD9A0", 0.4, 0) + panes
            + slab(x, base + height - 3, width + 6, 5, SLATE))


def gable(x, base, width, height, colour, flat=0):
    return (shape(f"M{x - width / 2} {-base}L{x - flat} {-base - height}H{x + flat}L{x + width / 2} {-base}Z", colour)
            + shape(f"M{x + flat} {-base - height}L{x + width / 2} {-base}H{x + width / 5}Z", "#191536", 0.3, 0))


def arch(x, base, width, height, colour=LIT):
    half = width / 2
    return shape(f"M{x - half} {-base}v{half - height}a{half} {half} 0 0 1 {width} 0V{-base}Z", colour)


def chimney(x, height, width=14):
    smoke = "".join(disc(x + step * 7, height + 6 + step * 7, 5 + step * 2, PALE, 0.3 - step * 0.08) for step in range(3))
    return smoke + wall(x, width, height, BRICK, windows=False) + slab(x, height - 22, width, 7, PALE)


def flag(x, base, colour=GOLD):
    return stroke(f"M{x} {-base}v-26", PALE) + shape(f"M{x} {-base - 26}l22 6l-22 7Z", colour, edge=1)


def awning(x, base, width, colour):
    return "".join(shape(f"M{at} {-base - 16}h12v16a6 5 0 0 1 -12 0Z", (colour, PALE)[index % 2], edge=1)
                   for index, at in enumerate(range(x - width // 2, x + width // 2, 12)))


def crate(x, base=0):
    return slab(x, base, 20, 18, WOOD) + stroke(f"M{x - 9} {-base - 1}l18-16m0 16l-18-16", "#5A402C", 1.5)


def wheel(x, y, radius, colour):
    return (f'<circle cx="{x}" cy="{-y}" r="{radius}" fill="{colour}" stroke="{colour}" stroke-width="10" '
            f'stroke-dasharray="6.2 6.2"/>' + disc(x, y, radius * 0.4, INK))


def pillars(width, height, base=0):
    return "".join(slab(x, base, 8, height, PALE, edge=1) for x in range(-width // 2, width // 2 + 1, width // 4))


def town_hall(size):
    top = 84 + size * 18
    wings = "".join(wall(x, 56, 28 + size * 14, STONE) + gable(x, 30 + size * 14, 64, 18, COPPER, 18)
                    for x in (-78, 78)) if size > 1 else ""
    return (wings + wall(0, 40, top, STONE, windows=False) + gable(0, top + 2, 50, 28, COPPER) + flag(0, top + 28)
            + light(0, top - 18, 11, "#FFF2CC") + stroke(f"M0 {10 - top}v8h6", INK) + wall(0, 112, 62, STONE)
            + arch(0, 0, 26, 40) + gable(0, 63, 124, 20, COPPER))


def furnace(size):
    tanks = "".join(arch(x, 0, 36, 56 + index * 18, COPPER) + slab(x, 26, 36, 5, SLATE)
                    for index, x in enumerate((-88, 88, 60)[:size]))
    return ("".join(chimney(-44 + n * 30, 120 + n * 16) for n in range(size)) + tanks + stroke("M-88-40H60", STONE, 6)
            + wall(-8, 104, 64, BRICK) + gable(-8, 66, 112, 34, SLATE, 22) + light(-8, 24, 12, GREEN)
            + arch(-8, 0, 38, 44, "#9BF5C8"))


def steelworks(size):
    width = 80 + size * 40
    teeth = "".join(shape(f"M{x} -72v-26l40 26Z", SLATE) + slab(x + 2, 74, 3, 20, LIT, edge=0)
                    for x in range(-width // 2, width // 2, 40))
    return ("".join(chimney(40 - n * 40, 150 - n * 12, 18) for n in range(size)) + wall(0, width, 70, "#6F7F9C") + teeth
            + light(0, 20, 12, "#FF9440") + slab(0, 0, 52, 40, "#FF9440") + slab(0, 28, 52, 12, SLATE)
            + "".join(slab(width / 2 - 16, n * 6, 40 - n * 8, 6, PALE) for n in range(3)))


def bazaar(size):
    stalls = "".join(slab(x, 0, 56, 46, "#3B2A3F") + light(x, 32, 5) + slab(x, 0, 60, 16, WOOD)
                     + awning(x, 46, 72, colour) for x, colour in ((0, "#8E55C9"), (-74, RED), (74, COPPER))[:size])
    top = 76 + size * 18
    return (wall(0, 140, top, "#54446B") + gable(0, top + 2, 164, 26, "#33284A", 44) + crate(-84) + crate(84) + stalls
            + stroke("M-100 0V-96Q0-60 100-96V0", INK)
            + "".join(light(x, 74 + x * x / 540, 4.5, "#FF7A5A") for x in range(-80, 81, 32)))


def parts_shop(size):
    top = 52 + size * 22
    return ((chimney(84, 128) if size > 2 else "") + wheel(34, top + 14, 24, GOLD)
            + (wheel(72, top - 14, 14, STONE) + wall(70, 64, 48, BRICK) if size > 1 else "") + wall(-16, 124, top, "#B08A5E")
            + gable(-16, top + 2, 136, 30, SLATE, 16) + slab(-16, 0, 44, 36, LIT) + awning(-16, 36, 72, "#E09A1E") + crate(-92))


def library(size):
    wings = "".join(wall(x, 44, 36 + size * 14, "#8C93B5") + arch(x, 38 + size * 14, 36, 20, "#4C7FC4")
                    for x in (-86, 86)) if size > 1 else ""
    return (wings + arch(0, 80, 48 + size * 16, 34 + size * 16, "#4C7FC4") + light(0, 120 + size * 16, 4, GOLD)
            + wall(0, 128, 76, "#8C93B5") + arch(0, 0, 20, 40) + pillars(112, 72) + gable(0, 78, 144, 26, PALE))


def fence():
    return slab(0, 12, 200, 4, WOOD, edge=1) + "".join(slab(x, 0, 5, 24, WOOD, edge=1) for x in range(-100, 101, 25))


def lot(draw):
    return (f'<g opacity="0.22">{draw(1)}</g>' + fence() + slab(0, 0, 6, 40, WOOD) + slab(0, 32, 52, 40, "#172132")
            + stroke("M-11-52h22m-11-11v22", GOLD, 5) + crate(-66) + crate(72))


def scaffold(draw):
    poles = "".join(f"M{x} 0V-112l40 37l-40 37" for x in range(-80, 41, 40)) + "M80 0V-112M-88-38H88M-88-75H88M-88-112H88"
    return (f'<g opacity="0.7">{draw(1)}</g>' + stroke(poles, "#C9A56A", 3)
            + stroke("M100 0V-176M112-160H0L100-176M24-160v20", GOLD, 5) + crate(24, 122) + light(100, 180, 3, RED)
            + slab(0, 0, 200, 14, GOLD) + stroke("M-92-7H96", INK, 12, 'stroke-dasharray="4 24"'))


def padlock(y):
    return (disc(0, y, 28, INK, 0.85) + stroke(f"M-8 {-y}v-8a8 8 0 0 1 16 0v8", PALE, 4) + slab(0, y - 15, 26, 20, PALE)
            + disc(0, y - 5, 3, INK))


def shut(body):
    return ('<filter id="dim" color-interpolation-filters="sRGB"><feColorMatrix values=".2 .2 .1 0 .02 .2 .2 .1 0 .04 '
            f'.2 .2 .2 0 .1 0 0 0 1 0"/></filter><g filter="url(#dim)">{body}</g>' + padlock(60))


def house(colour, roof, top=70, width=150):
    return wall(0, width, top, colour) + gable(0, top + 2, width + 18, 32, roof, width // 4) + arch(0, 0, 26, 38)


def gate(colour):
    towers = "".join(wall(x, 48, 128, "#77809A") + gable(x, 130, 58, 34, SLATE) for x in (-72, 72))
    return (wall(0, 110, 104, "#77809A", windows=False) + arch(0, 0, 72, 88, INK) + light(0, 40, 16, colour)
            + f'<g opacity="0.6">{arch(0, 0, 56, 78, colour)}</g>' + towers)


def tree(x):
    return slab(x, 0, 6, 26, "#4A3A34") + disc(x, 42, 22, "#24504F") + disc(x - 6, 48, 14, "#34706A")


DOORS = {
    "Rogue": gate(BLUE), "RogueContinue": gate(GOLD) + flag(0, 106, RED), "RogueLock": shut(gate(BLUE)),
    "MyRoom": chimney(40, 112) + tree(-84) + house("#C2A88A", BRICK, 60, 124),
    "Order": house("#7A8AA6", SLATE, 64, 180) + slab(0, 0, 64, 46, LIT) + awning(0, 44, 96, BLUE) + crate(-84) + crate(80)
             + crate(80, 18),
    "Favor": house("#D1A5A8", "#8A4A68") + awning(0, 40, 144, "#FF7FA8") + tree(92)
             + shape("M0-78C-22-92-12-106 0-97C12-106 22-92 0-78Z", "#FF7FA8"),
    "Tactics": stroke("M56-80v-40m-16-8q16 20 32-6", PALE, 3) + house("#6C8570", "#38503F", 66, 176) + flag(-30, 100, BLUE),
    "Dorm": tree(-94) + house("#B9866A", "#5A3F55", 92, 168),
    "StackUp": arch(0, 0, 190, 116, "#66748F") + arch(0, 0, 130, 86, "#1B2438") + light(0, 40, 10)
               + stroke("M-22-26l22-16l22 16M-22-48l22-16l22 16", GOLD, 7),
    "Theatre": house("#96607A", "#3E2C4E", 76, 160) + pillars(128, 72) + "".join(light(x, 80, 2.5) for x in range(-70, 71, 20)),
}
DOORS["DormLock"], DOORS["StackUpLock"] = shut(DOORS["Dorm"]), shut(DOORS["StackUp"])
DOORS["Unfinished"] = shut(DOORS.pop("Theatre")).removesuffix(padlock(60)) + fence()


def standing(body):
    return ('<svg viewBox="-120 -210 240 220" data-pivot="0.5 0.04545" data-scale="1.5">'
            f'<ellipse rx="116" ry="8" fill="{INK}" opacity="0.45"/>{body}</svg>')


def add_state(kind, suffix, body, has_bubble):
    name = f"{kind}-{suffix}"
    builtin.sprite(f"BuildIcon/{name}", standing(body))
    follow = '<Node id="FollowRoot" pos="0 2.35"/>' if has_bubble else ""
    builtin.template(f"Prefabs/MainCityScene/State{name}", f'<SpriteRenderer sprite="BuildIcon/{name}" sorting-order="10" '
                     f'script="MainCityBuildStateCtrl">{follow}</SpriteRenderer>')


for kind, draw in {1: town_hall, 2: furnace, 3: steelworks, 7: bazaar, 9: parts_shop, 12: library}.items():
    add_state(kind, "0", lot(draw), False)
    add_state(kind, "Building", scaffold(draw), True)
    for size in (1, 2, 3):
        add_state(kind, size, draw(size), draw is not bazaar)
add_state(7, "Lock", shut(bazaar(1)), False)
for name, body in DOORS.items():
    builtin.sprite(f"City/{name}", standing(body))


def layer(width, height, body, scale):
    return f'<svg viewBox="0 {-height} {width} {height}" data-pivot="0 0" data-scale="{scale}">{body}</svg>'


def roofs(width, colour, least, most, seed):
    random, x, parts = Random(seed), 0, []
    while x < width:
        wide, tall = random.randint(40, 90), random.randint(least, most)
        parts.append(shape(f"M{x} 0v{-tall}l{wide / 2} {-random.choice((0, 0, 16, 34))}L{x + wide} {-tall}V0Z", colour, edge=0))
        parts += [slab(x + across, up, 4, 6, LIT, 0.45, 0) for across in range(10, wide - 6, 13)
                  for up in range(10, tall - 10, 18) if random.random() < 0.13]
        x += wide - 4
    return "".join(parts)


def street():
    """One length of the two terraces. It repeats every 260, the distance between two plots."""
    def paving(base, height, colour):
        joints = "".join(f"M0 {-y}H1300" + "".join(f"M{x + y % 24 * 2} {-y}v-12" for x in range(-26, 1326, 52))
                         for y in range(base, base + height - 11, 12))
        return slab(650, base, 1300, height, colour, edge=0) + stroke(joints, INK, 1, 'opacity="0.22"')

    def lamp(x, base):
        return stroke(f"M{x} {-base}v-58", INK, 3) + light(x, base + 62, 5)

    between = range(0, 1301, 260)
    vaults = "".join(arch(x + at, 96, 76, 128, "#1A2338") for x in between for at in (0, 130))
    rail = "M0-268H1300" + "".join(f"M{x}-268v14" for x in range(0, 1301, 13))
    return (paving(96, 156, "#2C3650") + vaults + paving(252, 72, "#4C5470") + slab(650, 246, 1310, 8, "#69718C")
            + stroke(rail, "#1A2338") + paving(0, 96, "#414A66")
            + "".join(f'<g transform="translate(0 -312)">{tree(x)}</g>' + lamp(x, 280) + lamp(x, 48) for x in between))


builtin.sprite("City/Street", layer(1300, 400, street(), 1.5))
builtin.sprite("City/Far", layer(2200, 280, roofs(2200, "#4A4673", 110, 240, 3), 0.9))
builtin.sprite("City/Near", layer(2800, 200, roofs(2800, "#2A3154", 70, 160, 5), 0.7))
builtin.sprite("City/Ground", layer(8, 8, slab(4, 0, 8, 8, "#2C3650", edge=0), 1))
builtin.sprite("City/Sky", '<svg viewBox="0 0 16 180"><linearGradient id="sky" x2="0" y2="1"><stop stop-color="#141C38"/>'
               '<stop offset="0.2" stop-color="#2F3F78"/><stop offset="0.4" stop-color="#8A6288"/>'
               '<stop offset="0.6" stop-color="#F2A56E"/></linearGradient><path d="M0 0H16V180H0Z" fill="url(#sky)"/></svg>')
for frame, radius in enumerate((2, 4, 6, 4)):
    builtin.sprite(f"City/Beacon{frame}", f'<svg viewBox="-22 -22 44 44">{light(0, 0, radius, BLUE)}</svg>')
