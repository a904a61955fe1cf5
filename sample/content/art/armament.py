"""The pictures of an ARMS's three improvement slots, and the rings round a class suit's card and slot."""
from content.art import things
from content.art.draw import *
from content.art.glyphs import CLASS_GLYPHS, glyph
from content.art.item_icons import icon
from packer import bundle

SHELL_COLOURS = {"1": "#9FB0CB", "2": "#D8643A"}
# One tint for each class number, the same as the class glyphs of the cards.
CLASS_TINTS = {1: BLUE, 2: ORANGE, 3: PURPLE, 4: GREEN, 5: "#4FC3C9", 6: GOLD, 7: RED}


def gun():
    """A long barrel on its breech, with a sight above it, turned up to the right."""
    barrel = metal(box(-6, -6, 66, 12, 3), STEEL, 3, fill(box(40, -6, 5, 12), GOLD))
    breech = metal(box(-30, -14, 30, 28, 5), IRON, 4, line("M-24-6H-6M-24 4H-6", light(IRON, 0.5), 2.5))
    sight = metal(box(-22, -26, 18, 10, 3), STEEL, 2)
    return place(barrel + breech + sight, -4, 6, turn=-30) + things.shine(30, -34)


def plate(body):
    outline = polygon([(0, -46), (40, -23), (40, 23), (0, 46), (-40, 23), (-40, -23)])
    return cel(outline, RAISED, 0, glow(0, -10, 40, LINE, 0.6)) + body


def frame():
    plate = metal("M0-44L36-30V6C36 26 18 40 0 46C-18 40-36 26-36 6V-30Z", STEEL, 6,
                  line("M0-30V34M-22-16H22", dark(STEEL, 0.5), 3))
    return plate + dots([(-24, -22), (24, -22), (-20, 18), (20, 18)], 3, dark(STEEL, 0.6)) + things.shine(-18, -30)


def shell(colour):
    case = metal(box(-13, -4, 26, 44, 3), things.BRASS, 4, line("M-13 30H13", dark(things.BRASS, 0.45), 2.5))
    tip = metal("M-13-4V-22C-13-38 0-48 0-48C0-48 13-38 13-22V-4Z", colour, 4)
    return place(case + tip, -16, 2, 0.9) + place(case + tip, 16, 2, 0.9) + things.shine(28, -36)


def slot_pictures(icons):
    icons.fallback_sprite("Icon_Weapon_1", icon(plate(place(gun(), scale=1.15))))
    icons.fallback_sprite("Icon_Armor_1", icon(plate(place(frame(), scale=0.8))))
    for name, colour in SHELL_COLOURS.items():
        icons.fallback_sprite(f"Icon_Ammo_{name}", icon(plate(place(shell(colour), scale=0.8))))


def suit_rings(icons):
    """Behind a suit's picture: the shadow and the breathing glow; over it the frame of the chosen card and the shine
    of a worn suit, each in its class's tint."""
    for number, tint in CLASS_TINTS.items():
        icons.fallback_sprite(f"Icon_ItemSuitShadow_{number}", icon(glow(0, 8, 50, INK, 0.9)))
        icons.fallback_sprite(f"Icon_ItemSuitBreath_{number}", icon(glow(0, 0, 54, tint, 0.55)))
        icons.fallback_sprite(f"Icon_ItemSuitSelect_{number}",
                              icon(line("M-46-34L-34-46H46V34L34 46H-46Z", tint, 5)
                                   + line("M-40-30L-30-40H40V30L30 40H-40Z", WHITE, 1.5, 0.6)))
        icons.fallback_sprite(f"Icon_ItemSuitShine_{number}",
                              icon(glow(0, 0, 52, WHITE, 0.65)
                                   + place(glyph(CLASS_GLYPHS.get(number, "gear"), WHITE), 30, -30, 0.45)))


slot_pictures(bundle("game_icon_other"))
suit_rings(bundle("game_icon_other"))
