"""The layered models of the home screen. Their origin is the centre of the still picture that they replace."""
from content.art import head
from content.art.body import figures
from content.art.draw import *
from content.data.roster import DOLLS
from packer import Rig, bundle

AREAS = {"Head": ("head", (-75, -95, 150, 170)), "Breast": ("chest", (-85, 95, 170, 130)),
         "Body": ("hips", (-100, 225, 200, 220)), "Leg": ("root", (-85, 445, 170, 380))}
# Eyes, mouth, brows and blush.
EXPRESSIONS = {"glad": ("glad", "open", "soft", 0.5), "shy": ("open", "small", "soft", 1),
               "cross": ("shut", "flat", "cross", 0.4),
               "wink": ("wink", "grin", "own", 0)}


def _layers(figure):
    look, manner, at_head = figure.look, figure.manner, figure.at_head
    rig = Rig(origin=(0, 340), scale=1.5, mix=0.25)
    rig.bone("hips", at=(0, 330)).bone("chest", "hips", (0, 275)).bone("head", "chest", (0, 76))
    rig.part("hair", "head", (0, -50), at_head(head.back_hair(look), 0), sway=0.6)
    rig.part("cape", "chest", (0, 120), figure.cape(), sway=0.3)
    rig.slot("legs", "root", figure.legs()).part("skirt", "hips", (0, 280), figure.skirt(),
                                                 sway=0.2).slot("torso", "chest", figure.torso())
    rig.part("left", "chest", (-70, 136), flip(figure.arm(manner.pose[0]))).part("right", "chest", (70, 136),
                                                                                 figure.arm(manner.pose[1]))
    rig.slot("shoulders", "chest", figure.shoulders()).slot("face", "head", at_head(head.face(manner) + head.cheeks()))
    rig.slot("blush", "head", at_head(head.cheeks(0.7)), alpha=0)
    eyes = {state: at_head(head.eyes(look, manner, state)) for state in ("open", "shut", "glad", "wink")}
    # Blinking has a slot of its own, so that it never cuts into an expression.
    rig.slot("eyes", "head", eyes).slot("acted_eyes", "head", eyes, alpha=0)
    rig.slot("mouth", "head", {name: at_head(head.MOUTHS[name]) for name in (manner.mouth, *head.MOUTHS)})
    rig.slot("fringe", "head", at_head(head.front_hair(look, manner)))
    rig.slot("brows", "head", {name: at_head(head.brows(look, slant))
                               for name, slant in dict(own=manner.slant, soft=-8, cross=14).items()}, alpha=0.7)
    return rig.slot("headwear", "head", at_head(head.headwear(look)))


def _wearing(clip, expression):
    eyes, mouth, brows, blush = EXPRESSIONS[expression]
    clip.key("eyes", alpha=0).key("acted_eyes", alpha=1, show=eyes)
    return clip.key("mouth", show=mouth).key("brows", show=brows).key("blush", alpha=blush)


def model(figure):
    rig = _layers(figure)
    for name, (bone, area) in AREAS.items():
        rig.hit_area(name, bone, area)
    (rig.animation("Idle", 6).key("hips", rotation=[0, 0.5, 0, -0.5, 0])
     .key("chest", y=[0, 2.5, 0, 2.5, 0], rotation=[0, -0.8, 0, 0.8, 0])
     .key("head", rotation=[0, 2, 0.5, -2, 0]).key("hair", rotation=[0, -2.5, 0, 2.5, 0])
     .key("cape", rotation=[0, 1.2, 0, -0.6, 0])
     .key("left", rotation=[0, -1.4, 0, -1.4, 0]).key("right", rotation=[0, 1.4, 0, 1.4, 0]))
    rig.animation("Blink", 4.3).key("eyes", show={0: "open", 3.9: "shut", 4.02: "open"})
    _wearing(rig.animation("HeadTouch", 1.8), "glad").key("head", rotation=[0, 7, -4, 5, 0],
                                                          y=[0, -4, -2, -3, 0]).key("chest", rotation=[0, 1.5, 0])
    (_wearing(rig.animation("BreastTouch", 1.8), "cross").key("head", rotation=[0, -5, 5, -4, 0])
     .key("chest", rotation=[0, -2.5, -2, 0])
     .key("left", rotation=[0, 6, 6, 0]).key("right", rotation=[0, -6, -6, 0]))
    _wearing(rig.animation("BodyTouch", 1.6), "wink").key("chest", rotation=[0, 3, 2, 0]).key("head",
            rotation=[0, -6, -5, 0]).key("right", rotation=[0, 9, 5, 0])
    _wearing(rig.animation("LegTouch", 1.6),
             "shy").key("hips", x=[0, 4, 2, 0], y=[0, 5, 0, 0]).key("head", y=[0, -5, -5, 0], rotation=[0, 4, 4, 0])
    for name in EXPRESSIONS:
        _wearing(rig.animation(f"Expression_{name}", 0.1), name)
    return rig


for doll in DOLLS:
    first = figures([doll])[0]
    name = f"{first.id}_Normal"
    own = bundle(f"v2d_{name.lower()}")
    own.lossy = True
    own.skeleton("Model", model(first))
    own.template(name, '<LayeredModel data="Model"/>')
