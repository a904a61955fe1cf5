"""Global settings, opening times, the starting schools and the main city's buildings."""

from content.data.campaign import CLOSES, OPENS
from content.data.roster import DOLLS, SCHOOL_NAMES
from packer import data_file, ref

TOP_BUILDING_LEVEL = 5
# By type: name, description, and the resource slot or the item that it yields, with the amount an hour at level 1.
BUILDINGS = {
    1: ("市庁舎", "街の中心。税金を集め、ほかの施設の上限を決める。", 4, 60),
    2: ("合金炉", "出撃に欠かせない合金を精錬する。", 0, 30),
    3: ("製鋼所", "補給に使う鋼材を生産する。", 1, 30),
    7: ("闇市", "素材を持ち込めば、上等な品に仕立ててくれる。", None, 0),
    9: ("部品工房", "強化に使うパーツを削り出す。", 2, 120),
    12: ("図書館", "DOLLSのための教本を編む。", "IT0001", 1),
}


@data_file("GameConfigSet")
def game_config():
    return dict(
        openScreenAd="https://velkars.example/welcome", openScreenTxt="OpenScreen_Welcome",
        charCmdCampaigneventReq="[EVE0101110,EVE0103106]", charCmdLevelReq="[30,60]",
        maxCharLevel=100, baseCriticalDB=50, moduleSwitch="[1,0]", touchFavoriteNum=5, touchLimit=5,
        constructionTime=3600, fastBuildItemId=ref("item", "IM10000"), maxExpectionValue=99, minExpectionValue=10,
        constructionNum=4, bossRushCostStamina=20, friendGetGiftNum=20, friendApplicationNum=20, friendMaxNum=50,
        friendPointId=ref("item", "IM4006"), friendRecievedNum=20, friendResource=10,
        changeNameItemId=ref("item", "IM5001"), classSuitConsume=100, questItemNumMax=5000, payItemNumMax=50000,
        battlePassItemPrice="[0,0,0,0,0,1,0]")


@data_file("FixedTimeSet")
def fixed_times():
    return [dict(systemName="construction", openTime=dict(time=OPENS), closeTime=""),
            dict(systemName="roguelike", openTime=dict(time=OPENS), closeTime=dict(time=CLOSES))]


@data_file("AcademySet")
def academies():
    return [dict(academyid=school, academyname=name, initchars=",".join(doll.id for doll in DOLLS if doll.school == school))
            for school, name in SCHOOL_NAMES.items()]


def slots(slot, amount):
    return "[" + ",".join(str(amount if index == slot else 0) for index in range(7)) + "]"


@data_file("BuildSet")
def buildings():
    for kind, (name, description, product, rate) in BUILDINGS.items():
        for level in range(TOP_BUILDING_LEVEL + 1):
            amount = rate * level
            resource, item = amount and isinstance(product, int), amount and isinstance(product, str)
            yield dict(
                buildName=name, buildId=kind * 100 + level, buildType=kind, buildLevel=level, description=description,
                playLevel=max(0, level - 1) * 5, imageId=(level + 1) // 2,
                buildTypeAndLevel=f"1,{level}" if kind != 1 and level else "",
                consumItemToLevel=f"{ref('item', 'IM1001')},{level * 2}" if level > 1 else "",
                consumResourceToLevel=slots(2 if kind == 1 else 4, 100 * level * level) if level else "",
                consumTimeToLevel=5 * level * level, instantilyTolevel=10 * level,
                produceResource=slots(product, amount) if resource else "", timeIntevalRP=3600 if resource else 0,
                cumulativeCeilingRP=slots(product, amount * 12) if resource else "",
                produceItem=f"{ref('item', product)},{amount}" if item else "", timeIntevalIP=3600 if item else 0,
                cumulativeCeilingIP=f"{product},{amount * 12}" if item else "",
                taxCeling=10000 * level if kind == 1 else "")
