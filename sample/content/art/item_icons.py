"""An icon for every item, chosen by a word in its name or else by its kind, and the frames that hold them."""
from content.art import things
from content.art.body import figures
from content.art.draw import *
from content.art.glyphs import CLASS_GLYPHS, glyph, raised
from content.art.people import agent
from content.data.items import all_items
from content.data.roster import DOLLS
from content.data.units import everyone
from packer import bundle

RARITY_COLOURS = ["#6F809E", "#A5B1C6", GREEN, BLUE, PURPLE, GOLD, RED]
GRADE_METALS = ["#B9805A", "#C3D0E4", GOLD]
SLOT_GLYPHS = ["hexagon", "shell", "shield", "target", "speed", "flak"]
FIGURES = {figure.id: figure for figure in figures(DOLLS)}
PIECES = {doll.piece_id: FIGURES[doll.skins[0].id] for doll in DOLLS}

GRADED = {"装甲板": things.plates, "駆動歯車": things.drive_wheel, "レンズ": things.lens, "伝導線": things.coil}
TICKETS = {"偵察": "search", "訓練": "target", "指令書": "refresh", "伝票": "fast", "切符": "train", "割引": "shirt",
           "召集": "user-add", "券": "star"}
NAMED = {
    "合金の": lambda: things.crate("#8A6A4A", things.alloy()), "パーツの": lambda: things.crate("#5B7350", things.gear()),
    "錠": lambda: things.crate("#4A6AA5", place(glyph("lock", GOLD), scale=1.7)), "設計図": things.blueprint,
    "推薦": lambda: things.sheet(things.PAPER, glyph("user-add", LINE)),
    "届": lambda: things.sheet(WHITE, glyph("edit", LINE)),
    "教練": lambda: things.book(RED, glyph("upgrade", GOLD)), "笛": things.whistle, "メダル": lambda: things.coin("#C3D0E4"),
    "フレンド": lambda: things.heart(GREEN), "灯籠": things.lantern, "剤": lambda: things.flask(ORANGE),
    "記録章": lambda: things.medal("#C3D0E4", BLUE), "章": lambda: things.medal(GOLD, RED),
    "印": lambda: things.coin(ORANGE, cog(-1, -1, 20, 14)),
    "誓い": lambda: things.gear("#FFD9E4") + place(things.heart(), -8, -7, 0.42),
    "かけら": lambda: things.shard(PURPLE, glow(0, 0, 40, WHITE) + glyph("sparkle")),
    "菓子": things.biscuits, "しおり": things.bookmark, "手帳": lambda: things.book("#2F3F86", glyph("sparkle", GOLD)),
    "茶": things.tea, "風鈴": things.chime, "オルゴール": things.music_box,
}


def bust(figure):
    return place(figure.standing(), 0, -2, 0.44)


def tile(body, colour):
    outline = "M-34-44H44V34L34 44H-44V-34Z"
    return clip(outline, ramp(outline, mix(colour, RAISED, 0.4), PANEL) + body) + line(outline, light(colour, 0.2), 2.5)


def by_kind(kind, item, colour):
    """The picture of an item that is told apart by its kind alone, or None."""
    if kind == "itemequipments":
        return things.chip(colour, raised(SLOT_GLYPHS[int(item["type"]) % len(SLOT_GLYPHS)]))
    if kind == "itemskins" and item["itemid"] in FIGURES:
        figure = FIGURES[item["itemid"]]
        return tile(place(figure.standing(), 0, -14, 0.3), figure.accent)
    if kind == "tbItemClassSuitList":
        return (things.plates(STEEL)
                + place(fill(oval(0, 0, 27), PANEL)
                        + place(glyph(CLASS_GLYPHS.get(int(item["charClass"]), "gear"), GOLD), scale=0.85), -4, -3))
    if kind in ("tbItemFurnitureList", "itemSkinPlaces"):
        piece = next((draw for word, draw in things.FURNITURE.items() if word in item["name"]),
                     things.FURNITURE["ソファ"])()
        return tile(place(piece, 0, 6, 0.75), ORANGE) if kind == "itemSkinPlaces" else piece
    simple = {"itemintensives": lambda: things.book(dark(colour, 0.15), glyph("upgrade")),
              "itemdiarys": lambda: things.book("#8A5A44", glyph("edit", things.PAPER)),
              "itempremiums": lambda: things.sheet(light(colour, 0.7), place(things.gem(), scale=0.6)),
              "itemMainsceneBackground": things.picture,
              "itemAppearance": lambda: tile(place(agent(1, True), 0, -6, 0.38), BLUE)}
    return simple[kind]() if kind in simple else None


def picture(kind, item):
    name, rarity = item["name"], min(int(item["rarity"]), len(RARITY_COLOURS) - 1)
    colour = RARITY_COLOURS[rarity]
    if item["itemid"] in PIECES:
        return things.shard(colour, bust(PIECES[item["itemid"]]))
    if drawn := by_kind(kind, item, colour):
        return drawn
    for word, draw in GRADED.items():
        if word in name:
            return draw(GRADE_METALS[min(rarity, 3) - 1])
    for word, draw in NAMED.items():
        if word in name:
            return draw()
    for word, sign in TICKETS.items():
        if word in name:
            return things.ticket(colour, glyph(sign))
    if kind == "itemFavorite":
        return things.present(colour)
    return things.crate(dark(colour), things.gem(colour)) if kind == "itemconsumables" else things.coin(colour)


def icon(body, size=96):
    return framed(body, (-54, -54, 108, 108), size)


def add_frames(icons):
    outline = "M14 2H110V98L98 110H2V14Z"
    colours = dict(enumerate(RARITY_COLOURS), Skin="#FF8FC0", Debris="#6FE3FF", Fav="#FF7A9C")
    for name, colour in colours.items():
        ground = ramp(outline, PANEL, mix(PANEL, colour, 0.38)) + glow(56, 56, 50, colour, 0.25)
        frame = svg((0, 0, 112, 112), ground + line(outline, colour, 2.5) + fill("M2 14L14 2H26L2 26Z", colour), 1.5)
        icons.fallback_sprite(f"Item_Quality_Boxs_{name}", frame)
        icons.fallback_sprite(f"Item_Quality_BG_{name}", svg((0, 0, 112, 112), ground, 1))
        icons.fallback_sprite(f"Item_Quality_Down_{name}", svg((0, 0, 112, 26), fill("M3 0H109V12L97 24H3Z", INK, 0.75)
                                                               + line("M3 24H98L110 12", colour, 3)))
        if name == 0:
            bundle("game_icon").fallback_sprite("Item_BG", frame)


def add_items(icons):
    # The dolls that only benchmarks have go without.
    unseen = {name for doll in everyone()[len(DOLLS):] for name in (doll.piece_id, *(skin.id for skin in doll.skins))}
    for kind, items in all_items().items():
        for item in items:
            if item["itemid"] in unseen:
                continue
            drawn = icon(picture(kind, item))
            home = bundle("icon_room") if kind in ("tbItemFurnitureList", "itemSkinPlaces") else None
            for target in filter(None, (icons, home)):
                target.fallback_sprite(f"Icon_Item_{item['icon']}", drawn)
            if kind == "itemequipments":
                icons.fallback_sprite(f"Icon_CharCT_{item['icon']}", drawn)
            elif kind == "tbItemClassSuitList":
                icons.fallback_sprite(f"Icon_ItemSuitMax_{item['icon']}", drawn)
            if (kind == "itemmaterials" and item["kind"] == "1_2") or kind == "itemCollection":
                # The screens that show a price in items, and the collection board, spell the prefix in lower case.
                icons.fallback_sprite(f"icon_Item_{item['icon']}", drawn)
    bundle("icon_room").fallback_sprite("Icon_Item_ARP1000",
                                        icon(tile(place(things.FURNITURE["ベッド"](), 0, 6, 0.75), MUTED)))


add_frames(bundle("game_icon_other"))
add_items(bundle("game_icon_other"))
