"""The boss rush's bundle: the four map themes with their node bases and previews, stage titles, the run items, the
areas, the word icons, the node layouts and the season's background movie."""
import math
from random import Random

from content.art.draw import *
from content.art.glyphs import glyph
from content.art.scenery import mist, sky, skyline
from content.data.bossrush import AREA_STAGES, BAD_WORDS, GOOD_WORDS, STAGES, THEMES, theme_of
from packer import bundle, data_file, movie_archive

rush = bundle("bossrush")
other = bundle("game_icon_other").fallback_sprite
WIDTH, HEIGHT = 1800, 1000
# Each theme's ground, its accent, and the mood of its sky.
LOOKS = {"Yard": ("#3B3A44", "#D9A23A", "dusk"), "Canal": ("#23404E", "#4FB8C9", "night"),
         "Foundry": ("#4A2E2A", "#E2683F", "dusk"), "Storm": ("#2A2C4A", "#8E7BFF", "fog")}
# The floors sit low and close together, so that at the start, with the map's foot at the screen's foot, the first
# three stand clear of the header on the left, the hint at the top and the buttons on the right; the boss comes into
# view below them when the map is dragged down.
ROWS = ((-390, (-390, -195, 0, 195, 390)), (-260, (-300, -100, 100, 300)), (-130, (-200, 0, 200)), (0, (0,)))
AREA_NAMES = ("操車場", "運河", "鋳造所", "嵐の前線")
ITEMS = (("#5BD69B", "user"), ("#54B1FF", "target"), ("#B57BFF", "sparkle"), ("#FFC000", "star"), ("#FF5A52", "refresh"))


def text(value, x, y, size, colour=WHITE, anchor="middle"):
    return (f'<text x="{x}" y="{y}" font-family="Noto Sans CJK JP" font-weight="bold" font-size="{size}" '
            f'fill="{colour}" text-anchor="{anchor}">{value}</text>')


def points(theme):
    """The spots' places on a theme's map: the rows of the layout, shifted a little by the theme."""
    random = Random(theme)
    return [(x + random.uniform(-16, 16), y + random.uniform(-10, 10)) for y, row in ROWS for x in row]


def ground(theme, width=WIDTH, height=HEIGHT):
    soil, accent, mood = LOOKS[theme]
    horizon = height * 0.18
    spots = points(theme) if width == WIDTH else []
    roads = "".join(f"M{width / 2 + a[0]:.0f} {height / 2 - a[1]:.0f}L{width / 2 + b[0]:.0f} {height / 2 - b[1]:.0f}"
                    for a in spots for b in spots if 60 < b[1] - a[1] < 200 and abs(b[0] - a[0]) < 240)
    return (sky(width, round(horizon), mood, len(theme)) + skyline(width, round(horizon), 90, mix(soil, INK, 0.3), len(theme))
            + ramp(box(0, horizon, width, height - horizon), soil, mix(soil, INK, 0.55))
            + line(roads, mix(accent, soil, 0.6), 16, 0.55) + line(roads, accent, 3, 0.5)
            + mist(width, height * 0.55, height * 0.2, WHITE, 0.06))


def pedestal(theme, floor):
    soil, accent, _ = LOOKS[theme]
    size = 1 + floor * 0.08
    return svg((-70, -46, 140, 92), place(fill(oval(0, 8, 64, 30), INK, 0.5) + ramp(oval(0, 0, 62, 28), light(soil, 0.25), soil)
                                          + line(oval(0, 0, 62, 28), accent, 3), scale=size / 1.2))


def preview(theme, floor):
    return svg((0, 0, 480, 150), ground(theme, 480, 150) + place(pedestal_body(theme), 240, 110 - floor * 8, 1.4 + 0.2 * floor))


def pedestal_body(theme):
    soil, accent, _ = LOOKS[theme]
    return ramp(oval(0, 0, 62, 28), light(soil, 0.25), soil) + line(oval(0, 0, 62, 28), accent, 3)


def item(index):
    colour, name = ITEMS[index]
    return svg((-48, -48, 96, 96), cel(star(0, 0, 42, 42, 6), colour) + place(glyph(name, INK), scale=1.1))


def word_icon(colour, mark, small=False):
    body = cel(oval(0, 0, 40), mix(colour, PANEL, 0.35)) + line(oval(0, 0, 40), colour, 4) + text(mark, 0, 14, 40, colour)
    return svg((-24, -24, 48, 48), place(body, scale=0.5)) if small else svg((-48, -48, 96, 96), body)


for theme, (name, stages) in THEMES.items():
    soil, accent, _ = LOOKS[theme]
    rush.sprite(f"Map_{theme}", svg((0, 0, WIDTH, HEIGHT), ground(theme)))
    rush.sprite(f"BG_{theme}", svg((0, 0, 640, 360), ramp(box(0, 0, 640, 360), mix(soil, INK, 0.5), INK)))
    rush.sprite(f"Prev_{theme}", svg((0, 0, 160, 108), ground(theme, 160, 108) + line(box(1, 1, 158, 106), accent, 2)))
    rush.sprite(f"Title_{theme}", svg((0, 0, 400, 72), text(name, 200, 52, 44, accent)))
    for floor in range(4):
        rush.sprite(f"Node_{theme}_{floor}", pedestal(theme, floor))
        rush.sprite(f"NodePrev_{theme}_{floor}", preview(theme, floor))
    rush.sprite(f"QuestBG_{theme}", svg((0, 0, 640, 360), ground(theme, 640, 360)))

for stage in range(1, STAGES + 1):
    accent = LOOKS[theme_of(stage)][1]
    rush.sprite(f"Title_{stage}", svg((0, 0, 400, 72), text(f"L.{stage}", 70, 52, 40, WHITE) +
                                      text(THEMES[theme_of(stage)][0], 250, 52, 40, accent)))

for index in range(5):
    rush.sprite(f"Item_{index}", item(index))

for index, name in enumerate(AREA_NAMES):
    theme = list(THEMES)[index]
    accent = LOOKS[theme][1]
    rush.sprite(f"AreaPrev_{index}", svg((0, 0, 320, 440), ground(theme, 320, 440) + line(box(1, 1, 318, 438), accent, 3)))
    # The way through the area's stages, spot by spot, under the number of stages it holds.
    spots = [(60 + 200 * (step % 2), 380 - 70 * step) for step in range(5)]
    route = "M" + "L".join(f"{x} {y}" for x, y in spots)
    rush.sprite(f"AreaRoute_{index}", svg((0, 0, 320, 440), line(route, accent, 5, 0.8)
                                          + "".join(fill(oval(x, y, 12), INK) + line(oval(x, y, 12), accent, 4) for x, y in spots)
                                          + fill(box(16, 16, 176, 52), INK, 0.75)
                                          + text(f"全{min(AREA_STAGES[index], 18)}段階", 28, 54, 30, accent, "start")))
    rush.sprite(f"AreaTitle_{index}", svg((0, 0, 260, 48), text(name, 10, 38, 34, accent, "start")))

for word_id, _, _ in GOOD_WORDS:
    other(f"Icon_BRW_{word_id}", word_icon(GREEN, word_id[2:]))
    other(f"Icon_BRW_{word_id}_S", word_icon(GREEN, word_id[2:], True))
for word_id, _, _, _ in BAD_WORDS:
    other(f"Icon_BRW_{word_id}", word_icon(RED, word_id[2:]))
    other(f"Icon_BRW_{word_id}_S", word_icon(RED, word_id[2:], True))
other("Icon_BRW_Random", word_icon(GOLD, "?"))


def layout(theme):
    return lambda: {"MapData": [{"x": round(x, 1), "y": round(y, 1)} for x, y in points(theme)]}


for theme in THEMES:
    data_file(f"BRMapData_{theme}")(layout(theme))

SECONDS = 4


def background(time):
    """Signal lights sweeping over the yard in the fog."""
    turn = math.tau * time / SECONDS
    beams = "".join(f'<path d="M{120 + 200 * n} 300L{60 + 200 * n + 160 * math.sin(turn + n)} 40L{180 + 200 * n + 160 * math.sin(turn + n)} 40Z" '
                    f'fill="#FFC000" opacity="{0.05 + 0.04 * math.sin(turn + 2 * n):.2f}"/>' for n in range(3))
    return f'<svg viewBox="0 0 640 360">{ground("Yard", 640, 360)}{beams}</svg>'


movie_archive("BossRushBG").movie("Yard", background, SECONDS, fps=8, quality=40)
