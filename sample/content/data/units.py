"""Dolls, arms, enemies and lent dolls, worked out from the roster."""
from dataclasses import replace

from content.data.roster import (ARTILLERY, ATTACKER, BOMBER, CLASS_NAMES, DESTROYER, DOLLS, ENEMIES, FIGHTER, FLAK, HEAVY,
                                 LIGHT, MEDIUM, SCHOOL_NAMES, TANK)
from content.data.growth import break_shops, break_table
from content.data.skills import CLASS_JOBS, WEAPONS
from packer import SCALE, data_file, declare, ref

MAX_LEVEL = 100
COMMAND_VALUE = 60
HIGH_EXPLOSIVE, ARMOUR_PIERCING, INCENDIARY = 1, 2, 3
# Power against ground and air, penetration, reaction and bullet type. Whatever flies acts before the ground.
CLASS_STATS = {FIGHTER: (36, 66, 40, 90, ARMOUR_PIERCING), ATTACKER: (62, 34, 46, 80, HIGH_EXPLOSIVE),
               BOMBER: (66, 30, 40, 72, HIGH_EXPLOSIVE), TANK: (60, 40, 44, 40, ARMOUR_PIERCING),
               DESTROYER: (68, 36, 58, 35, ARMOUR_PIERCING), FLAK: (38, 70, 38, 55, HIGH_EXPLOSIVE),
               ARTILLERY: (64, 32, 38, 20, INCENDIARY)}
# Units in a stack, and each one's hit points, armour and dodge. Fewer units hit harder.
WEIGHT_STATS = {HEAVY: (2, 260, 50, 42), MEDIUM: (3, 150, 40, 48), LIGHT: (4, 100, 32, 54)}
GAINS = "hps powerAGs powerAAs dodges armorRatings armorPenetrations hits reacs criticals critDamages lucks targetWeights reformDegrees".split()


def everyone():
    """For benchmarks the roster is repeated under further numbers."""
    return DOLLS + [replace(doll, key=str(3000 + copy * len(DOLLS) + index))
                    for copy in range(SCALE - 1) for index, doll in enumerate(DOLLS)]


def every_arms():
    return [(doll, arms) for doll in everyone() for arms in doll.arms]


def joined(values, separator=","):
    return separator.join(str(value) for value in values)


def gains(levels, **steps):
    """Per-level lists in which each stat rises by its step."""
    table = {key: joined(steps.get(key, 0) * level for level in range(1, levels + 1)) for key in GAINS}
    return table | dict(maxLevel=levels, powerATs=joined(["0,0,0"] * levels, "|"))


def base_stats(doll, tier=0):
    against_ground, against_air, penetration, reaction, bullet = CLASS_STATS[doll.unit_class]
    units, hp, armour, dodge = WEIGHT_STATS[doll.weight]
    quality = 1 + 0.06 * (doll.rarity - 1) + 0.15 * tier
    punch = quality * 3 / units
    return dict(units=units, hp=round(hp * quality), armor=round(armour * quality), dodge=dodge, hit=52, bullet=bullet,
                powerAG=round(against_ground * punch), powerAA=round(against_air * punch),
                penetration=round(penetration * quality), reac=reaction + doll.weight * 4 + doll.rarity,
                hitWeightAG=1500 if against_ground > against_air else 800, hitWeightAA=800 if against_ground > against_air else 1500)


def part_ids(arms):
    """The weapon, the frame and the ammunition that it starts with, a better ammunition, and a second weapon."""
    return [f"IMP{arms.id[3:]}{slot}" for slot in "12345"]


@data_file("CharacterSet")
def characters():
    for doll in everyone():
        stats = base_stats(doll)
        growth = dict(hit=0.2, dodge=0.15, luck=0.1, hp=stats["hp"] / 40, powerAG=stats["powerAG"] / 40,
                      powerAA=stats["powerAA"] / 40, armor=0.4, armorPenetration=0.5)
        yield dict(
            {f"{name}GrowthStr": joined([round(rate, 2)] * (MAX_LEVEL // 20)) for name, rate in growth.items()},
            charid=declare("doll", doll.id), charName=doll.name, charDescription=f"{doll.description};召集で仲間になる",
            charRarity=doll.rarity, charStar=doll.rarity, charType=doll.kind, armsid=doll.arms[0].id, reformDegree=20 * doll.rarity,
            synthesizePiece=f"{ref('item', doll.piece_id)},{20 * doll.rarity}", shopids=joined(break_shops(doll)), place=1,
            combatSkillListStr=ref("skill", "SP001" if doll.weight == HEAVY else "SP002"),
            charUpgrade=dict(gains(3, hps=12, powerAGs=4, powerAAs=4, armorRatings=2, criticals=1, reformDegrees=15),
                             charid=doll.id, name="限界突破", description="記憶のかけらで潜在能力を引き出す。", icon="",
                             skillUps="1|1|1", **break_table(doll)),
            charCmd=dict(charid=doll.id, itemReqStr="IM1002,5|IM1003,5", priceReqStr="0,0,3000|0,0,9000",
                         cmdValueStr=joined(COMMAND_VALUE // stats["units"] * level for level in (1, 2))))


# A doll raised between two schools chooses which of them she belongs to.
CHOOSING_DOLLS = {"2002": "2,4"}


def nationality(doll):
    if doll.key not in CHOOSING_DOLLS:
        return dict(nationality=doll.school)
    return dict(nationality=6, nationChoices=CHOOSING_DOLLS[doll.key])


@data_file("ArmsSet")
def arms_rows():
    for doll, arms in every_arms():
        stats = base_stats(doll, arms.tier)
        jobs = CLASS_JOBS[doll.unit_class]
        yield dict(
            armsid=declare("arms", arms.id), charid=doll.id, buildSecond=600 * doll.rarity,
            buildBaseCost=30, buildHighCost=10, charClass=doll.unit_class, classVariant=doll.weight, aprc=4, mprc=1,
            charReinforcement=COMMAND_VALUE // stats["units"], supplyBaseCost=12 // stats["units"], supplyHighCost=0,
            initialSkinid=ref("item", arms.skins[0].id), initialJobid=jobs[0], jobidsStr=joined(jobs), targetWeight=6 - doll.weight,
            cmdValue=COMMAND_VALUE, hp=stats["hp"] // 2, dodge=stats["dodge"], luck=5, reformDegree=40 * arms.tier, updateList="",
            combatskilllist="SP003,1" if doll.weight == LIGHT else "", leaderskilllist=ref("skill", "SL001"),
            initialImprovementStr=joined(part_ids(arms)[:3] + part_ids(arms)[4:]), **nationality(doll))


@data_file("ArmsDataDetail")
def arms_details():
    for number, (doll, arms) in enumerate(every_arms(), 1):
        yield dict(ArmsID=arms.id, ArmsName=arms.name, CharName=doll.name, CharNameSh=doll.name, ArmsNo=f"{number:03}",
                   FullName=f"{doll.name}・{doll.surname}", PrototypeID=doll.arms[0].id, ArmsType=CLASS_NAMES[doll.unit_class],
                   Academy=SCHOOL_NAMES[doll.school], BackData=doll.description, CV="合成音声")


@data_file("ImprovementSet")
def improvements():
    blank = dict.fromkeys("reac hp hit powerAG powerAA dodge armorPenetration armor bulletType damageMode hitWeightAA hitWeightAG "
                          "critDamage critical luck".split(), 0) | dict(icon="", powerATStr="", combatskilllist="")
    for doll, arms in every_arms():
        stats = base_stats(doll, arms.tier)
        weapon, frame, shell, better_shell, long_weapon = part_ids(arms)
        fire = {key: stats[key] for key in ("powerAG", "powerAA", "hit", "hitWeightAG", "hitWeightAA")}
        skills = joined(f"{row['skillid']},1" for row in WEAPONS[doll.unit_class])
        yield blank | dict(improvementid=weapon, slot=1, name=f"{arms.name}の主兵装", description="標準の兵装。", powerATStr="0,0,0",
                           combatskilllist=skills, **fire)
        # A longer barrel hits the ground harder and follows aircraft less well.
        yield blank | dict(improvementid=long_weapon, slot=1, name=f"{arms.name}の長砲身", description="射程を伸ばした兵装。",
                           powerATStr="0,0,0", combatskilllist=skills,
                           **fire | dict(powerAG=fire["powerAG"] + 8, powerAA=max(fire["powerAA"] - 6, 0), hit=fire["hit"] - 3))
        yield blank | dict(improvementid=frame, slot=2, name=f"{arms.name}の機体", description="標準の機体。",
                           hp=stats["hp"] - stats["hp"] // 2, armor=stats["armor"], reac=stats["reac"])
        for part, name, text, extra, picture in ((shell, "通常弾", "扱いやすい標準の弾。", 0, "1"),
                                                  (better_shell, "強装弾", "装甲を抜きやすい弾。", 8, "2")):
            yield blank | dict(improvementid=part, slot=3, name=name, description=text, bulletType=stats["bullet"], icon=picture,
                               armorPenetration=stats["penetration"] + extra, critical=5 + extra // 2)


@data_file("UpgradeSet")
def rank_trees():
    def node(arms, number, name, rank, levels, after=0, steps=None, **fields):
        # Three nodes to a page, on the points that the layouts of all classes share.
        return dict(gains(levels, reformDegrees=3, **(steps or {})), upgradeid=f"U{arms.id[3:]}{number:02}", armsid=arms.id, name=name,
                    description=f"{arms.name}に{name}を施す。", icon=(number - 1) % 3 + 1, rankLevel=rank,
                    upgradePoint=f"{(number - 1) % 3 + 1}-1", skillid="", skillLevel=0, counterEnvironment="",
                    counterEnvironmentName="", unlockArmsid="", improvementid="", unlockLevel=1,
                    upgradeReqs=f"U{arms.id[3:]}{after:02},1" if after else "", charLevelReqs=joined([rank * 10 - 9] * levels),
                    goldCosts=joined(200 * rank * level for level in range(1, levels + 1)),
                    itemCosts=joined((f"IM{1000 + rank},{level}" for level in range(1, levels + 1)), "|")) | fields

    for doll, arms in every_arms():
        yield node(arms, 1, "火力調整", 1, 3, steps=dict(powerAGs=2, powerAAs=2))
        yield node(arms, 2, "装甲補強", 1, 3, 1, dict(hps=6, armorRatings=1))
        yield node(arms, 3, "駆動系調整", 1, 1, 2, dict(dodges=2, reacs=1))
        yield node(arms, 4, "弾薬改良", 2, 1, 3, icon=6, improvementid=part_ids(arms)[3])
        # Light arms are drilled in the rough-ground skill that they already carry.
        if doll.weight == LIGHT:
            yield node(arms, 5, "悪路走行訓練", 2, 3, 4, dict(hits=1), skillid=ref("skill", "SP003"), skillLevel=1)
        else:
            yield node(arms, 5, "照準改良", 2, 3, 4, dict(hits=1))
        yield node(arms, 6, "弱点解析", 2, 1, 5, dict(criticals=3, armorPenetrations=2))
        # Every remodel hangs on the base arms' last rank: a rank of its own would be an empty page.
        for remodel in doll.arms[1:] if arms.tier == 0 else ():
            yield node(arms, 6 + remodel.tier, f"{remodel.name}への改造", 2, 1, 5 + remodel.tier, icon=7 + remodel.tier,
                       description=f"{arms.name}を{remodel.name}に改造する。", upgradePoint=f"10-{remodel.tier}", unlockArmsid=remodel.id)
        # A second remodel's own tree also holds the first remodel's point, so that its card can name the step before it.
        if arms.tier == 2:
            first = doll.arms[1]
            yield node(arms, 7, f"{first.name}の記録", 2, 1, 6, icon=8, description=f"{first.name}の改造記録を引き継ぐ。",
                       upgradePoint="10-1", unlockArmsid=first.id)
        # Larger trees give the loading benchmark its bulk.
        for number in range(10, 10 + (SCALE - 1) * 3 // 2):
            yield node(arms, number, "追加調整", 3, 5, 6, dict(hps=1))


@data_file("CharLevelSet")
def levels():
    return [dict(charLevelType=0, charLevel=level, charLevelupExp=60 + 20 * level + level * level) for level in range(1, MAX_LEVEL)]


# Hit points of one unit, power, armour, reaction and skills.
ENEMY_STATS = {"001": (70, 26, 26, 38, "WE01,SP003"), "002": (90, 32, 34, 32, "WE02"), "003": (80, 30, 30, 52, "WE03"),
               "004": (75, 30, 24, 22, "WE04"), "005": (60, 26, 22, 62, "WE05"), "006": (100, 32, 32, 28, "WE06"),
               "007": (620, 62, 46, 30, "WE07,ST001"), "008": (760, 64, 42, 44, "WE09")}
# Points that a storm of its own takes off every blow first.
ENEMY_SHIELDS = {"008": dict(shield=400)}
# Active skills that the server adds to an enemy when its details are asked for; only the stand-in reads "rushSkills".
SERVER_SKILLS = {"001": "SJ003"}


@data_file("EnemyDataSet")
def enemies():
    for enemy in ENEMIES:
        hp, power, armour, reaction, skills = ENEMY_STATS[enemy.key]
        row = dict(enemyid=declare("enemy", enemy.id), enemyName=enemy.name, charDescription=enemy.description, skinid=enemy.skin_id,
                   charType=enemy.kind, charClass=enemy.unit_class, classVariant=enemy.weight, charRarity=enemy.rarity, baseHp=hp,
                   isBoss=enemy.is_boss, combatSkillListStr=joined(ref("skill", each) for each in skills.split(",")),
                   baseArmorResistancestr=joined(10000 + 500 * (kind == int(enemy.key) % 4) for kind in range(4)),
                   baseAAHitWeight=600, baseAGHitWeight=900, baseAAPower=power * (3 if enemy.unit_class in (FLAK, FIGHTER) else 2) // 2,
                   baseAGPower=power, baseArmorPenetration=36, baseDodgeRating=48, baseHit=50, baseArmorRating=armour,
                   baseLuckRating=3, baseReac=reaction)
        # The keys "shield" and "transformsInto" are for the stand-in's referee.
        row |= ENEMY_SHIELDS.get(enemy.key, {})
        if enemy.key in SERVER_SKILLS:
            row["rushSkills"] = joined(ref("skill", each) for each in SERVER_SKILLS[enemy.key].split(","))
        if "ST001" not in skills:
            yield row
            continue
        opened = declare("enemy", enemy.id + "T")
        yield row | dict(transformsInto=opened)
        yield row | dict(enemyid=opened, enemyName=f"{enemy.name}・解放", combatSkillListStr="WE08", baseHp=hp // 2, baseArmorRating=armour // 2)


def npc_id(doll):
    return f"NPC{doll.key}"


@data_file("BattleNpcSet")
def lent_dolls():
    for doll in DOLLS:
        stats, arms, job = base_stats(doll, 1), doll.arms[0], CLASS_JOBS[doll.unit_class][0]
        yield dict(
            {key: stats[key] for key in ("hp", "hitWeightAG", "hitWeightAA", "powerAG", "powerAA", "dodge", "reac")},
            battleNpcId=npc_id(doll), initialSkinid=arms.skins[0].id, charReinforcement=COMMAND_VALUE // stats["units"],
            charLevelType=10, charRarity=doll.rarity, baseRare=doll.rarity, initialJobid=job, initialJobLevel=1,
            cmdValue=COMMAND_VALUE, percent=1,
            charid=doll.id, armsid=arms.id, armsName=arms.name, charClass=doll.unit_class, classVariant=doll.weight,
            bulletType=stats["bullet"], powerATStr="0,0,0", hit=60, armorPenetration=stats["penetration"], armorRating=stats["armor"],
            critical=5, critDamage=150, luck=5, targetWeight=6 - doll.weight, damageMode=0, pose=1, mprc=1, aprc=4, reformDegree=80,
            armsCombatSkillList=joined(f"{row['skillid']}_1" for row in WEAPONS[doll.unit_class]), customCombatSkillList="",
            dollsCombatSkillList="", equipmentCombatSkillList="", mainBoardCombatSkillList="", deviation=0)


@data_file("CampaignNpclistSet")
def lent_teams():
    return [dict(npcListId="NPT001", mobdata="NPC1001,1|NPC1007,1|NPC2001,0"),
            dict(npcListId="NPT002", mobdata="NPC1020,1|NPC1021,0|NPC1015,0|NPC2008,1|NPC2003,0")]


@data_file("FavoriteSet")
def favor():
    for index, doll in enumerate(everyone()):
        yield dict(dollid=doll.id, favoriteLevelStr=joined((f"{level},{100 * level}" for level in range(1, 6)), "|"),
                   plotConditionStr=f"2,PART_{doll.key}_1|4,PART_{doll.key}_2" if doll in DOLLS else "",
                   cvConditionStr=joined((f"{level},TapHead{level}|TapBodyA{level}|TapBodyB{level}" for level in range(1, 6)), "_"),
                   skillConditionStr="5,SE003", itemConditonStr=f"2,IT0001_3|4,{doll.piece_id}_5", resourceConditionStr="3_0,0,1000&5_0,0,0,0,0,50,20",
                   giftStr=joined((ref("item", f"IF000{(index + step) % 6 + 1}") for step in (0, 3)), "，"))


@data_file("CharMarrySet")
def marriages():
    return [dict(dollsid=doll.id, hp=20, powerAA=5, powerAG=5, dodge=2, hit=2, armorPenertration=3, luck=5, critical=2, criticalDamage=10,
                 armor=3, cvReward="Proposal", plotReward=f"PART_{doll.key}_Vow", itemId="IM7001", tokenCost=600) for doll in DOLLS]


def outfit_sources():
    """The store page that sells each outfit on sale; the others are got nowhere yet."""
    from content.data.goods import LANTERNS, SKINS, goods
    pages = {SKINS: "SHOP*198", LANTERNS: "SHOP*108"}
    return {good["itemReward"].split(",")[0]: pages[good["type"]] for good in goods() if good["type"] in pages
            and good["itemReward"]}


ITEMS = {
    # A doll's pieces bear her face, and sell for medals and a little gold.
    "itemmaterials": [dict(itemid=doll.piece_id, name=f"{doll.name}のかけら", description=f"{doll.name}の記憶のかけら。集めると力を引き出せる。",
                           rarity=doll.rarity + 1, kind="2_2", bluePrintType=4, icon=doll.id, sellItem=f"IM4004,{doll.rarity}",
                           sellPriceStr=f"0,0,{40 * doll.rarity},{2 * doll.rarity},0,0") for doll in everyone()]
    + [dict(itemid="IM7001", name="誓いの歯車", description="いちばん大切な相手に贈る小さな歯車。", rarity=5, kind="1_2")],
    "itemskins": [dict(itemid=skin.id, name=skin.name, description=f"{doll.name}の衣装。", rarity=1 if skin.is_initial else 4, armsids=arms.id,
                       shopad="" if skin.is_initial else f"Skin_{skin.id}",
                       dropFrom=outfit_sources().get(skin.id, ""))
                  for doll, arms in every_arms() for skin in arms.skins],
    "tbItemClassSuitList": [dict(itemid=f"IS000{unit_class}", name=f"{name}用増装", description=f"{name}の耐久と装甲を高める。", rarity=3,
                                 charClass=unit_class, classVariant=MEDIUM, typeMark=1, hp=15, armorRating=4,
                                 itemCostStr="IM1002:4", resourceCostStr="gold:2000")
                            for unit_class, name in CLASS_NAMES.items()]
    # Heavier plating for the heavy dolls of a class, which costs more and slows them a little.
    + [dict(itemid=f"IS100{unit_class}", name=f"{name}重装甲", description=f"重い{name}の装甲を厚くし、狙われにくくする。", rarity=4,
            charClass=unit_class, classVariant=HEAVY, typeMark=1, hp=25, armorRating=7, dodge=-3, targetWeight=-1,
            itemCostStr="IM1005:3", resourceCostStr="gold:3000")
       for unit_class, name in CLASS_NAMES.items()]
    # Made for one remodelled arms only, and held once at most.
    + [dict(itemid="IS2003", name="オルガ専用礼装", description="改造したオルガのためだけに仕立てた装備。", rarity=4,
            charClass=BOMBER, typeMark=2, armsId="ARM200302", hp=30, dodge=-2, powerAG=6, replSkillStr="WB01,1:SJ007,1",
            addSkillStr="SJ005,1",
            itemCostStr="IM1003:2", resourceCostStr="gold:5000")],
}
