"""One small map of the roguelike mode, with two dolls."""

from content.data.roguelike_base import EQUIPMENT, base_projects, growth
from content.data.roster import DOLLS, GROUND, SKY
from content.data.rows import row_maker, season_end
from content.data.top_bar import OIL, bar
from packer import data_file, game_day

arms_base_data_row = row_maker(
    "armsid armsName charid initialSkinid combatSkillListStr jobidsStr improvementGrowthStr powerAAGrowthStr "
    "powerAGGrowthStr hpGrowthStr armorGrowthStr dodgeGrowthStr hitGrowthStr armorPenetrationGrowthStr "
    "reacGrowthStr criticalGrowthStr criticalDBGrowthStr luckGrowthStr hitWeightAGGrowthStr hitWeightAAGrowthStr "
    "bulletTypeGrowthStr",
    "charClass classVariant targetWeight charReinforcement cmdValue pose initialJobid mprc aprc nationality "
    "buildCost damageMode remodelType")
reward_slots_row = row_maker(
    "baseResourceRewardStr jobIDRewardStr outResourceRewardStr eventKeyItemRewardStr equipmentIDRewardStr "
    "outItemRewardStr")
map_row = row_maker(
    "mapID prevMapID mapScale capital baseDoors extendPercentStr extendStateStr extendRankStr "
    "trainUnitCostAddRangeStr trainUnitCostAddFixStr",
    "mapType mapLevel state protectRange orderLimitInit orderResourceIndex randomCharScore charAddScore "
    "bossDefeatScore endTimeT complexScale roomScale visibilityScale resourceScale")
map_room_row = row_maker(
    "roomID skinID name desc buildingIDAuto baseResourceRewardStr baseResourceCostStr trainLineCountArrayStr "
    "resourcePercentArrayStr",
    "roomType roomTypeTwo weight monsterGenerationRate monsterGenerationRateOther monsterGenerationRateRange "
    "durabilityValueLimit roundCountReq")
map_event_row = row_maker(
    "eventID eventName eventDescription eventbg choiceStr charidRequireStr eventKeyItemRequireStr roundRequireStr "
    "charClassRequireStr nationalityRequireStr",
    "eventType")
map_choice_row = row_maker(
    "choiceID choiceDesc baseProjectidRequire battleEventsetID eventID monsterID avgID roundRequireStr "
    "charClassRequireStr nationalityRequireStr baseResourceCostStr charidRequireStr eventKeyItemRequireStr",
    "choiceType")
map_battle_event_row = row_maker(
    "battleEventID landEsid bgm eventName environmentGroundStr environmentAirStr")
char_base_data_row = row_maker(
    "charid charName armsid counterEnvironmentBase combatSkillListStr jobidsStr cmdValueStr "
    "levelBaseResourceCostStr cmdBaseResourceCostStr equipmentSlotGrowthStr unlockJobidGrowthStr "
    "unlockArmsidGrowthStr equipmentGrowthStr",
    "charType reacBase criticalBase critDamageBase luckBase equipmentSlotBase powerAABase powerAGBase hpBase "
    "armorBase dodgeBase hitBase armorPenetrationBase hitWeightAGBase hitWeightAABase bulletTypeBase weekDay "
    "deviationBase")
monster_row = row_maker(
    "monsterID monsterSkin",
    "bossState actionPoint allActionPoint destroyPoint target attackInclination")
building_row = row_maker(
    "buildingID buildingName buildingDesc buildingIcon lockState baseResourceCostStr",
    "buildingType durabilityValueLimitAdd trainLoadingCapacityAdd orderLimitAdd monsterGenerationRateOther "
    "monsterGenerationRateRange monsterActionCost keyState")
item_key_row = row_maker(
    "itemid name operation icon desc")
train_unit_row = row_maker(
    "trainUnitid name icon desc baseResourceCostStr",
    "trainUnitType loadCapacity speed weight loadResourceCapacity armingDegree initNum")


# Three zones, each with its grade lines and score stages; the first has the smallest map.
ZONES = (
    dict(MapId="RM1", MapType=1, MapLevel=1, MapScale="[5,5]", Cost="[IM0004,1,20]", Loot="[IM1001_2]",
         MapName="霧の廃線", MapDescription="線路を敷き直し、主の巣を目指す。霧の底には古い貨車が眠っている。",
         UnlockReq="", FirstPassItemReward="IM1002_IM1001,IM1001,IM0004",
         ScoreDescription="完全制圧：主の巣を落とし基地が無傷,優勢：主の巣を落とす,生還：基地を守り抜く",
         Score="900,600,300"),
    dict(MapId="RM2", MapType=1, MapLevel=2, MapScale="[7,7]", Cost="[IM0004,2,30]", Loot="[IM1001_2,IM1002_1]",
         MapName="灰の操車場", MapDescription="燃え残った操車場。分岐が多く、巣から湧く群れは速い。",
         UnlockReq="", FirstPassItemReward="IM1002_IM1002,IM1001_IM1001,IM1001",
         ScoreDescription="完全制圧：十ラウンド以内に主の巣を落とす,優勢：主の巣を落とす,生還：十五ラウンド耐える",
         Score="1500,1000,500"),
    dict(MapId="RM3", MapType=1, MapLevel=3, MapScale="[9,9]", Cost="[IM0004,3,40]", Loot="[IM1002_2]",
         MapName="凍てつく終着駅", MapDescription="雪に閉ざされた終着駅。補給線は細く、夜は長い。"
                        "凍った転車台の先で巣はいくつにも分かれ、吹雪が晴れるたびに新しい群れが線路を渡ってくる。"
                        "残された貨車を繋ぎ直し、基地へ燃料を運び続けなければ、この駅で冬を越すことはできない。",
         UnlockReq="", FirstPassItemReward="IM1002_IM1002_IM1002,IM1002_IM1001,IM1002",
         ScoreDescription="完全制圧：全ての巣を焼き払う,優勢：主の巣を落とす,生還：基地を守り抜く",
         Score="2400,1600,800"),
)
def featured_day(doll):
    """Noa is featured on the day that the sample is played, Milka on the day after, the others on no day."""
    today = game_day().isoweekday()
    return {"1010": today, "1015": today % 7 + 1}.get(doll.key, 0)


# Per zone and mode: whether the mode is open and whether it is ranked.
MODES = {"RM1": ("[1,1,1]", "[0,1,1]"), "RM2": ("[1,1,0]", "[0,1,0]"), "RM3": ("[1,0,0]", "[0,0,0]")}


@data_file("RogueZoneData")
def zones():
    return list(ZONES)


@data_file("TopBarConfiguration")
def bars():
    # The run's map keeps the bar hidden; the lobby counts the entry's stamina.
    return [bar("RoguelikeScene", shown=False), bar("RoguelikeScene", "RoguelikeSelectedMapView", "空挺遠征", (OIL,)),
            bar("RoguelikeScene", "RoguelikeSetTeamView", "遠征隊の編成", (OIL,)),
            bar("RoguelikeScene", "RoguelikeSetTeamSelectCharView", "隊員の選択", (OIL,)),
            bar("RoguelikeScene", "RoguelikeRank", "ランキング", ()),
            bar("RoguelikeScene", "RoguelikeOutCharInfo", "隊員情報", ())]


# The dolls that the mode knows: as many as the lobby lets an expedition take, one of them of the sky.
RUN_DOLLS = DOLLS[:8]

# The run's jobs that an arms can take, by the doll's layer; the first is the one it starts with.
RUN_JOBS = {GROUND: (101, 102, 103, 104), SKY: (205, 206, 207)}


def arms(doll, tier=0):
    own = doll.arms[tier]
    jobs = RUN_JOBS[doll.kind]
    row = arms_base_data_row(armsid=own.id, armsName=own.name, charid=doll.id, jobidsStr=",".join(map(str, jobs)),
                                 charClass=doll.unit_class, initialJobid=jobs[0], initialSkinid=own.skins[0].id,
                                 charReinforcement=10, cmdValue=30, improvementGrowthStr=IMPROVEMENTS[tier],
                                 buildCost=2 + tier)
    return row | {key: "2,4,6,8,10" for key, value in row.items() if key.endswith("GrowthStr") and not value}


# The parts that an arms shows at each run level, up to three a level.
IMPROVEMENTS = ("RI1,RI1,RI1#RI2,RI1#RI2,RI1#RI2#RI3,RI1#RI2#RI3", "RI4,RI4,RI4#RI2,RI4#RI2,RI4#RI2#RI3,RI4#RI2#RI3")
# The reward tiers of each ranked mode; a tier holds the places strictly between its two bounds, counted from 0.
RANK_TIERS = (("-1,1", "0,0,1200,0,0,5,0", "IM1002,3", "DOL1015"), ("0,3", "0,0,800,0,0,3,0", "IM1002,2", ""),
              ("2,10", "0,0,500,0,0,1,0", "IM1001,3", ""), ("9,30", "0,0,300,0,0,0,0", "IM1001,1", ""),
              ("29,9999", "0,0,100,0,0,0,0", "", ""))


def rank_rewards(map_id):
    ranked = [mode for mode, flag in enumerate(MODES[map_id][1].strip("[]").split(",")) if flag == "1"]
    return [dict(mapID=map_id, extendIndex=mode, rankRangeStr=bounds, priceRewardStr=price, itemRewardStr=items,
                 charid=doll) for mode in ranked for bounds, price, items, doll in RANK_TIERS]


# What each of a doll's five level raises and two command raises costs of the run's resources.
LEVEL_COSTS = "2,2,0,0,0|3,3,0,0,0|4,4,0,0,1|5,5,0,0,1|6,6,0,0,2"


@data_file("RoguelikeSet")
def tables():
    rewards = reward_slots_row(baseResourceRewardStr="5,5,0,0,0")
    return dict(
        roguelikemap=[map_row(mapID=zone["MapId"], mapType=1, mapLevel=zone["MapLevel"], state=1,
                              mapScale=zone["MapScale"], complexScale=2500, baseDoors="[2,3]", roomScale=2500,
                              resourceScale=2000, visibilityScale=2500, capital="[20,20,0,10,5]", protectRange=3,
                              cost=zone["Cost"], priceReward="", endTimeT=season_end(1),
                              extendStateStr=MODES[zone["MapId"]][0], extendRankStr=MODES[zone["MapId"]][1],
                              trainUnitCostAddRangeStr="2,5", trainUnitCostAddFixStr="0,2,4",
                              orderLimitInit=10, orderResourceIndex=0,
                              roguelikeMapRankRewardList=rank_rewards(zone["MapId"]),
                              randomCharScore=120, charAddScore=40, bossDefeatScore=8 + 4 * zone["MapLevel"])
                      for zone in ZONES],
        roguelikemaproom=[map_room_row(roomID=f"RR{kind}", roomType=kind, roomTypeTwo=1, name=name, desc=desc,
                                            durabilityValueLimit=20,
                                            baseResourceRewardStr="1,1,0,0,0", baseResourceCostStr="0,2,0,0,0",
                                            monsterGenerationRate=rate)
                          # A yard gives less to each further line through it.
                          | (dict(baseResourceRewardStr="3,2,0,1,0", trainLineCountArrayStr="0,1,2",
                                  resourcePercentArrayStr="100,70,40", weight=1) if kind == 2 else {})
                          for kind, (name, rate, desc) in enumerate((
                              ("空き地", 10000, "草に埋もれた線路跡。放っておくと何かが棲みつく。"),
                              ("資材置き場", 800, "崩れた倉庫の跡。線路がつながれば資材を運び出せる。"),
                              ("敵の巣", 3000, "群れのねぐら。片付けるまで線路は敷けない。"),
                              ("主の巣", 0, "群れを率いる主が潜む最奥の区画。"),
                              ("拠点", 0, "遠征隊の前線基地。すべての線路はここから延びる。")), 1)],
        roguelikemapevent=[map_event_row(eventID="RE1", eventName="置き去りの貨車", choiceStr="RC1,RC6,RC7,RC8,RC10",
                                         eventbg="Event_Wagon",
                                         eventDescription="霧の中に錆びた貨車が一両。扉は半ば開き、奥に木箱が積まれている。"),
                           map_event_row(eventID="RE2", eventName="崩れた信号所", choiceStr="RC2,RC3,RC5,RC9",
                                         eventbg="Event_Signal",
                                         eventDescription="倒れた信号塔の下に、資材と古い無線機が埋もれている。"),
                           # Found only through the wagon: a room never holds it by itself.
                           map_event_row(eventID="RE4", eventName="貨車の奥", choiceStr="RC11", eventbg="Event_Wagon",
                                         eventDescription="木箱をどけると、床下に工具の詰まった隠し棚があった。"),
                           map_event_row(eventID="RE3", eventName="待ち伏せ", choiceStr="RC4", eventType=3,
                                         eventbg="Event_Ambush",
                                         eventDescription="切り通しの上で、いくつもの目が光った。線路を齧る群れだ。")],
        roguelikemapchoice=[map_choice_row(choiceID="RC1", choiceType=1, choiceDesc="荷を運び出す [part]5 [material]5") | rewards
                            # The wagon's cargo also holds what the run brings home.
                            | dict(outResourceRewardStr="200,0,0,0,0,0,0", outItemRewardStr="IM10001,1"),
                            map_choice_row(choiceID="RC2", choiceType=1, choiceDesc="残った資材を拾う")
                            | reward_slots_row(baseResourceRewardStr="0,4,0,2,0", eventKeyItemRewardStr="IEK001"),
                            map_choice_row(choiceID="RC3", choiceType=1, choiceDesc="何も触らずに去る")
                            | reward_slots_row(),
                            map_choice_row(choiceID="RC4", choiceType=3, choiceDesc="迎え撃つ", battleEventsetID="RB1",
                                           eventID="RE3") | reward_slots_row(baseResourceRewardStr="3,3,2,0,1"),
                            map_choice_row(choiceID="RC5", choiceType=4, choiceDesc="瓦礫の下の声に応える", eventID="RE2")
                            | reward_slots_row(),
                            map_choice_row(choiceID="RC6", choiceType=1, choiceDesc="積荷の教本を読む", eventID="RE1")
                            | reward_slots_row(jobIDRewardStr="102,206"),
                            # Locked until the run holds the signal box's key.
                            map_choice_row(choiceID="RC7", choiceType=1, choiceDesc="鍵で奥の木箱を開ける",
                                           eventKeyItemRequireStr="IEK001")
                            | reward_slots_row(baseResourceRewardStr="0,0,4,0,2", equipmentIDRewardStr="EP001,1"),
                            map_choice_row(choiceID="RC8", choiceType=3, choiceDesc="物陰に潜む群れを追い払う",
                                           battleEventsetID="RB1")
                            | reward_slots_row(baseResourceRewardStr="2,2,3,0,0", eventKeyItemRewardStr="IEKRCIbomb"),
                            map_choice_row(choiceID="RC10", choiceType=2, choiceDesc="貨車の奥へ踏み込む", eventID="RE4")
                            | reward_slots_row(),
                            map_choice_row(choiceID="RC11", choiceType=1, choiceDesc="隠し棚の工具を持ち出す")
                            | reward_slots_row(baseResourceRewardStr="3,0,0,0,0"),
                            # The call is answered by a doll of the mode that the run lacks, and heard by the swarm.
                            map_choice_row(choiceID="RC9", choiceType=1, choiceDesc="無線機で呼びかける",
                                           monsterID="RMN1")
                            | reward_slots_row() | dict(charReward="1")],
        roguelikemapbattleevent=[map_battle_event_row(battleEventID="RB1", eventName="遭遇戦", mobdata="ENM004,9,4|ENM007,6,6|ENM001,9,7",
                                                          landEsid="EG0003", bgm="BGM_Battle",
                                                          environmentGroundStr="EG0001,EG0001,EG0002,EG0003,"
                                                                               "EG0001,EG0005,EG0002,EG0001",
                                                          environmentAirStr="EA0001",
                                                          targetMobdata="")],
        roguelikecharbasedata=[char_base_data_row(charid=doll.id, charName=doll.name, charType=doll.kind,
                                                      armsid=doll.arms[0].id, hpBase=100, cmdValueStr="10,20",
                                                      jobidsStr=RUN_JOBS[doll.kind][0],  # The job she starts with.
                                                      levelBaseResourceCostStr=LEVEL_COSTS, cmdBaseResourceCostStr="0,0,0,0,3|0,0,0,0,5",
                                                      weekDay=featured_day(doll))
                               | growth(doll) for doll in RUN_DOLLS],
        roguelikearmsbasedata=[arms(doll, tier) for doll in RUN_DOLLS for tier in range(min(2, len(doll.arms)))],
        roguelikearmsimprovement=[dict(improvementid="RI1", name="増加装甲", icon="Icon_Improve_Armor",
                                       description="急ごしらえの装甲板。"),
                                  dict(improvementid="RI2", name="改良照準", icon="Icon_Improve_Sight",
                                       description="照準器を磨き直し、命中を上げる。"),
                                  dict(improvementid="RI3", name="強化機関", icon="Icon_Improve_Engine",
                                       description="機関を載せ替え、動きを速くする。"),
                                  dict(improvementid="RI4", name="改型装甲", icon="Icon_Improve_Armor",
                                       description="改型に合わせて作り直した装甲。")],
        roguelikeequipment=list(EQUIPMENT),
        # The swarm's breed, and the lord of its last room, who wakes once the room is found.
        roguelikemonster=[monster_row(monsterID="RMN1", monsterSkin="Enemy_Gnawer", actionPoint=2, allActionPoint=12,
                                      destroyPoint=3, target=1, attackInclination=1) | rewards,
                          monster_row(monsterID="RMNB", monsterSkin="BSSWarden", bossState=1, actionPoint=2,
                                      allActionPoint=30, destroyPoint=6, target=1, attackInclination=4)
                          | reward_slots_row(baseResourceRewardStr="8,8,10,0,2")],
        roguelikebuilding=[building_row(buildingID="RBD1", buildingType=1, buildingName="倉庫",
                                        buildingDesc="資材を雨から守る小屋。列車が運ぶ荷を一時置ける。",
                                        baseResourceCostStr="0,4,0,0,0", buildingIcon="Build_1"),
                           building_row(buildingID="RBD2", buildingType=2, buildingName="見張り塔",
                                        buildingDesc="霧の向こうまで見渡す塔。近くの巣から敵が湧きにくくなる。",
                                        baseResourceCostStr="0,3,0,0,0", buildingIcon="Build_2",
                                        monsterGenerationRateOther=1000, monsterGenerationRateRange=1),
                           building_row(buildingID="RBD3", buildingType=3, buildingName="整備場",
                                        buildingDesc="車両の足回りを直す屋根付きの作業場。",
                                        baseResourceCostStr="2,3,0,0,0", buildingIcon="Build_3"),
                           building_row(buildingID="RBD4", buildingType=4, buildingName="弾薬庫",
                                        buildingDesc="工兵隊の手で掘られた地下の弾薬庫。工兵隊の研究で建てられる。",
                                        baseResourceCostStr="0,5,0,0,0", buildingIcon="Build_4", lockState="SKU008"),
                           building_row(buildingID="RBD5", buildingType=5, buildingName="防壁",
                                        buildingDesc="土嚢と鉄板を積んだ壁。部屋の耐久が上がる。",
                                        baseResourceCostStr="0,6,0,0,0", buildingIcon="Build_5_1",
                                        durabilityValueLimitAdd=10),
                           building_row(buildingID="RBD6", buildingType=6, buildingName="地雷原",
                                        buildingDesc="通り道に埋めた地雷。踏んだ敵の足を止める。",
                                        baseResourceCostStr="2,2,0,0,0", buildingIcon="Build_6", monsterActionCost=1),
                           # The nest that a room of monsters grows itself; nobody builds it.
                           building_row(buildingID="RBD7", buildingType=7, buildingName="敵の巣",
                                        baseResourceCostStr="0,0,0,0,0", buildingIcon="Room_3_1")],
        roguelikeitemkey=[item_key_row(itemid="IEK001", name="信号所の鍵", icon="key", desc="崩れた信号所の奥で拾った、真鍮の鍵。"),
                          item_key_row(itemid="IEKRCIbomb", name="工兵爆薬", operation="1", icon="charge", desc="部屋にいる敵をまとめて吹き飛ばす。"),
                          item_key_row(itemid="IEKRCIbridge", name="仮設橋", operation="1", icon="plank",
                                       desc="隣り合う部屋の間に、数ラウンドだけ渡れる橋を架ける。")],
        rogueliketrainunit=[train_unit_row(trainUnitid="TU1", trainUnitType=1, name="ハヤテ形", icon="Train_Loco_A",
                                           desc="軽くて足の速い小型機関車。短い路線を何度も回る。",
                                           baseResourceCostStr="0,0,0,4,0", loadCapacity=6, speed=2, armingDegree=1),
                            train_unit_row(trainUnitid="TU2", trainUnitType=1, name="イワオ形", icon="Train_Loco_B",
                                           desc="重い編成も引ける大型機関車。足は遅いが装甲車を多く連ねられる。",
                                           baseResourceCostStr="0,0,0,7,0", loadCapacity=12, speed=1, armingDegree=2),
                            train_unit_row(trainUnitid="TU4", trainUnitType=2, name="貨車", icon="Train_Cargo",
                                           desc="資材を積む有蓋貨車。一両ごとに運ぶ量が増える。",
                                           weight=2, loadResourceCapacity=50),
                            train_unit_row(trainUnitid="TU3", trainUnitType=3, name="装甲車", icon="Train_Armed",
                                           desc="機銃を載せた装甲車。沿線の群れを追い散らす。", weight=3,
                                           armingDegree=4)],
        roguelikebaseproject=base_projects())
