"""The boss rush: its season, areas, stages, words, events, battles, enemies and milestones.

The key "rushSkills" of an enemy is read only by the stand-in: the active skills that the server adds to it. The stand-in's
rules are in docs/bossrush-server.md.
"""
from content.data.quests import quest_row
from content.data.roster import ENEMIES_BY_ID
from content.data.rows import row_maker
from content.data.units import enemies
from packer import data_file, declare, ref

event_row = row_maker("eventId eventName description icon themeid", "eventType")

# A map theme: its name, its stages and the boss that waits at its top.
THEMES = {"Yard": ("操車場", range(1, 6)), "Canal": ("運河", range(6, 11)), "Foundry": ("鋳造所", range(11, 16)),
          "Storm": ("嵐の前線", range(16, 21))}
STAGES = 20
AREA_STAGES = (5, 10, 15, 30)  # The last area goes on past the configured stages.

# The rush's own strains of the campaign's enemies: the skin's id, then the strain. Each gains skills on the server.
RUSH_ENEMIES = {
    "ENM00101R1": ("ENM001", "錆びた群れ", 1.2, "SJ006"),
    "ENM00201R1": ("ENM002", "霧の杭打ち", 1.2, "SJ003"),
    "ENM00301R1": ("ENM003", "針山の砦", 1.3, ""),
    "ENM00401R1": ("ENM004", "煤の大臼砲", 1.3, "SJ006"),
    "ENM00501R1": ("ENM005", "蜂の女王", 1.4, "SJ003"),
    "ENM00601R1": ("ENM006", "夜翼の群長", 1.4, "SJ002"),
    "ENM00701R1": ("ENM007", "操車場の暴君", 1.6, "SJ002,SJ006"),
    "ENM00801R1": ("ENM008", "嵐の王", 1.8, "SJ003,SJ002"),
}

GOOD_WORDS = [  # id, name, what it does
    ("P001", "整備万全", "出撃するDOLLSの耐久が10%上がる。"),
    ("P002", "先手必勝", "戦闘開始時、味方の火力が2ターンの間上がる。"),
    ("P003", "照準補正", "味方の命中が8上がる。"),
    ("P004", "追い風", "味方の回避が6上がる。"),
    ("P005", "補給線確保", "戦闘終了時、合金の消費が少し戻る。"),
    ("P006", "奇襲訓練", "奇襲値が5上がる。"),
    ("P007", "戦術記録", "獲得スコアが5%上がる。"),
    ("P008", "予備部隊", "戦闘の後、作戦道具を得やすくなる。"),
]
BAD_WORDS = [  # id, name, what each level does, its levels
    ("N001", "濃霧", "味方の命中が{}下がる。", (5, 10, 15)),
    ("N002", "泥濘", "味方の回避が{}下がる。", (4, 8, 12)),
    ("N003", "装甲強化", "敵の装甲が{}%上がる。", (10, 20, 30)),
    ("N004", "物量作戦", "敵の耐久が{}%上がり、開戦時に増援が現れる。", (10, 20, 30)),
    ("N005", "夜間戦闘", "戦闘が夜になり、味方の射程が{}下がる。", (1,)),
    ("N006", "補給難", "出撃時の合金消費が{}%増える。", (20, 40)),
    ("N007", "凶暴化", "敵の火力が{}%上がる。", (8, 16, 24)),
]
# A random event: its id, name, description and the word it gives when accepted. "RB" events are ambushes.
RANDOM_EVENTS = [
    ("RE01", "無人の信号所", "制御盤に古い作戦記録が残されている。持ち帰るべきだろうか。", "P003"),
    ("RE02", "崩れた倉庫", "瓦礫の奥に補給物資が見える。ただし霧も濃い。", "N001"),
    ("RE03", "迷い込んだ伝書機", "味方の伝書機が羽を傷めている。手当てすれば何か分かるかもしれない。", "P007"),
    ("RE04", "汚れた給水塔", "水は使えそうだが、周囲の足場が悪い。", "N002"),
    ("RB01", "待ち伏せ", "錆の匂いが強まった。物陰に何かが潜んでいる。", ""),
    ("RB02", "鉄の足音", "霧の向こうから規則正しい足音が近づく。", ""),
]


def enemy_list(*entries):
    return "_".join(f"{ref('enemy', enemy)},{count},{slot}" for enemy, count, slot in entries)


# Battles by the stages they occur in; the last of each theme is its boss. Enemies stand in cells 5 to 7 of a row.
BATTLES = [
    ("BB01", "錆の群れ", range(1, 21), (("ENM00101R1", 3, 5), ("ENM00201R1", 2, 6))),
    ("BB02", "霧の哨戒", range(1, 21), (("ENM00201R1", 2, 5), ("ENM00301R1", 2, 7))),
    ("BB03", "空からの影", range(3, 21), (("ENM00501R1", 3, 6), ("ENM00101R1", 2, 5))),
    ("BB04", "臼砲陣地", range(6, 21), (("ENM00401R1", 2, 6), ("ENM00301R1", 2, 7))),
    ("BB05", "夜翼の編隊", range(11, 21), (("ENM00601R1", 2, 7), ("ENM00501R1", 2, 6))),
]
BOSSES = {"Yard": ("BX01", "操車場の暴君", (("ENM00701R1", 1, 5), ("ENM00101R1", 3, 6))),
          "Canal": ("BX02", "運河の番人", (("ENM00701R1", 1, 5), ("ENM00401R1", 2, 7))),
          "Foundry": ("BX03", "鋳造所の主", (("ENM00701R1", 1, 5), ("ENM00601R1", 2, 7))),
          "Storm": ("BX04", "嵐の王", (("ENM00801R1", 1, 7), ("ENM00501R1", 3, 6)))}
# Milestones from the highest: score, reward, and the quest that pays it.
MILESTONES = [(4500, "IT0003"), (3000, "Res_3"), (2000, "IM0004"), (1200, "Res_2"), (500, "IT0002")]


def theme_of(stage):
    return next(theme for theme, (_, stages) in THEMES.items() if stage in stages)


@data_file("EnemyDataSet")
def rush_enemies():
    rows = {row["enemyid"]: row for row in enemies()}
    for enemy_id, (base_id, name, strength, skills) in RUSH_ENEMIES.items():
        base = rows[base_id]
        row = {key: value for key, value in base.items() if key not in ("transformsInto",)}
        for key in ("baseHp", "baseAGPower", "baseAAPower", "baseArmorRating"):
            row[key] = int(int(base[key]) * strength)
        yield row | dict(enemyid=declare("enemy", enemy_id), enemyName=name,
                         charDescription=ENEMIES_BY_ID[base_id].description,
                         rushSkills=",".join(ref("skill", each) for each in skills.split(",") if each))


@data_file("BossRushConfigSet")
def settings():
    return dict(eventWordMax=6, exerciseCost=f"[{ref('item', 'IM0004')},1]", bossRushGainChoose=6, bossRushCostStamina=10,
                attackBaseNum=50, attackAdd=20, scoreAdd=20, dollsAttendance="[5,4,3]",
                areaStageMax="[" + ",".join(map(str, AREA_STAGES)) + "]", activationScore="[100,150,200,300]",
                bossRushCharExpReward="[60,90,120,150]", normalBattleItemReward="[1,0,0,0,0]", background="Yard")


@data_file("BossRushSet")
def season():
    def event(event_id, name, description, theme="Yard", **fields):
        return event_row(eventId=event_id, eventName=name, description=description, themeid=theme) | fields

    words = [event(word_id, name, text, icon=f"Icon_BRW_{word_id}", eventType=1, wordWhich=0, wordLevel=1,
                   wordNumber=0, showRate=100, wordTarget=1) for word_id, name, text in GOOD_WORDS]
    for word_id, name, text, levels in BAD_WORDS:
        words += [event(word_id, f"{name} Lv.{level}" if len(levels) > 1 else name, text.format(value),
                        icon=f"Icon_BRW_{word_id}", eventType=1, wordWhich=1, wordLevel=level, wordNumber=value,
                        showRate=100, wordTarget=2) for level, value in enumerate(levels, 1)]
    battles = [event(battle_id, name, f"{name}が行く手をふさいでいる。", eventType=2, battleType=1,
                     enemyList=enemy_list(*foes), bgmResource="BGM_Battle", stageIds=list(stages))
               for battle_id, name, stages, foes in BATTLES]
    battles += [event(boss_id, name, f"{THEMES[theme][0]}の奥で{name}が待ち構えている。", theme, eventType=2, battleType=2,
                      enemyList=enemy_list(*foes), bgmResource="BGM_Battle", stageIds=list(THEMES[theme][1]))
                for theme, (boss_id, name, foes) in BOSSES.items()]
    return dict(
        bossRushStages=[dict(stageid=stage, themeid=theme_of(stage), stageType=1 if stage % 5 else 2,
                             conditionPoolId=f"CP{1 + (stage - 1) // 5}") for stage in range(1, STAGES + 1)],
        bossRushEventsRandoms=[event(event_id, name, text, eventType=3, icon="Icon_BRW_Random",
                                     randomWordReward=word) for event_id, name, text, word in RANDOM_EVENTS],
        bossRushEventsWords=words,
        bossRushAttacks=[dict(attackId="BRA1", attackName="地上の反応合計", attackType="reacG", attackNumber=60),
                         dict(attackId="BRA2", attackName="空の反応合計", attackType="reacA", attackNumber=40),
                         dict(attackId="BRA3", attackName="耐久合計", attackType="hp", attackNumber=1500),
                         dict(attackId="BRA4", attackName="改造度合計", attackType="reformDegree", attackNumber=80)],
        bossRushEventsBattles=battles,
        bossRushConditionPools=[dict(conditionPoolId="CP1", attackId="BRA1"), dict(conditionPoolId="CP2", attackId="BRA1,BRA3"),
                                dict(conditionPoolId="CP3", attackId="BRA2,BRA3"), dict(conditionPoolId="CP4", attackId="BRA3,BRA4")],
        bossRushRanks=[dict(rankId=rank, rankNum=score, itemId=item if item.startswith("Res_") else ref("item", item),
                            questId=8800 + rank) for rank, (score, item) in enumerate(MILESTONES, 1)])


@data_file("QuestsSet")
def rush_quests():
    milestones = [quest_row(questsid=8800 + rank, name=f"スコア{score}", type=88, cycle=2, content=f"今週のスコアで{score}に到達する",
                            priceRewardStr=f"0,0,{score // 5},0,0,0" if not item.startswith("Res_") else
                            ",".join(str(score // 10 if index == int(item[4:]) - 1 else 0) for index in range(6)),
                            userItems="" if item.startswith("Res_") else f"{ref('item', item)},1",
                            goalEvent="bossRushScore", goalCount=score, resets="week")
                  for rank, (score, item) in enumerate(MILESTONES, 1)]
    tasks = [quest_row(questsid=8811, name="討伐の記録", type=88, cycle=1, content="連続討伐戦で戦闘に3回勝利する",
                       priceRewardStr="0,0,600,0,0,0", userItems="", goalEvent="bossRushBattle", goalCount=3, resets="week"),
             quest_row(questsid=8812, name="区域の主", type=88, cycle=1, content="連続討伐戦で区域の主を1体倒す",
                       priceRewardStr="300,300,0,0,0,0", userItems=f"{ref('item', 'IT0002')},1", goalEvent="bossRushBoss",
                       goalCount=1, resets="week")]
    return milestones + tasks


@data_file("TopBarConfiguration")
def bars():
    from content.data.top_bar import bar
    return [bar("BossRushDetailScene", panel, title, music="101_MainScreen") for panel, title in
            (("Default", "連続討伐戦"), ("MainPanel", "連続討伐戦"), ("AreaSelectPanel", "区域選択"), ("ActPanel", "作戦中"),
             ("QuestPanel", "任務"), ("RankPanel", "ランキング"), ("InfoPanel", "情報"), ("EnemyPanel", "敵情報"))]
