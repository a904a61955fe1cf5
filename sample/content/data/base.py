"""The dorm's limits, the workshop and the diaries."""

from content.data.rows import row_maker
from content.data.top_bar import GOLD, IRON, OIL, TOKENS, bar
from packer import data_file, raw, ref

workshop_level_info_row = row_maker(
    "upgradeResources upgradeItem describe",
    "studioLevel workNumber")
work_info_row = row_maker(
    "workId workName",
    "level refreshStudioLevel tirednessValue minDollsNum workTime rareItemRewardChance rareResourceRewardChance "
    "chanceAdd")


@data_file("TopBarConfiguration")
def bars():
    return [bar("WorkshopScene", title="工房", counters=(OIL, GOLD, TOKENS)),
            bar("OrderScene", title="工場", counters=(OIL, IRON, TOKENS)),
            bar("TrainScene", title="列車遠征", counters=(OIL, GOLD, TOKENS)),
            bar("TacticalScene", title="戦術研究", counters=(OIL, IRON, GOLD))]


@data_file("PlaceConfigJson")
def settings():
    return dict(defaultUnlockedDollsCount=2, customSuitCount=3, produceItemNumber=2, placeMaxLevel=2,
                thirdDollUnlockCondition="gold:5000_N_N", fourthDollUnlockCondition="N_IM1002:2_300",
                fifthDollUnlockCondition="token:200_N_600", refreshWorkItem="IM0006:1", refreshWorkResource="token:10",
                tirednessRecoverTime=30, tirednessMaxValue=10, refreshWorkNum=3)


@data_file("StudioJson")
def workshop():
    def work(work_id, name, level, hours, tired, least, conditions, chance_add=0, unlocks=1, **rewards):
        one, two, three = (list(conditions) + ["", "", ""])[:3]
        rows = dict(itemReward="", resourceReward="", favoriteReward=0, rareItemReward="", rareResourceReward="",
                    rareItemRewardChance=0, rareResourceRewardChance=0)
        rows.update(rewards)
        return work_info_row(workId=work_id, workName=name, level=level, refreshStudioLevel=unlocks,
                             workTime=int(hours * 3600), tirednessValue=tired, minDollsNum=least,
                             conditionOneId=one, conditionTwoId=two, conditionThreeId=three, chanceAdd=chance_add,
                             **{key: ref("item", value.split(":")[0]) + value[value.index(":"):]
                                if key.endswith("temReward") and value else value for key, value in rows.items()})

    def condition(condition_id, text, kind, number, value=""):
        return dict(conditionId=condition_id, description=text, type=kind, number=number, value=str(value))

    return dict(
        studio=[workshop_level_info_row(studioLevel=1, workNumber=2, condition="", describe="小さな作業場。"),
                workshop_level_info_row(studioLevel=2, workNumber=3, condition="SU001", upgradeResources="gold:3000",
                                        describe="作業台が一つ増える。"),
                workshop_level_info_row(studioLevel=3, workNumber=4, condition="SU001,SU002",
                                        upgradeResources="gold:8000", upgradeItem=ref("item", "IM1001") + ":5",
                                        describe="灯台の大きな仕事も請け負える。\\n作業台がもう一つ増える。")],
        studioCondition=[dict(conditionId="SU001", describe="仕事を{0}件終える", type="number", value=20),
                         dict(conditionId="SU002", describe="代理人レベル{0}以上", type="level", value=30)],
        studioWorkCondition=[condition("SW001", "合計レベル20以上", "level", 20),
                             condition("SW002", "戦車のDOLLS2人", "charClass", 2, 4),
                             condition("SW003", "灯台工科院のDOLLS1人", "nationality", 1, 2),
                             condition("SW004", "レア度3以上のDOLLS1人", "charRarity", 1, 3),
                             condition("SW005", "合計ランク8以上", "starUpgrade", 8)],
        studioWork=[work("WK001", "街灯の修理", 1, 1, 2, 1, ["SW001"], 500, itemReward="IM1001:2",
                         resourceReward="gold:200", favoriteReward=5, rareItemReward="IM1002:1",
                         rareItemRewardChance=1000),
                    work("WK002", "運河の水門点検", 1, 2, 3, 2, ["SW002", "SW003"], 1000, itemReward="IM1001:3",
                         resourceReward="gold:300", favoriteReward=3, rareResourceReward="token:20",
                         rareResourceRewardChance=1500),
                    work("WK003", "時計塔の歯車磨き", 2, 0.5, 2, 3, ["SW001", "", "SW004"], 500,
                         itemReward="IM1001:1", resourceReward="gold:500", favoriteReward=5,
                         rareItemReward="IM0006:1", rareItemRewardChance=1000),
                    work("WK004", "灯台のレンズ交換", 3, 4, 4, 2, ["SW005", "SW002", "SW004"], 700, unlocks=2,
                         itemReward="IM1002:1", resourceReward="gold:800,baseStamina:200", favoriteReward=8,
                         rareItemReward="IM1002:2", rareItemRewardChance=800),
                    work("WK005", "市場の屋台組み立て", 1, 0.75, 1, 1, ["SW003"], 1500, resourceReward="gold:150",
                         rareResourceReward="gold:300", rareResourceRewardChance=2000)])
