"""The home screen's backgrounds, their previews, and the cards of running events."""
import math
from random import Random

from content.art.draw import *
from content.art.glyphs import raised
from content.art.icons import label
from content.art.scenery import WINDOW, city
from packer import bundle, movie_archive

SECONDS = 4
VIEW = (0, 0, 1280, 720)
# The airship floats in the sky between the secretary's head and the menu, which would cut it off further right, at
# every shape of screen that the background covers.
AIRSHIP = (610 / 1280, 190 / 720, 0.55)
BACKGROUNDS = {"Default": city(mood="dusk", seed=4, ship=AIRSHIP), "IBG001": city(mood="night", seed=9, ship=AIRSHIP)}


def far(view):
    def frame(time):
        wave, random = math.tau * time / SECONDS, Random(5)
        glints = "".join(line(f"M{random.gauss(400, 220) + 8 * math.sin(wave + number):.1f} {random.uniform(556, 720):.0f}h44",
                              WINDOW, 2, round(0.2 + 0.2 * math.sin(wave + 2 * number), 2)) for number in range(30))
        return svg(VIEW, view + glints)
    return frame


def near(time):
    """Motes of light that rise and fade, each once in the loop."""
    random, motes = Random(7), ""
    for _ in range(28):
        x, y, age = random.uniform(0, 1280), random.uniform(260, 720), (random.random() + time / SECONDS) % 1
        motes += glow(round(x + 12 * math.sin(math.tau * age), 1), round(y - 70 * age, 1), random.randint(5, 11), WINDOW,
                      round(0.8 * math.sin(math.pi * age), 2))
    return svg(VIEW, motes)


movies, icons = movie_archive("MainSceneBG"), bundle("game_icon")
for name, view in BACKGROUNDS.items():
    movies.movie(f"{name}_2", far(view), SECONDS, size=(1280, 720), quality=30)
    movies.movie(f"{name}_1", near, SECONDS, alpha=True)
    for size, scale in (("S", 0.2), ("M", 0.4), ("L", 0.6)):
        icons.sprite(f"BG_Preview_{size}_{name}", svg(VIEW, view, scale))
for name, glyph in (("HOME_BTNPASS", "book"), ("HOME_BTNPASS_LOCK", "chain")):
    icons.sprite(name, svg((-24, -24, 48, 48), raised(glyph)))


def event_card(title, caption, colour, locked):
    outline = "M12 0H184V108L172 120H0V12Z"
    lanterns = "".join(glow(x, y, 34, colour, 0.7) + fill(box(x - 9, y - 12, 18, 24, 6), light(colour, 0.5))
                       for x, y in ((30, 94), (72, 86), (114, 96), (156, 82)))
    words = label(title, 16, 34, 24, WHITE, "start") + label(caption, 16, 58, 16, light(colour, 0.5), "start")
    shade = fill(outline, INK, 0.6) + label("未開放", 92, 98, 22, WHITE) if locked else ""
    return svg((0, 0, 184, 120), clip(outline, ramp(outline, PANEL, mix(PANEL, colour, 0.45)) + lanterns)
               + line(outline, mix(LINE, colour, 0.4), 3) + words + shade, 1.5)


for name, *card in (("Home_Lanterns", "灯籠祭り", "沿線で開催中", ORANGE),
                    ("Home_LuckyBox", "灯籠の福引箱", "期間限定で入荷", PURPLE),
                    ("Home_Advance", "新任の七日間", "毎日の任務で報酬", BLUE),
                    ("Home_Vote", "人気投票", "推しのDOLLSに一票を", PURPLE),
                    ("Home_MonsterVote", "迎撃投票", "票で首魁を押し返せ", ORANGE)):
    for suffix in ("", "_Lock"):
        bundle("res_home").sprite(name + suffix, event_card(*card, locked=bool(suffix)))
