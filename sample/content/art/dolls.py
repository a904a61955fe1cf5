"""Every picture of every doll's skin."""
import math

from content.art.body import figures
from content.art.draw import *
from content.art.gear import Gear
from content.art.small_figure import SmallFigure
from content.data.roster import DOLLS
from packer import bundle

FULL, WIDE = (-280, -160, 560, 1000), (-450, -160, 900, 1000)


def armed(figure, **expression):
    gear = Gear(figure)
    pose = ("down", "out") if gear.flies else ("out", figure.manner.pose[1])
    return gear.behind() + figure.standing(pose, **expression) + gear.before()


def battered(figure):
    smoke = "".join(glow(x, y, radius, "#20222C", 0.75)
                    for x, y, radius in ((230, 150, 110), (280, 40, 90), (-210, 260, 110), (40, 420, 60)))
    sparks = "".join(fill(star(x, y, 20, 4, 4), ORANGE) for x, y in ((210, 220), (-180, 330), (260, 120)))
    return (armed(figure, eye_state="wink", mouth="pained") + smoke + sparks
            + line("M26 38l16-5M28 43l12-4", "#8A6A66", 2))


def add_pictures(figure):
    cards, own, skin = bundle("res_card"), bundle(f"dolls{figure.doll.key}"), figure.id
    cards.lossy = own.lossy = True
    standing, in_arms = figure.standing(), armed(figure)
    for suffix, picture in dict(A=framed(standing, (-129, -128, 258, 344), 180),
                                B=framed(standing, (-120, -116, 240, 240), 160, 1.25),
                                C=framed(token(standing, figure.look.eyes, 104), (-104, -104, 208, 208), 128, 1.25),
                                D=framed(standing, (-92, -88, 184, 184), 128, 1.25),
                                Battle=framed(in_arms, (-150, -130, 300, 400), 180, 1)).items():
        cards.sprite(f"{skin}_{suffix}", picture, group=skin)
    own.sprite(f"{skin}_Normal", svg(FULL, standing, 1.5))
    own.sprite(f"{skin}_Battle", svg(WIDE, in_arms, 1.25))
    own.sprite(f"{skin}_Broken", svg(WIDE, battered(figure), 0.5))
    small = SmallFigure(figure)
    for index in range(8):
        own.sprite(f"{skin}_Anim_{index}", framed(small.frame(math.sin(index * math.pi / 4)), (-122, -250, 260, 260),
                                                  128, 1), group=f"{skin}_Anim")


for each in figures(DOLLS):
    add_pictures(each)
