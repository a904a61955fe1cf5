"""The store's pictures: goods, banners, tags, the monthly page, the outfits on sale, and the store's movies."""
import math

from content.art import things
from content.art.body import figures
from content.art.draw import *
from content.art.glyphs import glyph
from content.art.icons import label
from content.data.goods import outfits, skins_on_sale
from content.data.roster import DOLLS, DOLLS_BY_ID
from packer import bundle, movie_archive

icons = bundle("game_icon_shopicon")
BANNER = (0, 0, 720, 328)


def tile(body, colour):
    outline = "M12 0H200V148L188 160H0V12Z"
    return svg((0, 0, 200, 160), clip(outline, ramp(outline, PANEL, mix(PANEL, colour, 0.5))
                                      + glow(100, 84, 70, colour, 0.35) + place(body, 100, 84, 1.4))
               + line(outline, mix(LINE, colour, 0.5), 3), 1.5)


def crystals(count):
    return "".join(place(things.gem(), dx, dy, 0.7) for dx, dy in ((0, -14), (-26, 10), (26, 10))[:count])


# The goods whose cards show a picture of their own, by their icon.
PICTURES = {"9901": (crystals(1), BLUE), "9902": (crystals(2), BLUE), "9903": (crystals(3), BLUE),
            "198001": (glyph("shirt", WHITE), PURPLE), "198002": (glyph("shirt", WHITE), BLUE),
            "198003": (glyph("shirt", WHITE), ORANGE), "108001": (things.crate(ORANGE, glyph("gift", WHITE)), RED),
            "108002": (glyph("shirt", WHITE), RED),
            "199001": (things.crate(GOLD, glyph("star", WHITE)), GOLD),
            "199002": (glyph("calendar", WHITE), GREEN)}
for name, (body, colour) in PICTURES.items():
    icons.sprite(f"Icon_Shop_{name}", tile(body, colour))


def banner(title, caption, colour, figure=None):
    sky = ramp("M0 0H720V328H0Z", mix(INK, colour, 0.35), PANEL, across=True)
    rays = "".join(fill(f"M{360 + 40 * k} 328L{470 + 70 * k} 0H{500 + 70 * k}Z", colour, 0.08) for k in range(5))
    person = place(figure.standing(), 560, 186, 0.42) if figure else ""
    words = label(title, 40, 150, 52, WHITE, "start") + label(caption, 42, 200, 24, light(colour, 0.5), "start")
    return svg(BANNER, sky + rays + glow(560, 160, 160, colour, 0.4) + person + words, 1)


OUTFITS = {figure.id: figure for figure in figures(DOLLS)}
for index, (skin, colour) in enumerate(zip(skins_on_sale(), (PURPLE, BLUE, ORANGE))):
    figure = OUTFITS.get(skin.id)  # A scaled pack sells skins of made-up dolls, which have no figure.
    icons.sprite(f"Ad_Skin{index + 1}", banner("新しい衣装", f"{skin.name}　入荷", colour, figure))
    icons.sprite(f"Skin_{skin.id}", banner(skin.name, "衣装店で販売中", colour, figure))
festival = outfits()[-4]
icons.sprite(f"Skin_{festival.id}", banner(festival.name, "灯籠市で期間限定", RED, OUTFITS[festival.id]))
icons.sprite("Store7_Picture", svg((0, 0, 720, 196), ramp("M0 0H720V196H0Z", mix(INK, GOLD, 0.3), PANEL, across=True)
                                   + place(things.crate(GOLD, glyph("star", WHITE)), 620, 98, 1.6)
                                   + label("月間補給", 36, 96, 44, WHITE, "start")
                                   + label("毎日の補給を一月分まとめて", 38, 140, 22, light(GOLD, 0.5), "start"), 1))
for name, text, colour in (("Tag_Bonus", "ボーナス", GOLD), ("Tag_Limited", "期間限定", RED)):
    icons.sprite(name, svg((0, 0, 120, 40), fill("M8 0H120V32L112 40H0V8Z", colour) + label(text, 60, 28, 20, INK), 1.5))


def shimmer(colour, seed):
    def frame(time):
        wave = math.tau * time / 2
        stripes = "".join(fill(f"M{x + 60 * math.sin(wave + k):.0f} 0h30l-80 360h-30z", colour, 0.12)
                          for k, x in enumerate(range(-80, 720, 110)))
        return svg((0, 0, 640, 360), fill("M0 0H640V360H0Z", mix(INK, colour, 0.25)) + stripes
                   + glow(320 + 120 * math.cos(wave + seed), 180, 160, colour, 0.35))
    return frame


movies = movie_archive("ShopMovie")
movies.movie("VidraTop", shimmer(BLUE, 0), 2, fps=8)
movies.movie("Vidra1", shimmer(GOLD, 1), 2, fps=8)
outfits = movie_archive("shopskin")
for skin, colour in zip(skins_on_sale(), (PURPLE, BLUE, ORANGE)):
    outfits.movie(f"Skin_{skin.id}", shimmer(colour, 2), 2, fps=8)


def shop_keeper():
    """Ilse minds the store: she stands behind the goods and bows whenever something is bought."""
    from content.art.secretaries import _wearing, model
    rig = model(figures([DOLLS_BY_ID["DOL1020"]])[0])
    (_wearing(rig.animation("Touch", 1.4), "glad").key("chest", rotation=[0, 6, 6, 0], y=[0, 6, 6, 0])
     .key("head", rotation=[0, 9, 8, 0], y=[0, 8, 8, 0]).key("right", rotation=[0, -14, -10, 0]))
    keeper = bundle("res_shopkeeper")
    keeper.lossy = True
    keeper.skeleton("ShopKeeper", rig)
    keeper.template("ShopKeeper", '<Skeleton data="ShopKeeper" animation="Idle"/>')


shop_keeper()


# The entrances of the column: each button's face when chosen and when not, and the title, text and logo pictures
# of the chosen entrance.
ENTRANCES = (("gem", BLUE), ("cart", GREEN), ("shirt", PURPLE), ("swap", ORANGE), ("box", GOLD), ("gift", RED),
             ("star", GOLD))
PLATE = "M10 0H176V{h}L166 {t}H0V10Z"


def entrance_face(mark, colour, chosen):
    height = 96 if chosen else 72
    outline = PLATE.format(h=height - 10, t=height)
    ground = ramp(outline, mix(PANEL, colour, 0.45 if chosen else 0.12), PANEL)
    edge = line(outline, colour if chosen else LINE, 3 if chosen else 2)
    shadow = fade(place(glyph(mark, colour), 150, height / 2, 1.6 if chosen else 1.1), 0.3 if chosen else 0.12)
    return svg((0, 0, 176, height), clip(outline, ground + shadow) + edge, 1.5)


def entrance_title(colour):
    outline = "M0 0H420L396 40H0Z"
    return svg((0, 0, 420, 40), fill(outline, mix(INK, colour, 0.35), 0.85) + fill("M0 0H6V40H0Z", colour)
               + fill("M404 0H420L396 40H380Z", colour, 0.6), 1.5)


def entrance_text(colour):
    # The rule runs under the caption's line, not through it.
    return svg((0, 0, 420, 24), fill("M0 22H360V24H0Z", colour, 0.35) + fill("M0 0H6V24H0Z", colour, 0.6), 1.5)


def entrance_logo(mark, colour):
    ring = line(oval(88, 88, 74), colour, 6) + line(oval(88, 88, 62), light(colour, 0.4), 2, 0.6)
    return svg((0, 0, 176, 176), glow(88, 88, 88, colour, 0.35) + fill(oval(88, 88, 70), mix(INK, colour, 0.3))
               + ring + place(glyph(mark, light(colour, 0.3)), 88, 88, 2.2), 1.5)


for number, (mark, colour) in enumerate(ENTRANCES, 1):
    icons.sprite(f"Entrance{number}_On", entrance_face(mark, colour, True))
    icons.sprite(f"Entrance{number}_Off", entrance_face(mark, colour, False))
    icons.sprite(f"EntranceTitle{number}", entrance_title(colour))
    icons.sprite(f"EntranceText{number}", entrance_text(colour))
    icons.sprite(f"EntranceLogo{number}", entrance_logo(mark, colour))
