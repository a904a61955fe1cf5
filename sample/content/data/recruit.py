"""The church's pools: which dolls each draws, how likely, what it costs, and the tickets that pay for it.

The stand-in reads these tables; the client learns the pools from its replies.
"""

from content.data.roster import DOLLS
from content.data.rows import season_end
from content.data.top_bar import OIL, TOKENS, bar
from packer import data_file, declare

NOVICE, PICK_UP, FESTIVAL, STANDARD = "G9910", "G0600", "G0500", "G0100"
TICKET, FESTIVAL_TICKET, PICK_TICKET, PICK_TEN_TICKET = "IM3001", "IM3002", "IM3003", "IM3004"
# Per mille of each rarity; a featured doll takes half of her rarity's share.
RATES = {3: 30, 2: 170, 1: 800}
FEATURED_COLOUR = "#E2512BFF"

ITEMS = {"itemmaterials": [
    dict(itemid=TICKET, name="召集状", description="教会でDOLLSを一人召集できる。", rarity=2, kind="1_2",
         dropFrom=r"TXT*週間任務「教会の鐘」の\n報酬で手に入る。"),
    dict(itemid=FESTIVAL_TICKET, name="星祭りの召集状", description="星祭りの召集で使える特別な召集状。", rarity=3,
         kind="1_2"),
    dict(itemid=PICK_TICKET, name="誓約の召集状", description="命定召集で一回召集できる。", rarity=3, kind="1_2"),
    dict(itemid=PICK_TEN_TICKET, name="誓約召集状・十", description="命定召集で十回まとめて召集できる。", rarity=4,
         kind="1_2")]}


def dolls_of(*keys):
    return ",".join(f"DOL{key}" for key in keys)


def group(pool_group, title, dolls, featured="", backgrounds=None, effects=None):
    count = len(dolls.split(","))
    layer = backgrounds or ",".join(["1"] * count)
    sparkle = effects or ",".join(["0"] * count)
    return dict(poolGroup=declare("charpoolgroup", pool_group), title=title, probability="", label="",
                background_1=layer, background_2=layer, dollsid=dolls, effects_1=sparkle, effects_2="0" if count == 1
                else ",".join(["0"] * count), effects_3=",".join(["0"] * count), effects_b1=sparkle,
                effects_b2=",".join(["0"] * count), effects_b3=",".join(["0"] * count), featured=featured,
                members=",".join(doll.id for doll in DOLLS))


@data_file("CharPoolGroupSet")
def groups():
    return [group(NOVICE, "1", "PIC9910", effects="1"),
            group(PICK_UP, "1", "PIC0600", featured=dolls_of("1001", "2001", "1020", "2003")),
            group(FESTIVAL, "1", dolls_of("2001", "1020"), featured=dolls_of("2001", "1020"), effects="1,0"),
            group(STANDARD, "1", f"{dolls_of('1001', '2003')},PIC0100", backgrounds="1,1,0")]


def pool(poolid, pool_group, name, count_reward, price, items="", count_req=0, limit=0, **fields):
    return dict(poolid=declare("charpool", poolid), poolName=name, poolGroup=pool_group, priceReqStr=price,
                itemReqStr=items, countReq=count_req, itemid="", itemCount=0, countReward=count_reward,
                startTimeT="", endTimeT="", drawCount=limit, description="", poolType=0, targetCharIds="",
                resetLimit=0, resetBRConsume="") | fields


@data_file("CharPoolSet")
def pools():
    festival = dict(startTimeT=season_end(-1), endTimeT=season_end(1))
    return [
        pool("A99910", NOVICE, "はじめての召集", 10, "0", limit=1, description="何度でも引き直せる"),
        pool("A00601", PICK_UP, "命定召集", 1, "0,0,0,0,0,300", f"{PICK_TICKET},{PICK_TEN_TICKET}", 1, poolType=1,
             targetCharIds=dolls_of("1001", "2001", "1020", "2003"), resetLimit=3, resetBRConsume="tokenMoney:600",
             itemid=PICK_TICKET, itemCount=1, **festival),
        pool("A00501", FESTIVAL, "星祭りの召集", 1, "0,0,0,0,0,150", FESTIVAL_TICKET, 1, limit=50, itemid=FESTIVAL_TICKET,
             itemCount=1, **festival),
        pool("A00510", FESTIVAL, "星祭りの召集", 10, "0,0,0,0,0,1500", FESTIVAL_TICKET, 10, limit=50,
             itemid=FESTIVAL_TICKET, itemCount=10, description="★3を一人確約", guaranteedRarity=3, **festival),
        pool("A00101", STANDARD, "常設召集", 1, "0,0,0,0,0,150", TICKET, 1, itemid=TICKET, itemCount=1),
        pool("A00110", STANDARD, "常設召集", 10, "0,0,0,0,0,1500", TICKET, 10, itemid=TICKET, itemCount=10)]


@data_file("CharPoolRateSet")
def rates():
    return [dict(rarity=rarity, rate=rate, featuredColour=FEATURED_COLOUR) for rarity, rate in RATES.items()]


@data_file("TopBarConfiguration")
def church_bars():
    draw = dict(title="召集", counters=(TICKET, TOKENS), music="106_Gacha_B")
    return [bar("ChurchScene", **draw), bar("ChurchScene", "DrawPanel", **draw),
            bar("ChurchScene", "BuildPanel", "建造", (OIL, "IM10000", TOKENS), music="106_Gacha_B"),
            bar("ChurchScene", "BuildPanel_2ndPage", "建造", (OIL, "IM10000", TOKENS), music="106_Gacha_B"),
            bar("GaChaScene", title="福箱", counters=("IM6001", TOKENS)),
            bar("GaChaScene", "GaChaPanel", "福箱", ("IM6001", TOKENS))]
