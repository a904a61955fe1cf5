"""The icons of resources, units, skills, buffs, environments and players."""
from content.art import things
from content.art.draw import *
from content.art.glyphs import CLASS_GLYPHS, glyph, raised
from content.art.item_icons import icon
from content.art.people import agent
from content.data.items import all_items
from packer import bundle

permanent, other = bundle("game_icon").fallback_sprite, bundle("game_icon_other").fallback_sprite
HEXAGON = star(0, 0, 30, 30, 3)
SKILL_COLOURS = dict(RED="#E2483F", ORA="#F08324", YEL="#D9A800", GRE="#2FAE74", BLU="#2F86E0", PUR="#8E55E0")
SKILL_GLYPHS = dict(Gun="bullets", Burst="burst", Rocket="rocket", Bomb="bomb", Barrage="barrage", Cannon="shell",
                    Snipe="target", Pierce="pierce",
                    Flak="flak", Fire="fire", Melee="sword", Guard="shield", Jam="eye-off", Repair="wrench",
                    Rally="flag", Snare="chain", Move="speed")
SKILL_TAGS = {1: ("単体", RED, "敵1体を対象にする。"), 2: ("範囲", ORANGE, "複数の敵を対象にする。"),
              3: ("迎撃", GOLD, "敵の行動に応じて発動する。"), 4: ("支援", GREEN, "味方を助ける。")}
BUFF_GLYPHS = dict(Power="sword", Armor="shield", Dodge="speed", Burn="fire", Hit="target", Stuck="chain",
                   Cleanse="sparkle")
JOB_GLYPHS = "user sword shield target wrench fighter bolt bomb flag rocket eye pierce fire speed burst crown".split()
SCHOOLS = [("peak", "#6F9BD8"), ("beacon", "#D99A2B"), ("leaf", "#D2493F"), ("waves", "#2FA3B8"),
           ("sparkle", "#8E6BE0"), ("globe", "#6F809E")]
ENVIRONMENTS = dict(EG0001="flag", EG0002="tree", EG0003="city", EG0004="waves", EG0005="peak",
                    EA0001="sun", EA0002="cloud", EA0003="mist", EA0004="wind", EA0005="sunset")
# By bullet type, and by the resistance that goes with it.
SHOT_COLOURS = [MUTED, ORANGE, BLUE, RED]


def sign(body, size=48):
    return framed(body, (-32, -32, 64, 64), size, 2)


def badge(outline, name, colour, ink=WHITE):
    return (ramp(outline, mix(colour, PANEL, 0.45), INK) + line(outline, colour, 2.5)
            + place(raised(name, ink), scale=0.8))


def label(text, x, y, size, colour, anchor="middle"):
    return f'<text x="{x}" y="{y}" font-family="Noto Sans CJK JP" font-weight="bold" font-size="{size}" fill="{colour}" text-anchor="{anchor}">{text}</text>'


def add_resources():
    pictures = {"1": things.fuel(), "2": things.steel(), "3": things.gear(), "4": things.alloy(), "5": things.coin(),
                "6": things.gem(),
                "6_6": things.gem(), "6_7": things.gem("#FF8FC0"), "6_6_it": things.gem(),
                "6_7_it": things.gem("#FF8FC0"),
                "0": things.coin("#C3D0E4", oval(-1, -1, 15))
                + line("M-9-12l8 11l8-11M-1-1v12M-8 1H6M-8 6H6", INK, 2.5)}
    for number, body in pictures.items():
        permanent(f"Icon_Res_{number}", icon(body))
    permanent("Icon_Exp", icon(metal(star(0, 0, 46, 46, 3), "#2FAE74", 7) + label("経験", 0, 10, 26, WHITE)))
    permanent("Icon_Item_Fav", icon(things.heart()))


def add_units():
    for unit_class, name in enumerate(("Fighter", "Attacker", "Bomber", "Tank", "TD", "Flak", "SPG"), 1):
        permanent(f"Icon_UnitType_{name}", sign(place(raised(CLASS_GLYPHS[unit_class]), scale=1.1)))
        permanent(f"Icon_GetStep2_{name}", sign(badge(HEXAGON, CLASS_GLYPHS[unit_class], GOLD), 96))
        for resistance in range(5):
            permanent(f"Icon_UnitType_Enemy_{unit_class}_{resistance}",
                      sign(badge(star(0, 0, 30, 27, 4), CLASS_GLYPHS[unit_class],
                                 (SHOT_COLOURS + [PURPLE])[resistance], "#FFD9D6")))
    permanent("Icon_UnitType_BG", sign(fill(oval(0, 0, 30), INK, 0.85) + line(oval(0, 0, 30), LINE, 2.5)))
    for name, bars, colour in (("Heavy", 3, ORANGE), ("Medium", 2, BLUE), ("Light", 1, GREEN)):
        chevrons = "".join(cord(f"M-17 {y + 6}L0 {y - 6}L17 {y + 6}", colour, 7)
                           for y in range(7 - 7 * bars, 7 * bars, 14))
        permanent(f"Icon_UnitWeight_{name}", sign(chevrons))
        permanent(f"Icon_UnitWeight_{name}Small", sign(chevrons, 28))
    for number, name in enumerate(JOB_GLYPHS):
        permanent(f"Icon_Job{number}", sign(badge(HEXAGON, name, BLUE if 5 <= number <= 7 else GOLD)))
    for number, (name, colour) in enumerate(SCHOOLS):
        crest = metal("M0-30L25-24V4Q24 20 0 31Q-24 20-25 4V-24Z", colour, 4,
                      line("M0-25L20-20V4Q19 17 0 26Q-19 17-20 4V-20Z", GOLD, 1.5))
        other(f"Icon_Nation_{number}", sign(crest + place(raised(name), 0, -2, 0.62), 96))
    for number, name in enumerate(("shell", "burst", "pierce", "fire")):
        permanent(f"BulletType_{number}",
                  sign(badge(oval(0, 0, 29), name, SHOT_COLOURS[number], light(SHOT_COLOURS[number], 0.5))))
    other("Icon_Emy_AVG", sign(badge(oval(0, 0, 29), "book", BLUE), 96))


def stars(own, total):
    """Stars earned beyond a doll's own rarity are paler."""
    row = "".join(cel(star(60 + (index - (total - 1) / 2) * 19, 13, 11, 5), GOLD if index < own else "#9FE8FF", 2,
                      edge=1.4) for index in range(total))
    return svg((0, 0, 120, 24), row)


def add_stars():
    for total in range(1, 7):
        permanent(f"Quality_{total}", stars(total, total))
        for own in range(1, min(total, 3) + 1):
            permanent(f"Quality_{own}_{total}", stars(own, total))


def add_skills():
    shades = {name: (light(colour, 0.15), dark(colour, 0.55))
              for name, colour in SKILL_COLOURS.items()} | dict(RGB=("#E2483F", "#8E55E0", "#2F86E0"))
    shades = {f"{name}_Skill": colours for name, colours in shades.items()} | dict(
        PFA=shades["GRE"], PFB=shades["YEL"], PFD=shades["RGB"], PFE=shades["BLU"])
    for prefix, outline, size in (("", oval(0, 0, 30), 80), ("L_", "M-21-30H30V21L21 30H-30V-21Z", 48)):
        for name, colours in shades.items():
            other(f"{prefix}{name}",
                  sign(ramp(outline, *colours) + clip(outline, fill("M-32-32H32V-22L-32 12Z", WHITE, 0.12))
                       + line(outline, light(colours[0], 0.5), 2), size))
        for name, sign_name in SKILL_GLYPHS.items():
            other(f"{prefix}Skill_{name}", sign(place(raised(sign_name), scale=0.85), size))
    for number, (name, colour, text) in SKILL_TAGS.items():
        tag = fill("M6 0H56V18L50 24H0V6Z", colour) + label(name, 28, 18, 16, INK)
        other(f"SkillTag_{number}", svg((0, 0, 56, 24), tag))
        other(f"SkillTagInfo_{number}", svg((0, 0, 340, 40), fill(box(0, 0, 340, 40), RAISED) + place(tag, 8, 8)
                                            + label(text, 76, 26, 17, WHITE, "start")))
    for name, sign_name in BUFF_GLYPHS.items():
        permanent(name, sign(place(raised(sign_name), scale=1.15), 32))
    for name, sign_name in ENVIRONMENTS.items():
        other(f"Icon_{name}", sign(badge(oval(0, 0, 29), sign_name, GREEN if name[1] == "G" else BLUE)))


def add_players():
    for number in (1, 2):
        for appearance in [""] + [item["spriteId"] for item in all_items()["itemAppearance"]]:
            area = (-124, -124, 248, 248)
            figure = agent(number, bool(appearance), {"IA0001": "#6B4F3A", "IA0002": "#E4EAF4"}.get(appearance))
            face = framed(ramp(box(*area), "#3F5F99", PANEL) + figure, area, 128)
            half = (-180, -150, 360, 535)
            other(f"Icon_Avatar_{appearance}_{number}", framed(ramp(box(*half), "#3F5F99", PANEL) + figure, half, 288))
            for prefix in ("Icon_", "Icon_Friend_"):
                other(f"{prefix}{appearance}_{number}", face)
        other(f"Icon_TBHead_{number}",
              framed(ramp(box(-140, -134, 280, 280), "#3F5F99", PANEL) + agent(number), (-140, -134, 280, 280), 160))


for add in (add_resources, add_units, add_stars, add_skills, add_players):
    add()
