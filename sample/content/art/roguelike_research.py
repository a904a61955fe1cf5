"""The run base's pictures: a research project in its four looks and as a buff, the run's equipment, and the parts an
arms shows at its run level."""
from content.art.draw import BLUE, GOLD, GREEN, INK, LINE, MUTED, ORANGE, PANEL, PURPLE, RED, STEEL, WHITE, framed, line, mix, place, ramp, star, svg
from content.art.glyphs import raised
from content.data.roguelike_base import COMMANDS, ICONS
from packer import bundle

ART = bundle("rogue_res_1")
permanent = bundle("game_icon").fallback_sprite

GLYPHS = dict(Science="flask", Engineering="wrench", Propaganda="notice", Finance="coin", Survey="search", Drill="bolt",
              DrillPlus="bolt", Invest="user-add", Assault="sword", Tactics="book", Sapper="shield", Contract="document",
              Tower="eye", Bastion="city", Rampart="shield", LastLine="flag", Leaflet="plane", Airship="globe",
              Workshop="gear", Factory="factory", Catapult="upgrade", Wonder="crown", ScoutPlane="plane",
              Patrol="search", HighScout="eye", Hold="shield", Mobilize="team", Seal="lock", Prospect="gem",
              RushFactory="factory")
HEXAGON = star(0, 0, 30, 30, 3)
# Looks: A can be researched, B locked, C done, D the large picture of the info panel.
LOOKS = dict(A=(BLUE, WHITE), B=(LINE, MUTED), C=(GOLD, WHITE), D=(GOLD, WHITE))


def project(name, look):
    colour, ink = LOOKS[look]
    body = ramp(HEXAGON, mix(colour, PANEL, 0.5), INK) + line(HEXAGON, colour, 3) + place(raised(GLYPHS[name], ink), scale=0.8)
    return framed(body, (-32, -32, 64, 64), 128 if look == "D" else 88, 2)


for icon in ICONS:
    for look in LOOKS:
        ART.sprite(f"Project_{icon}_{look}", project(icon, look))
    # The HUD's small mark of a command in force.
    ART.sprite(f"Project_{icon}_L", framed(place(raised(GLYPHS[icon], GOLD), scale=0.9), (-32, -32, 64, 64), 40, 2))
# A tactical command's card shows one picture whether it is locked or not: the card greys the locked one.
for icon in sorted({row[3] for row in COMMANDS}):
    ART.sprite(f"Project_{icon}", project(icon, "A"))

EQUIPMENT = dict(Track=("chain", STEEL), Scope=("target", BLUE), Circuit=("bolt", GREEN),
                 Coat=("shirt", PURPLE), Tank=("drop", ORANGE))
for name, (glyph, colour) in EQUIPMENT.items():
    plate = "M-28-22L-22-28H22L28-22V22L22 28H-22L-28 22Z"
    ART.sprite(f"Equip_{name}", framed(ramp(plate, mix(colour, PANEL, 0.55), INK) + line(plate, colour, 2.5)
                                       + place(raised(glyph), scale=0.85), (-32, -32, 64, 64), 56, 2))

for name, glyph, colour in (("Armor", "shield", BLUE), ("Sight", "target", RED), ("Engine", "gear", GREEN)):
    ring = "M0-28A28 28 0 1 1 0 28A28 28 0 1 1 0-28Z"
    permanent(f"Icon_Improve_{name}", framed(ramp(ring, mix(colour, PANEL, 0.5), INK) + line(ring, colour, 2.5)
                                             + place(raised(glyph), scale=0.8), (-32, -32, 64, 64), 64, 2))
