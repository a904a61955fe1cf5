"""What the shops sell and what boxes hold. Only the stand-in server reads these files."""

from content.data.roster import DOLLS
from content.data.rows import season_end
from packer import data_file, declare, ref

RESOURCES = ("oil", "iron", "gold", "inten", "taxes", "tokens", "paid")
SUPPLIES, EXCHANGE, RECRUITS, RANDOM, REFRESH, CRYSTALS = 101, 104, 103, 105, 106, 999
SKINS, MEDALS, LANTERNS, MONTHLY = 198, 107, 108, 199
# Goods that are asked for one by one and on no page of their own: the daily special, and the inventory's quick exchange.
UNLISTED = 100


def outfits():
    # Of the roster itself: the copies that benchmarks add have no pictures of their own.
    return [skin for doll in DOLLS for arms in doll.arms for skin in arms.skins if not skin.is_initial]


def skins_on_sale():
    """Three outfits that are not a doll's first, for the skin store. A veteran has yet to buy them."""
    return outfits()[-3:]


def amounts(**named):
    return ",".join(str(named.get(resource, 0)) for resource in RESOURCES)


ITEMS = {
    "itemconsumables": [
        dict(itemid="IC0004", description="錠を開けるには鍵がいる。\\n鍵がなければ結晶石でこじ開けられる。",
             priceReqStr=amounts(tokens=5), itemReqStr="IM0008,50"),
        dict(itemid="IC0007", name="配属通知の箱", description=f"開けると{DOLLS[-1].name}が支度金とともに着任する。", rarity=4)],
    "itemmaterials": [dict(itemid="IM0008", name="鍵のかけら", description="50個で資材箱の錠をひとつ開けられる。", rarity=2,
                           kind="1_2"),
                      dict(itemid="IMC70", name="三割引券", description="品物との交換が三割引になる。", rarity=3, kind="1_2")],
}


@data_file("ItemBoxSet")
def boxes():
    def box(itemid, price="", items="", doll=""):
        return dict(itemid=ref("item", itemid), priceRewardStr=price, itemReward=items, charid=doll)

    return [box("IC0001", amounts(oil=500)), box("IC0002", amounts(gold=1000)), box("IC0003", items="IM2001,1"),
            box("IC0004", amounts(iron=200), "IM1002,2,IM1005,2,IM1009,1"), box("IC0005"),
            box("IC0007", amounts(gold=100), doll=DOLLS[-1].id)]


def good(shopid, page, name, content, *, steps=("1,0",), prices=(), gives=amounts(), items="", cost="", money=0, **more):
    """Every step gives the same. `daily` goods can be bought afresh each day, `weekly` ones each Monday."""
    def each(value, separator="|"):
        return separator.join([str(value)] * len(steps)) if value != "" else ""

    for itemid in (items + "," + cost).strip(",").split(",")[::2]:
        ref("item", itemid)
    return dict(shopid=declare("good", str(shopid)), type=page, name=name, content=content, labelContent="", state=1,
                intervalStr="|".join(steps), priceReqStr="|".join(prices) or each(amounts()), itemCost=each(cost),
                moneyReqStr=each(money, ","), priceRewardStr=each(gives), itemReward=each(items), discount=0,
                charid="", icon="", sortIndex=shopid, displayType=1, startDateTimeT="", endDateTimeT="",
                daily=False, weekly=False) | more


def top_up(shopid, name, gives):
    steps = ((1, 3, 20), (4, 6, 40), (7, 10, 80))
    lines = [f"{first}〜{last}回目：結晶石 {price}個" for first, last, price in steps]
    return good(shopid, SUPPLIES, name, "\\n".join(["購入するほど価格が上がります。", *lines, "回数は毎日5時に戻ります。"]),
                steps=[f"{first},{last}" for first, last, _ in steps], gives=gives, displayType=2, daily=True,
                prices=[amounts(tokens=price) for *_, price in steps])


@data_file("ShopSet")
def goods():
    yield top_up(1, "補給用合金", amounts(oil=600))
    yield top_up(3, "補給用パーツ", amounts(gold=3000))
    # Marked down: the price is already the reduced one, and the card shows the former beside it.
    yield good(4, SUPPLIES, "補給用鋼材", "補給の鋼材。いまは二割引。", steps=["1,5"], prices=[amounts(tokens=16)],
               gives=amounts(iron=2000), displayType=2, discount=20, daily=True)
    yield good(201, EXCHANGE, "上級教本", "交換メダルと引き換える。", items="IT0003,1", cost="IM4004,15")
    yield good(301, RECRUITS, DOLLS[-2].name, DOLLS[-2].description, steps=["1,2"], prices=[amounts(tokens=300)],
               charid=DOLLS[-2].id)
    for index, name in enumerate(("装甲板", "駆動歯車", "照準レンズ", "伝導線")):
        for page, grade, tier in ((RANDOM, "精製", 1), (REFRESH, "粗製", 0)):
            yield good(page * 10 + index + 1, page, grade + name, "ARMSの強化に使う素材。", steps=["1,5"], displayType=2,
                       prices=[amounts(gold=200 * 3**tier)], items=f"IM{1001 + index * 3 + tier},1", daily=True)
    for shopid, count, yen, bonus in ((9901, 300, 610, ""), (9902, 980, 1840, "初回ボーナス付き"), (9903, 2000, 3680, "")):
        yield good(shopid, CRYSTALS, f"結晶石 {count:,}", f"有償結晶石{count:,}個。\\n無期限で使えます。", money=yen,
                   gives=amounts(paid=count), labelContent=bonus, displayType=1, icon=str(shopid))
    # Players still learning the game are offered it for less; the server says so in the good's own reply.
    yield good(2, UNLISTED, "本日の特選パーツ", "毎日5時に入荷する特選品。", steps=["1,3"], prices=[amounts(tokens=15)],
               gives=amounts(gold=5000), displayType=2, daily=True, newcomerCover="_".join(["", "", amounts(tokens=10), "", "", ""]))
    # The inventory's exchange of the resonance pieces that fit any doll.
    yield good(1000000, UNLISTED, "配属推薦状", "共鳴のかけらを集めて配属推薦状と引き換える。", items="IC0005,1", cost="IM9001,20")
    yield good(102001, 102, "パーツ箱", "パーツの詰め合わせ。", prices=[amounts(gold=900)], items="IC0002,1", displayType=2,
               steps=["1,5"], daily=True)
    for index, skin in enumerate(skins_on_sale()):
        price = ({"cost": "IM0003,240"}, {"prices": [amounts(tokens=1200)]}, {"money": 480})[index]
        yield good(198001 + index, SKINS, skin.name, "DOLLSの新しい衣装。", items=f"{skin.id},1", displayType=3,
                   sortIndex=index, icon=str(198001 + index), **price)
    yield good(107001, MEDALS, "上級教本×2", "交換メダルで上級教本を受け取る。毎週月曜に入荷。", items="IT0003,2",
               cost="IM4004,20", steps=["1,10"], displayType=5, weekly=True)
    # A small card shows seven characters of a name, and its icon already counts the ten.
    yield good(107002, MEDALS, "鍵のかけら", "交換メダルで鍵のかけらを十個受け取る。", items="IM0008,10", cost="IM4004,5",
               steps=["1,0"])
    # The favor gifts, where the favor scene sends a player who has run out of one.
    from content.data.items import GIFTS
    for index, name in enumerate(GIFTS):
        yield good(107003 + index, MEDALS, name, "DOLLSに贈る品を交換メダルで受け取る。", items=f"IF000{index + 1},1",
                   cost=f"IM4004,{3 * (index // 2 + 1)}", steps=["1,0"])
    yield good(108001, LANTERNS, "灯籠の福箱", "祭りの間だけ並ぶ、資材の詰め合わせ。", prices=[amounts(oil=3000)],
               items="IM1002,3,IM1005,3,IM4004,5", displayType=7, labelContent="期間限定", icon="108001",
               endDateTimeT=season_end(0))
    festival = outfits()[-4]
    yield good(108002, LANTERNS, festival.name, "祭りの間だけ並ぶ衣装。", items=f"{festival.id},1", displayType=3,
               prices=[amounts(tokens=900)], icon="108002")
    yield good(199002, MONTHLY, "週間補給契約", "掃討の回数が7日間増える。",
               prices=[amounts(tokens=120)], items="IP0002,1", displayType=6, icon="199002")
    # Counted to the minute, so its card says how many days, hours and minutes the contract has left.
    yield good(199003, MONTHLY, "月間補給契約", "30日間、毎日結晶石が届く。",
               prices=[amounts(tokens=600)], items="IP0001,1", displayType=8, icon="199002")
    yield good(199001, MONTHLY, "月間補給パック", "毎日の補給を一月分まとめて受け取る。", money=980, items="IM0005,3",
               gives=amounts(paid=300), displayType=4, steps=["1,1"], labelContent="今月限り", icon="199001")


@data_file("RotatingShopSet")
def rotating_shops():
    """A page with `eachNum` offers that many of its goods at a time."""
    prices = f"{amounts(tokens=10)}|{amounts(tokens=30)}"
    # The refresh page can be redrawn three times a day.
    return [dict(type=RANDOM, eachNum=3, intervalStr="1,2|3,0", priceReqStr=prices, cycle=1),
            dict(type=REFRESH, intervalStr="1,2|3,3", priceReqStr=prices, cycle=1)]
