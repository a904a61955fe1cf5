"""Every picture of every enemy. They face left, towards the player's side."""
import math

from content.art.draw import *
from content.art.machines import machine
from content.data.roster import ENEMIES
from packer import bundle

SWING = {"leg": 9, "wing": 10, "tail": 6}


def whole(enemy, phase=0):
    def posed(index, piece):
        x, y = piece.joint
        return place(place(piece.svg, -x, -y), x, y, turn=SWING.get(piece.role, 0) * phase * (-1) ** index)

    return flip("".join(posed(*each) for each in enumerate(machine(enemy).pieces)))


def close_up(enemy):
    """With the eye near the origin."""
    x, y = machine(enemy).eye
    return place(whole(enemy), x - 40, -y)


def add_pictures(enemy):
    own, skin = bundle(f"enemy{enemy.key}"), enemy.skin_id
    own.lossy = True
    haze = glow(0, 0, 230, enemy.glow, 0.3)
    own.sprite(f"{skin}_Full", svg((-360, -550, 720, 600), whole(enemy), 1.25))
    own.sprite(f"{skin}_Card", framed(glow(0, 0, 180, enemy.glow, 0.3) + close_up(enemy), (-180, -230, 360, 480), 180))
    own.sprite(f"{skin}_Avatar", framed(token(haze + close_up(enemy), RED, 180), (-180, -180, 360, 360), 128))
    bundle("game_icon_other").sprite(f"Icon_Emy_{skin}", framed(whole(enemy), (-360, -600, 720, 720), 128))
    for index in range(8):
        phase = math.sin(index * math.pi / 4)
        own.sprite(f"{skin}_Anim_{index}", framed(place(whole(enemy, phase), 0, -abs(phase) * 10),
                                                  (-360, -690, 720, 720), 128, 1), group=f"{skin}_Anim")


for each in ENEMIES:
    add_pictures(each)
