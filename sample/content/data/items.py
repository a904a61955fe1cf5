"""Items of every kind, with recipes and pools. Another data module adds its own through a dict named ITEMS."""

import importlib
from pathlib import Path

from packer import data_file, declare, ref

COMMON = dict(description="", upicon="", rarity=1, dropFrom="", maxStack=99999, sellPriceStr="", sellItem="")


def zeros(keys):
    return dict.fromkeys(keys.split(), 0)


DEFAULTS = {
    "itemconsumables": dict(kind="1_1", itemType=1, playerLevelReq=1, itemReqStr="", priceReqStr=""),
    "itemequipments": dict(
        zeros("hit hitp dodge dodgep luck luckp critical reac hp powerAG powerAA cmdValue targetWeight armor armorp "
              "armorPenetration armorPenetrationp critDamage skillLevel type"),
        kind="3_1", powerATStr="", combatskilllist="", charLevelReq=1, unlockLevels="", lockTypes=""),
    "itemmaterials": dict(kind="4_2", constructionGoldCost=0, bluePrintType=0),
    "itemintensives": dict(kind="2_1", charid="", charType=0, expIntensive=0, priceReqStr="0,0,0,0,0,0"),
    "itemskins": dict(armsids="", shopad=""),
    "itempremiums": dict(priceRewardStr="", itemRewardStr=""),
    "itemdiarys": {},
    "tbItemClassSuitList": dict(
        zeros("charClass classVariant reac hp powerAG powerAA hit dodge armorPenetration armorRating targetWeight "
              "luck cmdValue mprc aprc"),
        kind="3_3", typeMark=1, percentRebate=50, armsId="", itemCostStr="", resourceCostStr="",
        counterEnvironment="", addSkillStr="", replSkillStr=""),
    "itembattlepass": dict(passId="", questType="", hightShopId=""),
    "itemFavorite": dict(kind="4_1", level=1, type=1, tagOne=1, tagTwo=1),
    "itemCollection": dict(origin=""),
    "itemAppearance": dict(spriteId="", appearanceDescription=""),
    "itemMainsceneBackground": {},
    "itemSkinPlaces": dict(priceBR="", priceItem="", decorateValue=50, maxOwnCount=1),
    "tbItemFurnitureList": dict(priceBR="gold:500", priceItem="", decorateValue=20, theme="灯台の午後", maxOwnCount=5,
                                placementCount=5, produceInterval="", goodsType=1, order="1-1"),
}


# The keepsakes of the collection board: id, name, what it is, where it is found. A veteran holds all but the last.
COLLECTION = [
    ("ICL001", "始発の切符", "最初の作戦の記念品。\\n改札の鋏の跡が残っている。", "第1章をクリア"),
    ("ICL002", "霧笛の模型", "港の霧笛を小さく写した真鍮の模型。", "第1章のステージで入手"),
    ("ICL003", "操車場の鍵", "誰も使わなくなった詰所の鍵。", "探索「操車場」で入手"),
    ("ICL004", "灯台のレンズ片", "割れたレンズの一片。光を当てると虹が出る。", "工房の依頼で入手"),
    ("ICL005", "古い軍帽", "先代の代理人が被っていたという軍帽。", "第2章をクリア"),
    ("ICL006", "星図の羅針盤", "北を指さない不思議な羅針盤。", "遠征「星読み」で入手"),
    ("ICL007", "古いオルゴール", "聞き覚えのある旋律を奏でる。", "ショップで交換"),
    ("ICL008", "乾いた花束", "誰かが窓辺に置いていった花束。", "ログインボーナスで入手"),
    ("ICL009", "錆びた勲章", "名前の刻まれていない勲章。", "第3章をクリア"),
    ("ICL010", "硝子の切符入れ", "光を通すと文字が浮かぶ。", "イベントで入手"),
    ("ICL011", "風見鶏の羽根", "丘の風見鶏から落ちた金属の羽根。", "探索「風待ちの丘」で入手"),
    ("ICL012", "白紙の時刻表", "最後の列車の時刻だけが空白になっている。", "まだ誰も見つけていない"),
]

# The pages of the my-room diaries, found as items; a veteran holds all but the last.
DIARY_PAGES = ("着任の日", "霧の操車場", "灯台の夜", "雨の日の点検", "初めての休暇", "星図の写し", "港の市場", "古い時刻表",
               "麦の穂", "風車の羽根", "羊飼いの笛", "石垣の落書き", "向かい風の日", "気球の綱", "尾根の夕焼け", "雨の匂い",
               "観測所の灯")


def item(itemid, name, description, rarity=1, **fields):
    return dict(itemid=itemid, name=name, description=description, rarity=rarity, **fields)


def gold(amount):
    return f"0,0,{amount},0,0,0"


# Where the first stages that drop each grade of a material stand: the rail yard, the cape, and the rail yard's hard
# level from its fifth stage on (its first four drop the middle grade).
SOURCE_STAGES = (("EVE01011", 1), ("EVE01031", 1), ("EVE01012", 5))
# The materials that searches turn up, in the encounters and at the spots that they find.
SEARCH_FINDS = ("IM1001", "IM1002", "IM1004", "IM1007", "IM1008")


def materials():
    for index, metal in enumerate(("装甲板", "駆動歯車", "照準レンズ", "伝導線")):
        for tier, grade in enumerate(("粗製", "精製", "特製")):
            prefix, first = SOURCE_STAGES[tier]
            itemid = f"IM{1001 + index * 3 + tier}"
            searched = "#SEARCH*1" if itemid in SEARCH_FINDS else ""
            yield item(itemid, grade + metal, f"ARMSの強化に使う{grade}の{metal}。", tier + 1,
                       sellPriceStr=gold(20 * 3**tier), dropFrom=f"MAP*{prefix}{first + index:02}{searched}")
    for fields in (("IM0003", "偵察許可証", "無料回数を超えて偵察を出せる。", 2),
                   ("IM0004", "訓練許可証", "無料回数を超えて訓練に参加できる。", 2),
                   ("IM0005", "戦略指令書", "ステージの挑戦回数を回復する。", 3),
                   ("IM0006", "特急伝票", "工場の注文をすぐに完了させる。", 2),
                   ("IM0007", "伝書の笛", "偵察をすぐに完了させる。", 2),
                   ("IM4004", "交換メダル", "交換所で品物と引き換えられる。", 3),
                   ("IM4006", "友情ポイント", "フレンドとの交流の証。", 1),
                   ("IM5001", "改名届", "プレイヤー名を変更できる。", 3),
                   ("IM6001", "灯籠の芯", "灯籠祭りで集まる記念の品。", 2),
                   ("IM6002", "応援の花票", "人気投票で好きなDOLLSに投じる票。", 2),
                   ("IM6003", "迎撃の号令票", "迎撃投票で投じる票。票を集めたDOLLSが敵の首魁を押し返す。", 3),
                   ("IM6101", "想い出の栞", "ストーリー集の報酬プールで使う栞。", 2),
                   ("IM9001", "共鳴のかけら", "どのDOLLSにもなじむ記憶のかけら。", 3),
                   ("IM10000", "高速建造剤", "建造をすぐに完了させる。", 2),
                   ("IM10001", "急行切符", "派遣をすぐに完了させる。", 2),
                   ("IM7201", "冬の支線の記録", "冬の支線での戦いの記録。集めると戦場レベルが上がる。", 3),
                   ("IM7203", "支線作戦切符", "戦役の作戦に出撃するときに使う切符。", 2),
                   ("IM7202", "灯台線の記録", "灯台線での戦いの記録。集めると戦場レベルが上がる。", 3),
                   ("IM99998", "作戦記録章", "任務の達成を記した小さな章。", 2),
                   ("IM99999", "功績章", "日々の功績をたたえる章。", 3),
                   ("IMC80", "衣装割引券", "衣装の購入が二割引になる。", 3)):
        yield item(*fields, kind="1_2")
    yield item("IM2001", "古い設計図", "DOLLSの建造に使う図面。", 3, bluePrintType=1, constructionGoldCost=500)


# Main CTs open more small slots and longer skill ladders as their rarity rises.
MAIN_CT_SLOTS = ("0,0,-1,-1,-1", "1,0,2,-1,-1", "1,2,0,3,-1", "1,2,3,4,0", "0,0,0,0,0")
MAIN_CT_LEVELS = ("1,0,0,0,0", "1,2,0,0,0", "2,2,1,2,0")


def main_ct(rarity):
    levels = 2 if rarity == 1 else 3
    return dict(lockTypes=MAIN_CT_SLOTS[rarity - 1], unlockLevels="|".join(MAIN_CT_LEVELS[:levels]),
                combatskilllist=",".join(f"SE00{level + 1},1" for level in range(levels)),
                skillLevel=levels)


def circuit_source(slot, rarity):
    """The hunts drop the first firearm circuit; each higher grade is composed from three of the one below."""
    if rarity > 1:
        return r"TXT*倉庫で一つ下の回路を\n3つ合成して作れる。"
    return "MAPDAY*2" if slot == 1 else ""


def equipment():
    slots = (("中枢", "hp", 60), ("火器", "powerAG", 8), ("防盾", "armorp", 2), ("照準", "hitp", 2),
             ("機動", "dodgep", 2), ("対空", "powerAA", 8))
    for slot, (name, stat, step) in enumerate(slots):
        for rarity in range(1, 6):
            kind = main_ct(rarity) if slot == 0 else dict(skillLevel=rarity)
            yield item(f"IE{slot}{rarity}01", f"{name}回路{'ⅠⅡⅢⅣⅤ'[rarity - 1]}", f"{name}の働きを高める回路。",
                       rarity, type=slot, kind="3_2" if slot else "3_1",
                       charLevelReq=1 + (rarity - 1) * 10, upicon=f"IE{slot}{min(rarity + 1, 5)}01",
                       sellPriceStr=gold(50 * rarity), dropFrom=circuit_source(slot, rarity), **{stat: step * rarity},
                       **kind)


# Where each grade of manual is got: the stages, the daily quests and the line's recovery promotion, the mock battles,
# the medal exchange and the main quests, and the lantern festival's lucky box.
BOOK_SOURCES = ("MAP*EVE0101101#QUEST*2#ACT*4002", "MAPDAY*1", "SHOP*107#QUEST*1", r"TXT*灯籠祭りの福引箱から\n出ることがある。")

# The favor gifts, IF0001 on; the medal exchange sells them too.
GIFTS = ("木の実の菓子", "押し花のしおり", "星図の手帳", "香りのよい茶葉", "硝子の風鈴", "銀のオルゴール")


def own_items():
    gifts = GIFTS
    furniture = ("木のベッド", "書き物机", "丸椅子", "本棚", "二人掛けソファ", "鉢植え", "真鍮のランプ", "蓄音機")
    return {
        "itemconsumables": [
            item("IC0001", "合金の補給箱", "開けると合金が手に入る。"),
            item("IC0002", "パーツの補給箱", "開けるとパーツが手に入る。", 2),
            item("IC0003", "設計図の切れ端", "5枚で設計図になる。", 2, itemType=2, itemcostlist="IC0003,5",
                 upicon="IM2001"),
            item("IC0004", "錠つきの資材箱", "パーツを払って開ける資材の箱。", 3, itemType=3, priceReqStr=gold(200),
                 itemReqStr="IM1001,1"),
            item("IC0005", "配属推薦状", "好きなDOLLSを一人選んで迎えられる。", 4, itemType=4,
                 dollList="[DOL1007,DOL1017,DOL2005]"),
            item("IC0006", "特別教練書", "DOLLS一人をレベル30にし、改造を進める。", 4, itemType=6, playerLevelReq=30,
                 dollList="[DOL1001,DOL1007,DOL1010,DOL2001,DOL2008]"),
            item("IC0008", "極秘教練書", "DOLLS一人をレベル100にし、すべての改造を終える。", 5, itemType=6,
                 playerLevelReq=100, dollList="[DOL1001,DOL1015,DOL2003,DOL2008]"),
            item("IC0009", "拡張教練書", "DOLLS一人をレベル80にし、意識拡張を一段進める。", 5, itemType=6,
                 playerLevelReq=80, dollList="[DOL1007,DOL1017,DOL1020,DOL2005]")],
        "itemequipments": equipment(),
        "itemmaterials": materials(),
        "itemintensives": [
            item(f"IT000{tier + 1}", f"{name}教本", f"DOLLSに経験値を{exp}与える。", tier + 1, expIntensive=exp,
                 priceReqStr=gold(exp // 10), sellPriceStr=gold(exp // 20), dropFrom=source)
            for tier, ((name, exp), source) in enumerate(zip((("初級", 100), ("中級", 500), ("上級", 2000), ("特級", 10000)),
                                                             BOOK_SOURCES))],
        "itempremiums": [
            item("IP0001", "月間補給契約", "30日間、毎日結晶石が届く。", 4, priceRewardStr="0,0,0,0,0,50,0"),
            item("IP0002", "週間補給契約", "7日間、掃討の回数が増える。", 3, priceRewardStr="100"),
            item("IP01001", "新任支援契約", "着任した代理人に毎日教本が届く。", 3, itemRewardStr="IT0002,1")],
        "itemdiarys": [item(f"ID{index + 1:04}", name, "執務室で読み返せる日記の一頁。", 2)
                       for index, name in enumerate(DIARY_PAGES)],
        "itembattlepass": [item("IB0001", "作戦手帳の印", "集めると作戦手帳のレベルが上がる。", 3, passId="BP001",
                                questType="20", hightShopId="9701")],
        "itemFavorite": [item(f"IF000{index + 1}", name, "DOLLSに贈ると好感度が上がる。", index // 2 + 1,
                              level=index // 2 + 1, tagOne=index % 3 + 1, tagTwo=index % 2 + 1, dropFrom="SHOP*107")
                         for index, name in enumerate(gifts)],
        "itemCollection": [item(itemid, name, text, 3, origin=origin) for itemid, name, text, origin in COLLECTION],
        "itemAppearance": [item("IA0001", "代理人の外套", "プロフィールに飾れる姿。", 3, spriteId="IA0001",
                                appearanceDescription="霧の街を歩くための厚手の外套。"),
                           item("IA0002", "式典の礼装", "プロフィールに飾れる姿。", 3, spriteId="IA0002",
                                appearanceDescription="開通式のために仕立てた礼装。", dropFrom="期間限定の作戦で入手")],
        "itemMainsceneBackground": [item("IBG001", "月夜の港", "ホーム画面の背景。", 3, backgroundName="月夜の港",
                                         backgroundDesc="月明かりに眠る港町。", origin="ショップ")],
        "itemSkinPlaces": [item("IRS001", "灯台守の部屋着", "宿舎で着る部屋着。灯台守の制服に似せてある。", 3, priceBR="token:300")],
        "tbItemFurnitureList": [item(f"IR000{index + 1}", name, "宿舎に置ける家具。", index % 3 + 1,
                                     order=f"1-{index // 2 + 1}") for index, name in enumerate(furniture)],
    }


def all_items():
    """Rows by kind. A row with a known id adds to that item, so a feature can fill in the fields it owns."""
    modules = (importlib.import_module(f"content.data.{path.stem}") for path in sorted(Path(__file__).parent.glob("*.py")))
    rows = {kind: {} for kind in DEFAULTS}
    for source in (own_items(), *(getattr(module, "ITEMS", {}) for module in modules)):
        for kind, entries in source.items():
            for entry in entries:
                itemid = entry["itemid"]
                cost = dict(itemcostlist=f"{itemid},1") if kind == "itemconsumables" else {}
                rows[kind].setdefault(itemid, {**COMMON, "icon": itemid, **DEFAULTS[kind], **cost}).update(entry)
    return {kind: list(entries.values()) for kind, entries in rows.items()}


@data_file("ItemSet")
def item_set():
    items = all_items()
    for entries in items.values():
        for entry in entries:
            declare("item", entry["itemid"])
    return items


@data_file("ItemCraftSet")
def recipes():
    for index in range(8):
        metal, tier = divmod(index, 2)
        source = 1001 + metal * 3 + tier
        yield dict(craftid=f"CR00{index + 1}", itemid=ref("item", f"IM{source + 1}"), itemRewardNum=1,
                   itemReqStr=f"[{ref('item', f'IM{source}')},3]", resourceReqStr=f"[0,0,{100 * 3**tier}]",
                   campaignEventReq="EVE0101110" if tier else "", buildReq=tier + 1, sort=index, tier=tier + 1)
    # Bulk deals, so that each level of the market has something to offer.
    for index, (level, source, count, reward, amount, stage) in enumerate((
            (1, "IM1001", 9, "IM1003", 1, "EVE0103109"), (1, "IM1004", 2, "IM1007", 2, ""),
            (3, "IM1002", 2, "IM0006", 1, ""), (4, "IM1005", 4, "IM10000", 2, ""), (5, "IM1003", 2, "IM9001", 1, ""))):
        yield dict(craftid=f"CR10{index + 1}", itemid=ref("item", reward), itemRewardNum=amount,
                   itemReqStr=f"[{ref('item', source)},{count}]", resourceReqStr=f"[0,0,0,0,{50 * level}]",
                   campaignEventReq=stage, buildReq=level, sort=10 + index, tier=2)


@data_file("ItemPoolSet")
def pools():
    return [dict(poolid="IPL001", poolName="回路の調達", priceReqOneStr=gold(500), priceReqTenStr=gold(4500),
                 itemid=ref("item", "IM1001"), descriptionOne="回路を1個調達する", descriptionTen="回路を10個調達する")]
