"""The machinery of an ARMS. Pieces point right from their mount, at the scale of a standing figure."""
from content.art.draw import *
from content.data.roster import ARTILLERY, ATTACKER, BOMBER, DESTROYER, FIGHTER, FLAK, SKY, TANK

# Length, half-width and heights of the barrels.
BARRELS = {TANK: (250, 13, (0,)), DESTROYER: (330, 10, (0,)), FLAK: (220, 6, (-24, -8, 8, 24)),
           ARTILLERY: (210, 24, (0,)),
           FIGHTER: (170, 6, (-9, 9)), ATTACKER: (190, 10, (0,)), BOMBER: (140, 7, (-10, 10))}


def vents(x, y, count, height=18):
    return line("".join(f"M{x + step * 9} {y}l-4 {height}" for step in range(count)), INK, 3.5, 0.7)


def rivets(x, y, count, step=18):
    return dots([(x + index * step, y) for index in range(count)], 2.2, dark(STEEL, 0.6))


def barrel(length, width, colour=IRON, band=GOLD):
    return (metal(box(0, -width, length, width * 2), light(colour, 0.12), 6,
                  fill(box(length * 0.62, -width, 9, width * 2), band))
            + metal(box(0, -width - 4, length * 0.4, width * 2 + 8, 3), colour)
            + metal(box(length - 34, -width - 5, 36, width * 2 + 10, 4), colour, 4,
                    vents(length - 21, -width, 2, width * 2)))


def tracks(paint, accent):
    belt = "M-112-36H104Q138-34 126-2L100 32Q94 40 80 40H-84Q-98 40-104 32L-128 0Q-138-34-112-36Z"
    wheels = "".join(metal(oval(x, y, radius), STEEL, 4) + cel(oval(x, y, radius * 0.4), IRON, 1, edge=1.5)
                     for x, y, radius in [(-108, -12, 15), (106, -12, 15)] + [(x, 14, 19) for x in range(-66, 67, 44)])
    cleats = f'<path d="{belt}" fill="none" stroke="{IRON}" stroke-width="11" stroke-dasharray="9 5"/>'
    return (fill(belt, "#1B2030") + line(belt, INK, 14) + cleats + wheels
            + metal("M-126-30L-108-56H92L138-30L120-16H96L86-4H-92L-102-18Z", paint, 6,
                    line("M-40-56V-4M30-56V-4", dark(paint, 0.5), 2)
                    + fill("M48-56h18l-22 52h-18ZM74-56h7l-22 52h-7Z", accent) + rivets(-92, -14, 3)
                    + vents(-84, -46, 4))
            + lamp(108, -32, 5, "#FFF0B8"))


class Gear:
    """The pieces of one figure's ARMS, in her colours."""

    def __init__(self, figure):
        self.kind, self.tier, self.accent, self.glow = figure.doll.unit_class, figure.tier, figure.accent, figure.look.eyes
        self.flies = figure.doll.kind == SKY
        self.paint = mix(figure.cloth, ("#9AA6B8", "#C5CEDC", "#F2F4F8")[figure.tier], 0.5 + figure.tier * 0.1)
        self.bulk = 1.16 - 0.08 * figure.doll.weight
        self.reach = BARRELS[self.kind][0] + 40

    def barrels(self):
        length, width, rows = BARRELS[self.kind]
        return "".join(place(barrel(length, width, band=self.accent), 40, y) for y in rows)

    def housing(self):
        paint = self.paint
        marks = fill("M-100 14H100V24H-100Z", self.accent) + vents(-62, -24, 4) + rivets(-60, 33, 6)
        if self.flies:
            return (metal("M-10 14h30l8 44h-28Z", IRON) + metal("M-70-16L-44-26H50L72-12V16L56 26H-50L-70 12Z", paint,
                                                                5, marks) + lamp(36, -6, 5, self.glow))
        hull = {TANK: "M-92-18L-68-48H34L72-22V26L52 44H-74L-92 24Z",
                DESTROYER: "M-104-34H10L92-10V18L60 42H-90L-104 20Z",
                FLAK: "M-72-40L-52-54H44L66-40V40L44 52H-72Z", ARTILLERY: "M-100-56H20L66-34V40L48 54H-100Z"}[self.kind]
        radar = (cord("M-30-50V-84", STEEL, 5) + metal("M-66-122Q-64-72-6-82Z", STEEL)
                 + cord("M-42-96l16-20", self.accent, 2))
        hatch = (cord("M-66-40L-84-130", STEEL, 1.5)
                 + metal(box(-42, -66, 54, 34, 7), paint, 4, fill(box(-30, -59, 30, 5), self.glow)))
        return ((radar if self.kind == FLAK else hatch)
                + metal(hull, paint, 8, marks + line("M-16-56V14", dark(paint, 0.5), 2))
                + metal(box(52, -30, 26, 60, 8), IRON) + lamp(18, -12, 8, self.glow))

    def weapon(self):
        return self.barrels() + self.housing()

    def shield(self):
        chevrons = "".join(line(f"M-22 {46 + step * 15}l22 14l22-14", self.accent, 6) for step in range(self.tier + 1))
        return metal("M-44-120H44L66-88V60L0 140L-66 60V-88Z", IRON) + metal(
            "M-38-110H38L56-84V56L0 124L-56 56V-84Z", self.paint, 9,
            fill("M0-120H70V140H0Z", INK, 0.14) + chevrons + rivets(-30, -96, 4, 20)
            + line("M-56-70H56", dark(self.paint, 0.5), 2)
            + line(oval(0, -14, 33), self.accent, 4) + fill(star(0, -14, 27, 8, 4), WHITE))

    def tracks(self):
        return tracks(self.paint, self.accent)

    def stores(self):
        """What hangs under a wing."""
        if self.kind == BOMBER:
            return (metal("M-14-6H14L6 22H-6Z", IRON) + metal("M0 10C24 26 22 76 0 90C-22 76-24 26 0 10Z", "#59644E",
                                                              6, fill(box(-24, 60, 48, 7), GOLD)))
        if self.kind == ATTACKER:
            return (metal("M-16 0H16L7 22H-7Z", IRON)
                    + metal("M-8 6H8V78L0 100L-8 78Z", WHITE, 4, fill(box(-9, 74, 18, 30), RED)))
        return ""

    def wing(self):
        shape = {FIGHTER: "M0-34L150-52L350-34Q372-22 346-6L150 40L0 36Z",
                 ATTACKER: "M0-36L120-14L340-58L352-18L126 58L0 36Z",
                 BOMBER: "M0-52L340-36Q380-14 344 20L0 56Z"}[self.kind]
        panels = (line("M80-60V60M170-60V60M0 18L150 20L350-20", dark(self.paint, 0.5), 2)
                  + fill("M300-70h90v120h-104ZM282-70h8l-14 120h-8Z", self.accent)
                  + fill(oval(222, -10, 22), dark(self.paint, 0.6)) + fill(star(222, -10, 19, 6, 4), WHITE)
                  + rivets(20, -20, 7))
        feathers = "".join(place(metal("M0-16L230-12L256 0L200 16L0 20Z", dark(self.paint, 0.2), 4,
                                       line("M90 2H226", self.glow, 4)), 10, 16, 1 - step * 0.2, 20 + step * 17)
                           for step in reversed(range(self.tier + 1)))
        return (feathers + "".join(place(self.stores(), x, 14) for x in (170, 216, 262))
                + metal(shape, self.paint, 8, panels))

    def engine(self):
        """Seen from the side, with the exhaust on the left."""
        return (metal("M-92-16L-64-24V24L-92 16Z", IRON) + metal("M-40-24L-84-62H-60L0-26Z", self.accent)
                + metal("M-70-26Q10-42 62-28V28Q10 42-70 26Z", self.paint, 7, fill(box(34, -44, 12, 88), self.accent)
                        + vents(-36, -9, 5))
                + metal("M62-22Q92-14 100 0Q92 14 62 22Z", IRON))

    def exhaust(self):
        return (ramp("M0-18Q-80-26-170 0Q-80 26 0 18Z", (self.glow, 0), (self.glow, 0.9), across=True)
                + ramp("M0-9Q-40-12-96 0Q-40 12 0 9Z", ("#FFFFFF", 0), "#FFFFFF", across=True))

    def strut(self):
        """The armoured leg between the hip and a track unit."""
        return (cord("M50 370L196 520", IRON, 24) + cord("M70 420L170 560L160 730", STEEL, 7)
                + cord("M200 520L196 730", IRON, 26)
                + metal("M176 470L226 484L246 560L228 690L178 668L164 560Z", self.paint, 8,
                        fill("M160 600L250 630v16L160 616Z", self.accent) + vents(194, 556, 4))
                + metal(oval(200, 512, 21), IRON) + lamp(200, 512, 6, self.glow))

    def behind(self):
        """All that a standing figure carries at her back."""
        if self.flies:
            return both(place(self.exhaust(), 168, 596, 1.2, -104) + cord("M40 300L120 350L142 470", IRON, 16)
                        + place(self.engine(), 144, 496, 1.1, -104)
                        + place(self.wing(), 56, 200, self.bulk, -24))
        elevation = {TANK: -34, DESTROYER: -56, FLAK: -58, ARTILLERY: -52}[self.kind]
        second = flip(place(self.weapon(), 170, 110, 0.62, -48)) if self.tier else ""
        boom = (cord("M30 290L140 330L190 250", IRON, 20) + cord("M50 320Q150 400 196 290", self.accent, 3)
                + metal(oval(140, 330, 20), STEEL) + lamp(140, 330, 5, self.glow))
        return (second + (cord("M-40 220L-160 130", IRON, 14) if self.tier else "") + both(self.strut()
                + place(self.tracks(), 196, 772, (0.95 * self.bulk, self.bulk)) + boom)
                + place(self.weapon(), 186, 232, min(self.bulk, 1) * 0.95, elevation))

    def before(self):
        return (place(self.weapon(), -128, 392, (-0.8, 0.8), -38) if self.flies
                else place(self.shield(), -196, 350, 1.2 * self.bulk, 8))
