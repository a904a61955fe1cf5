"""The church: the draw panel's tabs, banners, backgrounds and buttons, and the door movie of a draw. The faces of
the drawn cards are the inventory's, in the same bundle."""
import math

from content.art.body import figures
from content.art.draw import *
from content.art.icons import label
from content.data.recruit import FESTIVAL, NOVICE, PICK_UP, STANDARD
from content.data.roster import CLASS_NAMES, DOLLS
from packer import bundle, movie_archive

PANEL_ICONS = bundle("game_icon_drawpanel")
SCREEN = (0, 0, 1280, 720)
BANNER = (0, 0, 960, 540)
DOLL_BY_ID = {doll.id: doll for doll in DOLLS}
FIRST_SKIN = {}
for each in figures(DOLLS):
    FIRST_SKIN.setdefault(each.doll.id, each)
# Each group's colour and its short name on the tab.
GROUPS = {NOVICE: ("#5BD69B", "はじめて", "はじめての召集"), PICK_UP: ("#FF7A9C", "命定召集", "命定召集"),
          FESTIVAL: ("#54B1FF", "星祭り", "星祭りの召集"), STANDARD: ("#FFC000", "常設", "常設召集")}
PICTURES = {"PIC9910": ("#5BD69B", "はじめての召集", "十人の仲間を、納得のいくまで"),
            "PIC0600": ("#FF7A9C", "命定召集", "運命のひとりを選んで迎える"),
            "PIC0100": ("#FFC000", "常設召集", "いつでも開かれた教会の扉")}
PICK_TARGETS = ("DOL1001", "DOL2001", "DOL1020", "DOL2003")


def cut(width, height, corner=16):
    return notched(0, 0, width, height, corner)


def glass_window(x, y, width, height, colour, seed=0):
    """A pointed window of coloured panes."""
    outline = f"M{x} {y + height}V{y + width / 2}Q{x} {y} {x + width / 2} {y}Q{x + width} {y} {x + width} {y + width / 2}V{y + height}Z"
    panes = ""
    for row in range(6):
        for column in range(3):
            shade = [colour, light(colour, 0.4), dark(colour, 0.3), "#B57BFF", "#54B1FF"][(row * 3 + column + seed) % 5]
            panes += fill(box(x + column * width / 3 + 2, y + row * height / 6 + 2, width / 3 - 4, height / 6 - 4), shade, 0.55)
    return clip(outline, fill(outline, INK) + panes) + line(outline, light(colour, 0.5), 3)


def interior(colour, seed=0):
    """The far wall of the church: pillars, windows and the light they let in."""
    rays = "".join(fill(f"M{x} 120L{x - 220} 720H{x + 40}Z", light(colour, 0.6), 0.07) for x in (300, 640, 980))
    windows = "".join(glass_window(x, 110, 150, 300, colour, seed + index) for index, x in enumerate((225, 565, 905)))
    pillars = "".join(fill(box(x, 60, 46, 660), RAISED) + fill(box(x + 8, 60, 8, 660), LINE, 0.6)
                      for x in (120, 440, 790, 1110))
    floor = ramp("M0 560H1280V720H0Z", dark(colour, 0.7), INK)
    return (ramp("M0 0H1280V720H0Z", mix(colour, INK, 0.82), INK, across=False) + windows + pillars + rays + floor
            + glow(640, 250, 260, colour, 0.18))


def near_layer(colour):
    """Motes and a soft floor glow in front of the wall."""
    motes = "".join(glow(60 + (index * 97) % 1180, 80 + (index * 53) % 560, 4 + index % 5, light(colour, 0.5), 0.6)
                    for index in range(40))
    return svg(SCREEN, motes + glow(640, 720, 520, colour, 0.25, 160))


def stars(count, x, y, size=30):
    return "".join(fill(star(x + index * size * 1.1, y, size / 2, size / 4.4), GOLD) for index in range(count))


def doll_banner(doll_id, colour, caption):
    doll, figure = DOLL_BY_ID[doll_id], FIRST_SKIN[doll_id]
    portrait = place(figure.standing(), 660, 430, 1.05)
    frame = cut(960, 540, 28)
    body = (ramp(frame, mix(colour, PANEL, 0.55), INK, across=True) + glow(690, 200, 300, colour, 0.35)
            + "".join(fill(f"M{x} 0L{x + 90} 0L{x - 150} 540L{x - 240} 540Z", WHITE, 0.04) for x in range(420, 1100, 170))
            + portrait + fill("M0 380H960V540H0Z", INK, 0.55)
            + label(doll.name, 330, 450, 64, WHITE, "start") + label(doll.surname, 334, 494, 24, light(colour, 0.4), "start")
            + stars(doll.rarity, 340, 522, 26) + label(CLASS_NAMES[doll.unit_class], 600, 494, 24, MUTED, "start")
            + label(caption, 600, 528, 18, MUTED, "start"))
    return svg(BANNER, clip(frame, body) + line(frame, light(colour, 0.3), 3))


def picture_banner(colour, title, caption, letters=0):
    frame = cut(960, 540, 28)
    envelopes = "".join(place(envelope(colour), 480 + (index - letters / 2) * 40, 250 - abs(index - letters / 2) * 8,
                              0.9, (index - letters / 2) * 6) for index in range(letters))
    body = (ramp(frame, mix(colour, PANEL, 0.6), INK) + glow(480, 240, 320, colour, 0.3) + envelopes
            + fill("M0 400H960V540H0Z", INK, 0.5) + label(title, 480, 470, 60, WHITE)
            + label(caption, 480, 516, 22, light(colour, 0.5)))
    return svg(BANNER, clip(frame, body) + line(frame, light(colour, 0.3), 3))


def envelope(colour):
    paper = cel("M-90-60H90V60H-90Z", "#F3E6C8", 4)
    flap = fill("M-90-60L0 10L90-60Z", "#E2D0A8") + line("M-90-60L0 10L90-60", "#B59A6A", 2)
    seal = fill(oval(0, 10, 18), colour) + fill(star(0, 10, 10, 4), light(colour, 0.6))
    return paper + flap + seal


def title_plate(text, colour, width=520):
    outline = cut(width, 110, 20)
    return svg((0, 0, width, 110), fill(outline, INK, 0.7) + line(outline, colour, 3)
               + fill(box(18, 20, 6, 70), colour) + label(text, 44, 72, 44, WHITE, "start"))


def tab(group, active):
    colour, short, _ = GROUPS[group]
    outline = cut(240, 124, 18)
    shade = mix(colour, PANEL, 0.35 if active else 0.78)
    body = (ramp(outline, shade, INK) + fill(box(0, 0, 10, 124), colour if active else LINE)
            + place(envelope(colour), 190, 78, 0.32) + label(short, 22, 72, 30, WHITE if active else MUTED, "start"))
    return svg((0, 0, 240, 124), clip(outline, body) + line(outline, colour if active else LINE, 3 if active else 2))


def draw_button(count, big):
    width, height = (380, 120) if big else (300, 112)
    outline = cut(width, height, 18)
    colour = GOLD if count == 10 else BLUE
    body = (ramp(outline, light(colour, 0.1), dark(colour, 0.25)) + fill(box(0, height - 10, width, 10), dark(colour, 0.45))
            + label(f"{count}回召集", width - 20, 44, 30 if big else 26, INK, "end"))
    return svg((0, 0, width, height), clip(outline, body) + line(outline, light(colour, 0.4), 2))


def pick_card(doll_id, active):
    doll, figure = DOLL_BY_ID[doll_id], FIRST_SKIN[doll_id]
    colour = GROUPS[PICK_UP][0] if active else LINE
    outline = cut(200, 300, 18)
    # Head and shoulders above the name bar.
    portrait = place(figure.standing(), 100, 75, 0.62)
    body = (ramp(outline, mix(figure.look.accent, PANEL, 0.5), INK) + portrait + fill("M0 236H200V300H0Z", INK, 0.7)
            + label(doll.name, 100, 280, 26, WHITE if active else MUTED))
    shade = "" if active else fill(outline, INK, 0.35)
    return svg((0, 0, 200, 300), clip(outline, body + shade) + line(outline, colour, 5 if active else 2))


def pick_portrait(doll_id):
    figure = FIRST_SKIN[doll_id]
    return framed(figure.standing(), (-280, -160, 560, 1000), 560, 1)


def add_panel_art():
    for group, (colour, _, title) in GROUPS.items():
        PANEL_ICONS.sprite(f"DrawPanel_TglBtn_InActive_{group}", tab(group, False))
        PANEL_ICONS.sprite(f"DrawPanel_TglBtn_Active_{group}", tab(group, True))
    entries = {"DOL1001": ("#FFC000", "常設召集"), "DOL2003": ("#FFC000", "常設召集"),
               "DOL2001": ("#54B1FF", "星祭り限定"), "DOL1020": ("#54B1FF", "星祭り限定")}
    for entry, (colour, caption) in entries.items():
        PANEL_ICONS.sprite(f"DrawPanel_Banner_{entry}", doll_banner(entry, colour, caption))
        PANEL_ICONS.sprite(f"DrawPanel_Bg2_{entry}", svg(SCREEN, interior(colour, len(entry)), 0.5))
        PANEL_ICONS.sprite(f"DrawPanel_Bg1_{entry}", near_layer(colour))
        PANEL_ICONS.sprite(f"DrawPanel_Title_{entry}", title_plate(caption, colour))
    for entry, (colour, title, caption) in PICTURES.items():
        PANEL_ICONS.sprite(f"DrawPanel_Banner_{entry}", picture_banner(colour, title, caption, 10 if entry == "PIC9910" else 3))
        PANEL_ICONS.sprite(f"DrawPanel_Bg2_{entry}", svg(SCREEN, interior(colour, 3), 0.5))
        PANEL_ICONS.sprite(f"DrawPanel_Bg1_{entry}", near_layer(colour))
        PANEL_ICONS.sprite(f"DrawPanel_Title_{entry}", title_plate(title, colour))
    pick_colour = GROUPS[PICK_UP][0]
    PANEL_ICONS.sprite(f"DrawPanel_Bg2_{PICK_UP}", svg(SCREEN, interior(pick_colour, 1), 0.5))
    PANEL_ICONS.sprite(f"DrawPanel_Bg1_{PICK_UP}", near_layer(pick_colour))
    PANEL_ICONS.sprite("DrawPanel_PickUp_Bg", svg(SCREEN, interior(pick_colour, 2), 0.5))
    PANEL_ICONS.sprite("DrawPanel_PickUp_Title", title_plate("命定召集", pick_colour))
    PANEL_ICONS.sprite("DrawPanel_Title", title_plate("命定DOLLSを選ぶ", pick_colour, 600))
    for doll_id in PICK_TARGETS:
        PANEL_ICONS.sprite(f"DrawPanel_Banner_{doll_id}_{PICK_UP}", doll_banner(doll_id, pick_colour, "命定DOLLS"))
        PANEL_ICONS.sprite(f"DrawPanel_PickUp_CardInActive_{doll_id}_{PICK_UP}", pick_card(doll_id, False))
        PANEL_ICONS.sprite(f"DrawPanel_PickUp_CardActive_{doll_id}_{PICK_UP}", pick_card(doll_id, True))
        PANEL_ICONS.sprite(f"DrawPanel_PickUp_{doll_id}_{PICK_UP}", pick_portrait(doll_id))
    dec = cut(760, 420, 24)
    PANEL_ICONS.sprite("DrawPanel_PickUp_Dec", svg((0, 0, 760, 420), fill(dec, PANEL) + line(dec, pick_colour, 3)
        + label("命定召集について", 40, 64, 34, WHITE, "start")
        + "".join(label(text, 40, 130 + index * 52, 22, MUTED, "start") for index, text in enumerate((
            "・候補から一人を命定DOLLSとして選びます。",
            "・召集するたびに命定DOLLSが来る確率が上がります。",
            "・命定DOLLSが来ると、もう一度選び直せます。",
            "・結晶石を払えば、期間中に決まった回数だけ選び直せます。",
            "・確率はいつでも画面の右上に表示されます。")))))
    for count in (1, 10):
        PANEL_ICONS.sprite(f"DrawPanel_DrawBtnBig_{count}", draw_button(count, True))
        PANEL_ICONS.sprite(f"DrawPanel_DrawBtnSmall_{count}", draw_button(count, False))


def door(time):
    """The church door as the camera comes to it, waits, and goes through as it opens."""
    approach = min(time / 3.5, 1)
    opening = min(max((time - 3.8) / 1.2, 0), 1)
    scale = 0.78 + 0.22 * approach + 1.4 * opening ** 2
    flicker = 0.5 + 0.12 * math.sin(time * 13) + 0.08 * math.sin(time * 29)
    swing = 170 * opening
    light_inside = glow(0, -40, 200 + 500 * opening, "#FFE7A8", 0.35 + 0.6 * opening, 260 + 400 * opening)
    leaf = lambda side: fill(f"M0 0H{side * (170 - swing)}V-330H0Z", "#5A3A24") + line(
        f"M{side * 20} -20V-300M{side * 90} -20V-300", "#3E2616", 3)
    frame = (fill("M-230 0V-330Q-230-470 0-470Q230-470 230-330V0Z", "#6F6A74")
             + fill("M-190 0V-330Q-190-430 0-430Q190-430 190-330V0Z", INK) + light_inside
             + place(leaf(-1), -0.5) + place(leaf(1), 0.5)
             + fill(oval(-36 + swing * -0.2, -150, 8), GOLD) + fill(oval(36 + swing * 0.2, -150, 8), GOLD))
    candles = "".join(glow(x, -360, 40, "#FFC46B", flicker) + fill(box(x - 4, -330, 8, 40), "#EDE2CC")
                      for x in (-300, 300))
    wall = ramp("M-1200-1100H1200V500H-1200Z", "#2A2F3E", INK)
    scene = wall + place(frame + candles, 0, 0, 1) + fill("M-1200 0H1200V500H-1200Z", "#1C1A22")
    inside = max(0.0, min(1.0, (time - 4.6) / 0.8))
    return svg((0, 0, 1280, 720), place(scene, 640, 560 + 120 * opening, scale)
               + fill("M0 0H1280V720H0Z", "#FFF4D8", max(0, opening - 0.6) * 2.2 * (1 - inside))
               + fade(study(), inside))


def study():
    """The room behind the door: panelled walls in candlelight, where the files wait."""
    panels = "".join(fill(box(x, 120, 150, 420, 6), "#3B2A20") + line(box(x, 120, 150, 420, 6), "#5A4030", 3)
                     for x in range(40, 1280, 200))
    return (ramp("M0 0H1280V720H0Z", "#2A1D16", "#120C0A") + panels
            + glow(260, 300, 260, "#FFB85A", 0.3) + glow(1020, 300, 260, "#FFB85A", 0.3)
            + fill("M0 560H1280V720H0Z", "#1A120E"))


add_panel_art()
movie_archive("ChurchSceneAnim").movie("ChurchSceneAnim_Door", door, seconds=6, size=(640, 360), fps=15)


def workshop_doll():
    """The doll who keeps the workshop, beside the slots."""
    figure = FIRST_SKIN["DOL1017"]
    return framed(figure.standing(), (-280, -160, 560, 1000), 520, 1)


PANEL_ICONS.sprite("BuildPanel_ImgDoll", workshop_doll())


def box_banner():
    """The lantern festival's lucky boxes, as the box gacha's poster."""
    outline = cut(360, 540, 24)
    boxes = "".join(place(cel(box(-60, -50, 120, 100, 8), colour, 6) + fill(box(-8, -50, 16, 100), GOLD)
                          + fill(box(-60, -12, 120, 16), GOLD), x, y, scale)
                    for x, y, scale, colour in ((120, 330, 0.9, "#C2413A"), (240, 300, 1.1, "#D8643A"),
                                                (180, 410, 1.2, "#B5302F")))
    lanterns = "".join(glow(x, y, 40, "#FFB85A", 0.5) + fill(oval(x, y, 22, 28), "#FF9440")
                       for x, y in ((70, 120), (180, 80), (290, 130)))
    body = (ramp(outline, "#3A2348", INK) + lanterns + boxes + fill("M0 450H360V540H0Z", INK, 0.6)
            + label("灯籠の福引箱", 180, 500, 40, WHITE) + label("引くほど減る、目玉の残りが見える箱", 180, 530, 16, MUTED))
    return svg((0, 0, 360, 540), clip(outline, body) + line(outline, GOLD, 3))


PANEL_ICONS.sprite("GaChaRoot_ImgBanner", box_banner())


def banner_effects():
    """The light of a banner entry whose group lists an effect for it: motes rising in front of the banner and a slow
    glow drifting behind it, in the group's colour."""
    effects = bundle("res_drawpool")
    for entry, group in (("PIC9910", NOVICE), ("DOL2001", FESTIVAL)):
        colour = GROUPS[group][0]
        effects.template(f"DrawPanel_Effect1_{entry}", f'''<Node anchor="fill">
  <Particles sprite="Kit/Star" blend="additive" prewarm="true" rate="6" area="820 440 0" direction="90" spread="25"
             speed="14 40" lifetime="2.5 4" particle-size="8 20" spin="-40 40" sizes="0.4|1|0.3"
             colors="{colour} 0|white|{colour} 0"/>
</Node>''')
        effects.template(f"DrawPanel_Effectb1_{entry}", f'''<Node anchor="fill">
  <Particles sprite="Kit/Glow" blend="additive" prewarm="true" rate="1.5" area="1100 520 0" direction="90" spread="40"
             speed="6 16" lifetime="5 7" particle-size="160 320" colors="{colour} 0|{colour} 0.35|{colour} 0"/>
</Node>''')


banner_effects()
