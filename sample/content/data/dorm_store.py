"""The dorm store: its goods, the furniture's prices and tags, the room sets, and the room's story."""
from content.art.dorm_store import ROOM_SETS
from content.data.rows import FOREVER, season_end
from content.data.stories import KARIN, LEFT, RIGHT, SEREN, enter, leave, narrate, say, scene, story
from packer import data_file, raw, ref

# Furniture: id, price in resources, price in an item, placement limit, production in minutes, store tag.
FURNITURE_PRICES = {
    "IR0001": ("gold:1200", "IM1001:3", 5, "", "1-1"),
    "IR0005": ("gold:1500", "", 3, "", "1-1"),
    "IR0002": ("gold:900", "IM1001:2", 3, 30, "1-2"),
    "IR0004": ("gold:800", "", 3, "", "1-2"),
    "IR0003": ("gold:300", "", 10, "", "1-3"),
    "IR0006": ("gold:200", "", 10, "", "1-3"),
    "IR0007": ("gold:400", "", 4, "", "1-3"),
    "IR0008": ("token:120", "", 1, "", "1-3"),
    "MU0001": ("gold:2400", "", 1, "", "1-3"),
}
# Wallpapers, floors and backdrops: id, name, price, store tag.
INTERIORS = [
    ("IPW001", "木目の腰壁", "gold:2000", "2-1"),
    ("IPW002", "夜空の壁紙", "token:80", "2-1"),
    ("IPF001", "白黒の市松床", "gold:1800", "2-2"),
    ("IPF002", "苔色のタイル", "gold:1600", "2-2"),
    ("IPB001", "港の夜景", "token:60", "2-3"),
]

ITEMS = {"tbItemFurnitureList": [
    dict(itemid=item, priceBR=resources, priceItem=price_item, placementCount=limit, produceInterval=produce, order=tag)
    for item, (resources, price_item, limit, produce, tag) in FURNITURE_PRICES.items()
] + [
    dict(itemid="MU0001", name="真空管ラジオ", description="置くと部屋で好きな音楽を流せる。", rarity=3)
] + [
    dict(itemid=item, name=name, description="部屋の内装を替える。", rarity=2, priceBR=price, priceItem="",
         decorateValue=40, placementCount=1, maxOwnCount=3, order=tag)
    for item, name, price, tag in INTERIORS
]}

_NAMES = {"IR0001": "木のベッド", "IR0002": "書き物机", "IR0003": "丸椅子", "IR0004": "本棚", "IR0005": "二人掛けソファ",
          "IR0006": "鉢植え", "IR0007": "真鍮のランプ", "IR0008": "蓄音機", "MU0001": "真空管ラジオ"}
_SET_NAMES = {"RS001": ("灯台守の寝室", "1-2"), "RS002": ("星見のサロン", "1-1")}


def _goods(number, goods_id_or_item, name, kind, order, contents, limit, start=0, end=FOREVER):
    goods_id = f"PG{number:03d}" if kind != 2 else goods_id_or_item
    return dict(goodsId=goods_id, goodsName=name, goodsType=kind, order=order, icon=goods_id_or_item,
                contents=contents, purchaseLimit=limit, startTime=start, endTime=end)


def store_goods():
    goods = []
    for number, (item, (_, _, limit, _, tag)) in enumerate(FURNITURE_PRICES.items(), 1):
        timed = item == "IR0008"
        goods.append(_goods(number, item, _NAMES[item], 1, tag, ref("item", item) + ":1", limit,
                            start=1 if timed else 0, end=season_end(1) if timed else FOREVER))
    for number, (item, name, _, tag) in enumerate(INTERIORS, 20):
        goods.append(_goods(number, item, name, 1, tag, ref("item", item) + ":1", 2))
    for set_id, pieces, wallpaper, floor in ROOM_SETS:
        counts = {}
        for item, *_ in pieces:
            counts[item] = counts.get(item, 0) + 1
        contents = ",".join(f"{ref('item', item)}:{count}" for item, count in counts.items())
        name, tag = _SET_NAMES[set_id]
        goods.append(_goods(0, set_id, name, 2, tag, contents, 1))
    goods.append(_goods(40, "IRS001", "灯台守の部屋着", 3, "1-1", ref("item", "IRS001") + ":1", 1))
    return goods


# The tracks that the room can play, and the item that lets each be chosen.
def room_music():
    return [dict(itemId=ref("item", "MU0001"), placeBgm="MR_Track_Dawn,MR_Track_Rain,MR_Track_Lamps"),
            dict(itemId=ref("item", "IR0008"), placeBgm="MR_Track_Tea"),
            dict(itemId=ref("item", "IPB001"), placeBgm="MR_Track_March")]


def room_set_rows():
    rows = []
    for set_id, pieces, wallpaper, floor in ROOM_SETS:
        rows.append(dict(RoomSetID=set_id, WallRes=wallpaper or "NONE", FloorRes=floor or "NONE", BGRes="NONE",
                         FurnitureList=raw([dict(FurID=item, PosX=x, PosY=y, PosZ=0, Dir=direction)
                                            for item, x, y, direction in pieces])))
    return rows



@data_file("FAAVG")
def room_stories():
    yield story(
        "PS001", "工具箱の行方", "BG_Day", scene("BG_Day"), enter(SEREN, LEFT), enter(KARIN, RIGHT),
        say(LEFT, "セレン", "カリン、廊下の工具箱。三度目ですよ。"),
        say(RIGHT, "カリン", "だって、直したい窓があったんだもん！"),
        say(LEFT, "セレン", "……その窓、私の部屋のですね。ありがとうございます。"),
        say(RIGHT, "カリン", "えへへ。じゃあ、工具箱は今日だけ見逃して？"), leave(LEFT), leave(RIGHT),
        narrate("その日、工具箱は棚の一番下に、ちゃんと居場所をもらった。"))
