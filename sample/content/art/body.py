"""A standing figure's clothes and limbs. The origin is her face; the waist is at y 275 and the soles at 825."""
import math
from dataclasses import dataclass, replace

from content.art.draw import *
from content.art.head import MANNERS, SKIN, SKIN_SHADE, back_hair, head

HEAD_SCALE = 0.9
LEATHER, TIGHTS = "#3A3040", "#2A2B40"


@dataclass(frozen=True)
class Cut:
    collar: str  # tie, scarf, officer, bow, capelet, fur or wrap
    lower: str  # pleats, trousers or long
    tails: bool = False
    cape: bool = False


SCHOOL_CUTS = {1: Cut("tie", "pleats", tails=True), 2: Cut("scarf", "trousers"), 3: Cut("officer", "pleats", cape=True),
               4: Cut("bow", "long"), 5: Cut("capelet", "trousers", tails=True)}
OUTFIT_CUTS = {"1001": Cut("fur", "long", tails=True), "1010": Cut("wrap", "long"),
               "1020": Cut("officer", "trousers", True, True),
               "2001": Cut("scarf", "trousers"), "2003": Cut("capelet", "long")}

# Elbow and wrist of the arm on the picture's right.
ARM_POSES = {"down": ((98, 262), (108, 378)), "out": ((104, 258), (146, 366)), "hip": ((142, 238), (80, 312)),
             "chest": ((104, 266), (34, 212)), "front": ((90, 266), (30, 358)), "wave": ((128, 240), (158, 132))}


class Figure:
    """One doll in one skin, layer by layer."""

    def __init__(self, doll, arms, skin, manner=None):
        self.doll, self.tier, self.id, self.manner = doll, arms.tier, skin.id, manner or MANNERS[doll.key]
        self.cloth, self.accent = skin.uniform, skin.accent
        self.look = replace(doll.look, uniform=skin.uniform, accent=skin.accent)
        cut = SCHOOL_CUTS[doll.school] if skin.is_initial else OUTFIT_CUTS.get(doll.key, SCHOOL_CUTS[doll.school])
        # Each remodel dresses her up a little further.
        self.cut = replace(cut, tails=cut.tails or arms.tier > 0, cape=cut.cape or arms.tier > 1)

    def at_head(self, fragment, tilt=None):
        return place(place(fragment, 0, -48, HEAD_SCALE), 0, 56, turn=self.manner.tilt if tilt is None else tilt)

    def cape(self):
        lining = mix(self.accent, self.cloth, 0.55)
        folds = both(fill("M70 200L150 590L112 610Z", INK, 0.25))
        cape = cel("M-76 116C-130 220-150 420-186 570Q-150 600-110 596Q0 630 110 596Q160 596 196 556C150 420 130 220 76 116Z",
                   dark(lining, 0.3), 0, folds + both(line("M78 116C132 220 152 420 192 570", self.cloth, 30)))
        tails = cel("M-50 280L-138 600Q0 640 138 600L50 280Z", dark(lining, 0.5), 0)
        return (cape if self.cut.cape else "") + (tails if self.cut.tails else "")

    def legs(self):
        trousers = self.cut.lower == "trousers"
        colour, room = (dark(self.cloth, 0.35), 5) if trousers else (TIGHTS, 0)
        leg = cel(taper((34, 330, 36), (38, 420, 35 + room), (31, 560, 21 + room), (31, 650, 22 + room),
                        (27, 760, 12)), colour, 9,
                  line("M26 440Q20 520 22 570", light(colour, 0.2), 5, 0.6)
                  + line("M20 575q12 8 26-2", dark(colour), 2))
        laces = line("".join(f"M21 {y}l14 9m0-9l-14 9" for y in range(672, 760, 16)), light(LEATHER, 0.4), 1.4)
        boot = (metal("M7 640H56C58 690 45 730 44 768C48 790 56 802 54 818Q32 830 10 820C8 800 13 786 12 768C12 730 5 690 7 640Z", LEATHER, 7,
                      laces + line("M8 819Q32 829 56 817", INK, 8) + line("M20 798q10-5 20 0", light(LEATHER, 0.5), 3))
                + cel("M4 630Q32 640 59 628L58 654Q32 664 5 654Z", light(LEATHER, 0.12), 4,
                      line("M4 649Q32 659 59 649", self.accent, 3)))
        return (place(place(flip(leg + boot), 0, -330), 0, 330, turn=-1)
                + place(place(leg + boot, 0, -330), 0, 330, turn=-3))

    def skirt(self):
        cloth = dark(self.cloth, 0.22)
        if self.cut.lower == "trousers":
            lower = cel("M-48 275H48Q74 330 76 384L0 412L-76 384Q-74 330-48 275Z", dark(self.cloth, 0.35), 9)
            lower += both(cel(box(56, 352, 32, 52, 6), "#6B5340", 4, line("M56 370h32", INK, 1.5)
                              + fill(oval(72, 374, 3), self.accent)))
        else:
            hem, wide = (700, 140) if self.cut.lower == "long" else (545, 116)
            edge = [(wide * step / 4, hem - step * step * 1.4) for step in range(-4, 5)]
            outline = (f"M48 275H-48C-84 340 {-wide + 16} {hem - 130} " + polygon(edge)[1:-1]
                       + f"C{wide - 16} {hem - 130} 84 340 48 275Z")
            pleats = "".join(fill(polygon([(x * 0.42, 300), (x, y + 4), (x + 13, y + 4)]), dark(cloth, 0.5), 0.6)
                             for x, y in edge)
            trim = place(line(curve(*edge), self.accent, 5), 0, -26) + place(line(curve(*edge), self.accent, 2), 0, -15)
            frill = "".join(cel(oval(x * share, y + 3 + (1 - share) * 20, 17, 13), WHITE, 3, edge=1.4) for x, y in edge
                            for share in (0.88,))
            lower = (frill if self.cut.lower == "long" else "") + cel(outline, cloth, 14, trim + pleats)
        if self.cut.tails:
            return lower + both(cel("M12 280H49C92 340 118 480 146 596Q116 616 80 618C52 500 30 400 12 280Z",
                                    self.cloth, 9,
                                    line("M17 280C35 400 57 500 84 610Q116 608 146 588", self.accent, 4)
                                    + line("M58 370l30-8", dark(self.cloth, 0.6), 5)))
        return (lower + both(cel("M2 280H49Q70 312 80 352Q50 370 18 372Z", self.cloth, 7,
                                 line("M18 365Q50 363 80 345", self.accent, 3))))

    def torso(self):
        neck = cel("M-15 50V96L-30 112H30L15 96V50Z", SKIN, 0, fill("M-18 50H18V76Q0 92-18 78Z", SKIN_SHADE), 1.5,
                   SKIN_SHADE)
        crease = dark(self.cloth, 0.45)
        seams = (both(fill("M66 196Q46 222 14 216Q40 232 58 226Z", crease, 0.55) + line("M36 228L30 276", crease, 1.5))
                 + line("M-60 130Q-42 118-26 112", light(self.cloth), 4, 0.6))
        jacket = cel("M-20 98C-36 110-62 112-76 124C-70 150-70 176-66 198C-60 226-48 250-47 284H47C48 250 60 226 66 198C70 176 70 150 76 124"
                     "C62 112 36 110 20 98Z", self.cloth, 11, seams)
        belt = (cel("M-50 266Q0 274 50 266L53 288Q0 296-53 288Z", self.accent if self.cut.collar == "wrap"
                    else LEATHER, 3)
                + metal(box(-13, 268, 26, 25, 4), GOLD, 2, fill(box(-6, 275, 12, 11, 2), LEATHER), 1.6))
        return neck + jacket + belt + self._front()

    def _front(self):
        cloth, accent, collar = self.cloth, self.accent, self.cut.collar

        def buttons(*points):
            return "".join(cel(oval(x, y, 4.2), GOLD, 1.5, edge=1.2) for x, y in points)

        ribbons = "".join(fill(box(34 + index * 8, 172, 8, 7), colour)
                          for index, colour in enumerate((RED, WHITE, BLUE)[:self.tier + 1]))
        placket = line("M0 110V266", dark(cloth, 0.6), 2) + buttons((0, 200), (0, 226), (0, 250))
        if collar == "tie":
            return (placket + cel("M-24 100H24L0 200Z", WHITE, 4, edge=1.5)
                    + cel("M-5 122H5L11 176L0 196L-11 176Z", accent, 3, edge=1.5)
                    + both(cel("M24 100L48 134L36 142L44 154L0 212Q20 150 24 100Z", light(cloth, 0.12), 3,
                               line("M46 134L34 142L42 154L2 206", accent, 2), 1.8)
                           + cel("M17 88L26 102L18 130L0 110Z", WHITE, 2, edge=1.5))
                    + cel("M-7 110H7L5 124H-5Z", accent, 2, edge=1.5) + ribbons)
        if collar == "scarf":
            return (line("M0 110V266", STEEL, 4)
                    + both(cel(box(20, 164, 34, 34, 5), light(cloth, 0.1), 3, line("M20 176h34", dark(cloth, 0.6), 2),
                               1.6) + buttons((37, 178)))
                    + cord("M-56 122L40 266", "#6B5340", 9)
                    + cel(taper((14, 116, 10), (28, 150, 13), (26, 200, 0)), accent, 5)
                    + cel("M-24 82Q0 98 24 82L38 106Q22 132 0 134Q-22 132-38 106Z", accent, 6,
                          line("M-28 100Q0 120 26 98M-18 118Q4 126 22 114", dark(accent), 2)))
        if collar == "officer":
            return (cel("M-34 126H34L24 266H-24Z", dark(cloth, 0.14), 3,
                        line("M-31 129H31L21 266M-31 129L-21 266", accent, 2), 1.5)
                    + buttons(*[(side * (21 - row * 2.4), 146 + row * 33) for row in range(4) for side in (-1, 1)])
                    + both(cel("M1 94L20 84L25 108L1 118Z", accent, 2, fill(star(13, 102, 5, 2), WHITE), 1.6))
                    + cord("M-66 128Q-62 196-22 150M-68 130Q-70 222-19 180", GOLD, 3) + ribbons)
        if collar == "bow":
            return (placket + cel("M-20 94Q0 106 20 94L0 160Z", WHITE, 2, edge=1.5)
                    + both(cel("M20 96L70 120Q56 154 0 170Q18 132 20 96Z", WHITE, 4,
                               line("M62 118Q50 146 6 160", cloth, 3.5), 1.8)
                           + cel("M0 166L22 222L9 216L2 226Z", accent, 3, edge=1.5)
                           + cel("M0 166Q30 144 34 162Q34 188 0 168Z", accent, 3, edge=1.5))
                    + cel(oval(0, 167, 7), GOLD, 2, edge=1.5))
        if collar == "wrap":
            return (cord("M-20 98L10 160", WHITE, 10) + cord("M20 98L-34 258", WHITE, 10)
                    + line("M27 104L-25 258", accent, 5)
                    + fill(oval(38, 200, 13), accent) + fill(oval(44, 196, 11), cloth))
        return placket + cel("M-18 84Q0 94 18 84L22 112H-22Z", WHITE, 3, edge=1.5)

    def shoulders(self):
        """What lies over the tops of the sleeves."""
        cloth, accent, collar = self.cloth, self.accent, self.cut.collar
        if collar == "officer":
            return both(line("".join(f"M{70 + step * 5} {124 + step * 2}l3 18" for step in range(5)), GOLD, 3)
                        + metal("M40 106L84 116Q96 124 92 132L38 116Z", GOLD, 2, edge=1.6))
        if collar not in ("capelet", "fur"):
            return ""
        capelet = both(cel("M2 112L22 96C50 108 78 108 90 130Q104 164 110 192Q66 212 26 190Z", light(cloth, 0.08), 8,
                           line("M26 182Q66 204 110 184", accent, 4) + line("M58 134L68 190", dark(cloth), 2)
                           + fill(star(82, 168, 8, 3, 4), accent)))
        fur = ("".join(cel(oval(x, 116 - x * x / 150, 17, 15), "#FFFFFF", 4, edge=1.2) for x in (-44, 44, -24, 24, 0))
               if collar == "fur" else "")
        return (capelet + fur + metal(star(0, 124, 16, 10, 4), GOLD, 2, edge=1.5)
                + cel(oval(0, 124, 6), self.look.eyes, 2, edge=1.2))

    def arm(self, pose):
        (ex, ey), (wx, wy) = ARM_POSES[pose]
        upper = cel(taper((56, 124, 0), (68, 131, 14), (77, 154, 20), ((77 + ex) / 2, (150 + ey) / 2, 19),
                          (ex, ey, 17)), self.cloth, 8,
                    place(line("M-2-6l10 6l10-6M-2 2l10 6l10-6", self.accent, 3), 77 + (ex - 77) * 0.3,
                          150 + (ey - 150) * 0.3,
                          turn=-math.degrees(math.atan2(ex - 77, ey - 150))))
        length, cuff = math.hypot(wx - ex, wy - ey), 30 if self.cut.collar == "wrap" else 15
        glove = WHITE if self.cut.collar in ("tie", "officer", "fur") else SKIN
        hand = cel("M-9-4C-12 10-20 20-20 31Q-16 34-10 22L-9 46Q-6 52-3 48Q0 55 4 50Q8 52 10 45Q14 44 14 36C15 20 11 8 9-4Z", glove, 3,
                   line("M-3 30V48M3.5 30V50M9.5 28V45", dark(glove, 0.4), 1.1), 1.5, SKIN_SHADE if glove == SKIN
                   else None)
        forearm = cel(f"M-17 0C-17-22 17-22 17 0L{cuff} {length:.0f}H{-cuff}Z", self.cloth, 7,
                      fill(box(-32, round(length) - 24, 64, 24), dark(self.cloth, 0.3))
                      + line(f"M-32 {length - 24:.0f}h64m0 9h-64", self.accent, 3))
        return upper + place(place(hand, 0, length) + forearm, ex, ey, turn=-math.degrees(math.atan2(wx - ex, wy - ey)))

    def standing(self, pose=None, eye_state="open", mouth=None):
        left, right = pose or self.manner.pose
        return (self.at_head(back_hair(self.look), 0) + self.cape() + self.legs() + self.skirt() + self.torso()
                + flip(self.arm(left))
                + self.arm(right) + self.shoulders() + self.at_head(head(self.look, self.manner, eye_state, mouth)))


def figures(dolls):
    return [Figure(doll, arms, skin) for doll in dolls for arms in doll.arms for skin in arms.skins]
