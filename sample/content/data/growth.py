"""What a doll's breakthrough asks of her shards, and the two shops that sell them on the spot."""
from content.data.goods import UNLISTED, amounts, good
from content.data.roster import DOLLS
from packer import data_file

BREAK_COUNTS = (20, 40, 80)
BREAK_GOLD = (2000, 6000, 15000)
BREAK_LEVELS = (10, 30, 50)


def break_shops(doll):
    """The first sells her shards for parts, dearer after the fiftieth; the second trades medals. Copies have none."""
    index = next((at for at, each in enumerate(DOLLS) if each.id == doll.id), None)
    return () if index is None else (7101 + 2 * index, 7102 + 2 * index)


def break_table(doll):
    return dict(goldCosts=",".join(map(str, BREAK_GOLD)), itemCosts=",".join([doll.piece_id] * 3),
                itemSubs="IM9001,IM9001,IM9001", itemNumbers=",".join(map(str, BREAK_COUNTS)),
                charLevelReqs=",".join(map(str, BREAK_LEVELS)))


@data_file("ShopSet")
def break_goods():
    for doll in DOLLS:
        by_parts, by_medals = break_shops(doll)
        name = f"{doll.name}のかけら"
        yield good(by_parts, UNLISTED, name, "記憶のかけらを工廠で複製する。\\n50個を超えると値上がりする。", steps=["1,50", "51,0"],
                   prices=[amounts(gold=300 * doll.rarity), amounts(gold=600 * doll.rarity)], items=f"{doll.piece_id},1")
        yield good(by_medals, UNLISTED, f"{name}（交換）", "交換メダルと引き換える。", items=f"{doll.piece_id},1",
                   cost=f"IM4004,{doll.rarity + 1}")
