"""The large-headed figure of the battle field, facing right, standing on the origin."""
import math

from content.art.draw import *
from content.art.body import LEATHER, TIGHTS
from content.art.gear import Gear
from content.art.head import SKIN, back_hair, head
from content.data.roster import ARTILLERY, FLAK

NECK, HIP = (0, -112), (0, -56)
GUN_SCALE = 0.34
FACES = {"calm": ("open", None), "blink": ("shut", None), "shout": ("open", "open"), "hurt": ("wink", "pained")}


class SmallFigure:
    def __init__(self, figure):
        self.figure, self.gear = figure, Gear(figure)
        self.elevation = {FLAK: -22, ARTILLERY: -26}.get(self.gear.kind, 0)
        self.mount = (22, -72)

    def head(self, face="calm"):
        return place(head(self.figure.look, self.figure.manner, *FACES[face], drop=0.4, turned=8), 2, -152, 0.56)

    def hair(self):
        return place(back_hair(self.figure.look, 0.36), -1, -152, (-0.56, 0.56))

    @staticmethod
    def _from_waist(fragment):
        return place(place(fragment, 0, -275), 0, -72, (0.3, 0.125))

    def body(self):
        figure = self.figure
        return (self._from_waist(figure.skirt()) + place(place(figure.torso() + figure.shoulders(), 0, -275), 0, -72,
                                                         (0.33, 0.235)))

    def leg(self, x):
        colour = dark(self.figure.cloth, 0.35) if self.figure.cut.lower == "trousers" else TIGHTS
        return place(cel(taper((0, -60, 9), (0, -36, 7.5), (0, -12, 6)), colour, 3, edge=1.4)
                     + cel("M-8-24H8L7-10Q16-7 15 0H-8Z", LEATHER, 2, line("M-8-21H8", self.figure.accent, 3), 1.4), x)

    def arm(self, x):
        return place(cel(oval(16, -76, 6), SKIN, 1, edge=1.2)
                     + cel(taper((0, -106, 6), (1, -88, 6.5), (12, -78, 6)), self.figure.cloth, 3,
                           line("M5-74L12-86", self.figure.accent, 2.5), 1.4), x)

    def _at_gun(self, fragment):
        return place(fragment, *self.mount, GUN_SCALE, self.elevation)

    def muzzle(self):
        reach, angle = self.gear.reach * GUN_SCALE, math.radians(self.elevation)
        return round(self.mount[0] + reach * math.cos(angle)), round(self.mount[1] + reach * math.sin(angle))

    def barrels(self):
        return self._at_gun(self.gear.barrels())

    def housing(self):
        return self._at_gun(self.gear.housing())

    def pack(self):
        gear, cape = self.gear, self._from_waist(self.figure.cape())
        if gear.flies:
            return cape + place(gear.wing(), 4, -100, (0.24, 0.3), -22) + place(gear.wing(), -8, -96, (-0.32, 0.36), 20)
        return cape + cord("M-10-84L-40-72L-34-30", IRON, 6) + place(gear.shield(), -46, -86, 0.33 * gear.bulk, 8)

    def drive(self):
        """Tracks or an engine, beside the feet."""
        gear = self.gear
        return (place(gear.engine(), -24, -34, 0.38, -14) if gear.flies
                else place(gear.tracks(), -10, -17, 0.4 * gear.bulk))

    def exhaust(self):
        return place(self.gear.exhaust(), -57, -26, 0.42, -14)

    def frame(self, phase):
        """One picture of the running loop; `phase` is the sine of the stride."""
        def swung(x, angle):
            return place(place(self.leg(0), 0, 56), x, -56, turn=angle)

        upper = self.body() + self.head() + self.barrels() + self.housing() + self.arm(-16)
        lift = -phase * 5 - 4 if self.gear.flies else -abs(phase) * 6
        stride = 8 if self.gear.flies else 26
        return place(self.pack() + self.hair() + self.drive() + swung(9, phase * stride) + swung(-8, -phase * stride)
                     + upper, 0, lift)
