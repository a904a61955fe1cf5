"""The pictures of the arms' rank trees: node icons, backgrounds and locks by type, the rank's digits and its class."""
from content.art.draw import *
from content.art.glyphs import CLASS_GLYPHS, glyph, raised
from packer import bundle

permanent = bundle("game_icon").fallback_sprite
# By icon code: three stats, four key parts and two remodels.
NODE_GLYPHS = {"1": "sword", "2": "shield", "3": "bolt", "4": "target", "5": "gem", "6": "flask", "7": "crown",
               "8": "wrench", "9": "upgrade"}
TYPES = {"Attribute": (BLUE, "M44 4 84 44 44 84 4 44Z"), "Attribute_Advanced": (GREEN, "M44 2 86 26V62L44 86 2 62V26Z"),
         "KeyNode": (GOLD, "M30 2H58L86 30V58L58 86H30L2 58V30Z")}


def node_icon(code, lit):
    colour = WHITE if lit else MUTED
    body = place(raised(NODE_GLYPHS.get(code, "star"), colour), 32, 32, 0.95)
    return svg((0, 0, 64, 64), (glow(32, 32, 28, GOLD, 0.35) if lit else "") + body, 1.5)


def node_ground(outline, colour, done):
    inside = ramp(outline, mix(PANEL, colour, 0.55 if done else 0.2), INK)
    return svg((0, 0, 88, 88), inside + line(outline, colour if done else mix(colour, LINE, 0.5), 3), 1.5)


def digit(number):
    text = (f'<text x="14" y="34" font-family="Noto Sans CJK JP" font-weight="bold" font-size="38" fill="{WHITE}" '
            f'stroke="{INK}" stroke-width="2" text-anchor="middle">{number}</text>')
    return svg((0, 0, 28, 40), text, 2)


def add_rank_tree():
    for code in NODE_GLYPHS:
        permanent(f"UpgradeIcon_Upable_{code}", node_icon(code, True))
        permanent(f"UpgradeIcon_Locked_{code}", node_icon(code, False))
    for name, (colour, outline) in TYPES.items():
        permanent(f"UpgradeBg_{name}_Upable", node_ground(outline, colour, False))
        permanent(f"UpgradeBg_{name}_Complete", node_ground(outline, colour, True))
        permanent(f"UpgradeMask_{name}_Locked", svg((0, 0, 88, 88), fill(outline, INK, 0.6) + place(glyph("lock", MUTED), 44, 44, 0.8), 1.5))
    for number in range(10):
        permanent(f"UpgradeRankNum_{number}", digit(number))
    for unit_class, name in CLASS_GLYPHS.items():
        badge = fill(oval(24, 24, 22), RAISED) + line(oval(24, 24, 22), GOLD, 2) + place(raised(name, GOLD), 24, 24, 0.8)
        permanent(f"UpgradeRankType_{unit_class}", svg((0, 0, 48, 48), badge, 1.5))


add_rank_tree()
