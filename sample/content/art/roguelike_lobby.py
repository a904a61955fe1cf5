"""The roguelike lobby: its backdrop, the zone strip and its three zones, and the faces of the mode buttons."""
from content.art.draw import BLUE, GOLD, INK, LINE, PANEL, RAISED, RED, WHITE, dark, light, svg
from packer import bundle

ART = bundle("rogue_res_1")

ART.sprite("RogueSelect_BG", svg((0, 0, 320, 180),
    f'<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{INK}"/>'
    f'<stop offset="1" stop-color="{RAISED}"/></linearGradient></defs><rect width="320" height="180" fill="url(#sky)"/>'
    f'<path d="M0 150L40 138L90 146L150 130L210 142L260 128L320 140V180H0Z" fill="{PANEL}"/>'
    f'<path d="M0 164H320M0 170H320" stroke="{LINE}" stroke-width="1.5"/>'
    + "".join(f'<path d="M{x} 164V170" stroke="{LINE}" stroke-width="2"/>' for x in range(6, 320, 14))))
ART.sprite("RogueSelect_Level_BG", svg((0, 0, 200, 120),
    f'<rect x="2" y="2" width="196" height="116" rx="6" fill="{PANEL}" stroke="{LINE}" stroke-width="3"/>'))
ART.sprite("RogueSelect_Level_Effect", svg((0, 0, 200, 120),
    f'<rect x="4" y="4" width="192" height="112" rx="6" fill="none" stroke="{GOLD}" stroke-width="4" opacity="0.8"/>'))
ART.sprite("RogueSelect_TipIcon_UseItem", svg((0, 0, 32, 32),
    f'<circle cx="16" cy="16" r="14" fill="{RED}"/><path d="M16 8V19" stroke="{WHITE}" stroke-width="4" '
    f'stroke-linecap="round"/><circle cx="16" cy="24" r="2.4" fill="{WHITE}"/>'))

# A zone: its sky, hills and the line that crosses them; the later zones are darker and colder.
ZONE_LOOKS = (("#5E6F8E", "#3E4C66", "#C9A46A"), ("#6E5A52", "#453A38", "#E07A42"), ("#8FA7C4", "#5D7391", "#EEF2F8"))
for number, (sky, hill, glow) in enumerate(ZONE_LOOKS, 1):
    ART.sprite(f"RogueSelect_Level_Image_{number}", svg((0, 0, 400, 260),
        f'<rect width="400" height="260" rx="10" fill="{sky}"/><circle cx="300" cy="70" r="34" fill="{glow}" opacity="0.8"/>'
        f'<path d="M0 170Q80 120 160 160T320 150T400 140V260H0Z" fill="{hill}"/>'
        f'<path d="M0 214Q200 190 400 206" stroke="{INK}" stroke-width="8" fill="none"/>'
        + "".join(f'<path d="M{x} 200L{x + 4} 222" stroke="{INK}" stroke-width="4"/>' for x in range(12, 400, 26))
        + f'<path d="M{60 * number} 120V176M{60 * number - 18} 132H{60 * number + 18}" stroke="{dark(hill, 0.5)}" '
          f'stroke-width="6"/><rect x="4" y="4" width="392" height="252" rx="8" fill="none" stroke="{LINE}" '
          f'stroke-width="6"/>'))

# Mode buttons: hard, standard and the inheritance mode, each with its colour; the tip is the mode's mark.
MODE_HUES = (RED, BLUE, GOLD)
ART.sprite("RogueSelect_Level_ButtonEffect", svg((0, 0, 180, 60),
    f'<rect x="3" y="3" width="174" height="54" rx="8" fill="none" stroke="{WHITE}" stroke-width="5"/>'))
for index, hue in enumerate(MODE_HUES):
    ART.sprite(f"RogueSelect_ModeButton_{index}_Select", svg((0, 0, 180, 60),
        f'<rect x="2" y="2" width="176" height="56" rx="8" fill="{hue}" stroke="{light(hue, 0.4)}" stroke-width="3"/>'))
    ART.sprite(f"RogueSelect_ModeButton_{index}_UnSelect", svg((0, 0, 180, 60),
        f'<rect x="2" y="2" width="176" height="56" rx="8" fill="{RAISED}" stroke="{hue}" stroke-width="3"/>'))
    ART.sprite(f"RogueSelect_ModeButton_{index}_Tip", svg((0, 0, 120, 36),
        f'<path d="M8 2H112L104 34H0Z" fill="{dark(hue, 0.2)}"/>'
        + "".join(f'<path d="M{22 + 26 * k} 10L{30 + 26 * k} 18L{22 + 26 * k} 26L{14 + 26 * k} 18Z" fill="{WHITE}"/>'
                  for k in range(3 - index if index < 2 else 1))))

# The doll list's mark of the mode chosen in the lobby, in the mode's colour.
for index, hue in enumerate(MODE_HUES):
    ART.sprite(f"RogueSelect_CharModeTip_{index}", svg((0, 0, 120, 36),
        f'<path d="M8 2H118L110 34H0Z" fill="{dark(hue, 0.35)}" stroke="{hue}" stroke-width="2"/>'
        + "".join(f'<path d="M{24 + 24 * k} 10L{32 + 24 * k} 18L{24 + 24 * k} 26L{16 + 24 * k} 18Z" fill="{hue}"/>'
                  for k in range(3 - index if index < 2 else 1))))

# The ranking's selector faces by mode, and the titles of the reward tiers: medals, then plain badges.
for index, hue in enumerate(MODE_HUES):
    ART.sprite(f"Roguelike_Ranking_Button_{index}_Normal", svg((0, 0, 193, 57),
        f'<path d="M2 2H191V45L179 55H2Z" fill="{RAISED}" stroke="{hue}" stroke-width="3"/>'))
    ART.sprite(f"Roguelike_Ranking_Button_{index}_Select", svg((0, 0, 193, 57),
        f'<path d="M2 2H191V45L179 55H2Z" fill="{hue}" stroke="{light(hue, 0.4)}" stroke-width="3"/>'))
TIER_HUES = (GOLD, "#C9D2DE", "#D08A4E", BLUE, LINE)
for index, hue in enumerate(TIER_HUES):
    ribbon = (f'<path d="M20 4L32 30L44 4Z" fill="{dark(hue, 0.3)}"/><path d="M14 4L26 30L20 34Z" fill="{RED}"/>'
              f'<path d="M50 4L38 30L44 34Z" fill="{RED}"/>') if index < 3 else ""
    ART.sprite(f"Roguelike_RankAward_Title_{index}", svg((0, 0, 64, 64),
        ribbon + f'<circle cx="32" cy="40" r="20" fill="{hue}" stroke="{dark(hue, 0.4)}" stroke-width="3"/>'
        + "".join(f'<circle cx="{32 + (k - (max(1, 3 - index) - 1) / 2) * 9}" cy="40" r="3.2" fill="{INK}"/>'
                  for k in range(max(1, 3 - index)))))
