"""Scouting, a campaign system and a story collection."""

from content.data.campaign import stage
from content.data.rows import row_maker
from packer import data_file, ref

scout_map_data_row = row_maker(
    "mapId skin highArea buildArea monsterPool aircraftId evacuationBuild r1Radius r2Radius r3Radius "
    "r1GuaranteeWonderCount r1GuaranteeSupplyCount r2GuaranteeWonderCount r2GuaranteeSupplyCount "
    "r3GuaranteeWonderCount r3GuaranteeSupplyCount",
    "initialOli initialFilm oliConsumptionLow oliConsumptionHigh")
scout_base_config_data_row = row_maker(
    "spyId mapId name multiplier closingTime openingTime focusBox eventId guaranteedRewardsBR guaranteedRewardsItem "
    "successRewardsBR successRewardsItem potentialRewardsBR potentialRewardsItem",
    "spyType")
scout_building_data_row = row_maker(
    "buildId skinId monId probabilityA probabilityB commonBox resourcePool boxSkin",
    "buildType volume")
scout_monster_data_row = row_maker(
    "monId skinId boxPool rangeProbability",
    "monType pathfindingType damage minDistance isHighLandSpawn")
scout_box_data_row = row_maker("boxId skinId itemIdPool resourcePool", "boxType")
scout_air_craft_data_row = row_maker(
    "aircraftId type scope skinId",
    "oil film")
scout_dialogue_row = row_maker("dialogue_ac1 dialogue_ac2 dialogue_ac3", "triggerId")
campaign_system_row = row_maker(
    "campaignsystemid battlefieldid campaignSystemItemId icon1 icon2 title battlefieldBg exchangeOfficeId "
    "battlefielditemid",
    "orderid battlefieldItemNumMax questTypeId")
campaign_system_campaign_row = row_maker(
    "campaignsystemid campaignid icon1 icon2 campaignSystemName",
    "orderid battlefieldlevelcondition timecondition")
campaign_system_battle_field_row = row_maker(
    "battlefieldid itemreward resourcereward icon",
    "battlefieldlevel levelitemnum bonus")
campaign_system_event_row = row_maker(
    "eventidcondition itemcost dollsId",
    "type battlefieldlevelcondition timecondition firsttokenreward")
campaign_system_config_row = row_maker(
    "latestCampaignCover latestStoryCollectionCover reengravedEventCover banner storyPos overflowItemId")
exchange_office_page_row = row_maker(
    "exchangeofficepageid exchangeofficepagename exchangeofficeid orderid",
    "opentime closetime")
exchange_office_item_row = row_maker(
    "exchangeItemId exchangeofficepageid exchangeOfficePageOrder eventcondition itemCondition",
    "tokencost itemNum campaignsystemitemcost campaignsystemitemnumcondition battlefieldlevelcondition "
    "opentimecondition closeTimeCondition")
exchange_office_cost_row = row_maker(
    "costId exchangeofficeid itemreward resourcereward",
    "campaignsystemitemnum")


@data_file("GameConfigSet", order=1)
def scout_settings():
    return dict(spyConfig="[baseStamina:20_N_N_N_480_5_1_0_9_IM0003_3]")


def scout_ridge():
    """The high ground of the wilds: a ridge running north-east across the middle of the map."""
    points = []
    for x in range(36, 66):
        centre = 40 + (x - 36) * 2 // 3
        for y in range(centre - 3, centre + 4):
            points.append(f"{x}:{y}")
    return ",".join(points)


def scout_high(*areas):
    """High ground made of (column from, column to, row from, row to) blocks, each point once."""
    points = []
    for x0, x1, y0, y1 in areas:
        for x in range(x0, x1 + 1):
            for y in range(y0, y1 + 1):
                if f"{x}:{y}" not in points:
                    points.append(f"{x}:{y}")
    return ",".join(points)


# The other three grounds: dunes cut by a mesa, an ice field with two ridges, a caldera's rim.
SCOUT_MAPS = [
    ("SM2", "desert", scout_high((20, 34, 55, 68), (60, 75, 20, 30)), "SB1-40:40,SB2-70:60,SB3-25:30,SB4-80:85",
     "砂の海", "EVE0101105"),
    ("SM3", "snow", scout_high((30, 33, 10, 80), (60, 63, 20, 90)), "SB1-45:50,SB2-80:30,SB3-15:60,SB4-85:85",
     "白い静寂", "EVE0101105"),
    ("SM4", "volcano", scout_high((35, 65, 35, 38), (35, 65, 62, 65), (35, 38, 35, 65), (62, 65, 35, 50)),
     "SB1-50:50,SB2-20:80,SB3-75:20,SB4-85:60", "灰の火口", "EVE0101105"),
]


# What the three pilots say, one row a moment from 0 up, lines apart by "@": the navigator of the light plane, the
# flying-boat's captain, and the high flyer.
SCOUT_DIALOGUES = [
    ("視界良好、偵察を始めましょう。@風向きよし。いつでも飛べます。", "艇長より。全員、持ち場についたな？@霧が薄い。今日は遠くまで見えるぞ。", "高度よし。地上の様子はすべて見えています。"),
    ("ツバメ、準備できています。@短い滑走でいけます！", "クジラ、出せるぞ。@ゆっくりだが、よく見える艇だ。", "フクロウ、いつでも。@一周で済ませます。"),
    ("偵察完了、戻ります。@見えたものは地図に書き込みました。", "周回を終えた。霧の下も少しは分かったろう。", "帰投します。記録はすべて送りました。"),
    ("……", "……", "……"),
    ("……", "……", "……"),
    ("補給所です。燃料が残っているかも。@あの建物、補給所みたいです。", "補給所だな。使えるものは使え。", "補給所を確認。中身は不明です。"),
    ("あれは……貴重品の匂いがします！", "珍しい造りだ。何か眠っているぞ。", "反応あり。価値の高い物資の可能性。"),
    ("物資が置かれていそうな建物です。", "倉庫だな。箱が残っているかもしれん。", "物資庫を確認。"),
    ("撤収地点です！ここから帰れます。@撤収地点に着きました。", "撤収地点だ。引き上げるなら今だぞ。", "撤収地点。任務を終えるならここです。"),
    ("気をつけて、中に何かいます！", "待て、中に敵が潜んでいる。", "警告：建物内に敵影。"),
    ("燃料の樽が見えます！", "燃料が積んである。ありがたい。", "燃料の補給が可能です。"),
    ("フィルムが残っています。", "写真用のフィルムだ。偵察機に回せるな。", "フィルムを確認。"),
    ("すごい、立派な箱です！", "上物の箱だ。丁寧に運べよ。", "最上級の箱を確認。"),
    ("箱があります。開けてみましょう。", "箱だ。持って帰ろう。", "箱を確認。"),
    ("……", "……", "……"),
    ("……", "……", "……"),
    ("……", "……", "……"),
    ("……", "……", "……"),
    ("……", "……", "……"),
    ("……", "……", "……"),
    ("燃料かフィルムが足りません……", "これでは飛ばせん。燃料とフィルムを確かめろ。", "資源不足。発進できません。"),
    ("燃料が半分を切りました。", "燃料、半分だ。帰り道も考えておけ。", "燃料残量、五割以下。"),
    ("燃料が三割を切っています。@そろそろ撤収を考えましょう。", "燃料が三割を切った。無理はするな。", "燃料残量、三割以下。"),
    ("燃料がもうほとんどありません！", "残り一割だ。撤収地点を急げ。", "燃料残量、一割以下。危険です。"),
    ("燃料切れです……もう動けません。", "燃料が尽きた。ここまでか……", "燃料なし。移動不能。"),
    ("小隊が……応答がありません……", "小隊が全滅した……すまん。", "小隊の反応が消えました。"),
]


# What the boxes on a map may hold, shown before a run as its possible gains.
SCOUT_POTENTIAL = dict(potentialRewardsBR="highStamina:200,gold:50", potentialRewardsItem="IM1004:2,IM1008:1,IT0001:2")


@data_file("SpySet")
def scouting():
    return dict(
        TbSpyMapMap=[scout_map_data_row(mapId="SM1", skin="wilderness", initialOli=200, initialFilm=6, oliConsumptionLow=1,
                                   oliConsumptionHigh=2, aircraftId="ac1,ac2,ac3", highArea=scout_ridge(),
                                   buildArea="SB1-30:30,SB2-62:22,SB3-71:68,SB4-24:76", evacuationBuild="SB4",
                                   monsterPool="mon1,mon2,mon3,mon4,mon5")]
                    + [scout_map_data_row(mapId=map_id, skin=skin, initialOli=200, initialFilm=6, oliConsumptionLow=1,
                                          oliConsumptionHigh=2, aircraftId="ac1,ac2,ac3", highArea=high,
                                          buildArea=buildings, evacuationBuild="SB4", monsterPool="mon1,mon2,mon3,mon4,mon5")
                       for map_id, skin, high, buildings, _, _ in SCOUT_MAPS],
        TbSpyBaseConfigMap=[scout_base_config_data_row(spyId="SP1", mapId="SM1", name="風の荒野", eventId="EVE0101105",
                                                 guaranteedRewardsBR="baseStamina:100,gold:5",
                                                 guaranteedRewardsItem="IM1001:2", successRewardsBR="baseStamina:300",
                                                 successRewardsItem="IT0001:1", **SCOUT_POTENTIAL)]
                           + [scout_base_config_data_row(spyId=f"SP{n}", mapId=map_id, name=name, eventId=event,
                                                         guaranteedRewardsItem="IM1001:2",
                                                         successRewardsBR="baseStamina:300",
                                                         successRewardsItem="IT0001:1", **SCOUT_POTENTIAL)
                              for n, (map_id, _, _, _, name, event) in enumerate(SCOUT_MAPS, 2)],
        TbSpyBuildMap=[scout_building_data_row(buildId="SB1", skinId="Building_Reward", buildType=1, commonBox="N01",
                                               boxSkin="Wood", volume=2),
                       scout_building_data_row(buildId="SB2", skinId="Building_RewardRare", buildType=2, commonBox="SR01",
                                               monId="mon2", volume=2),
                       scout_building_data_row(buildId="SB3", skinId="Building_SupplyPoint", buildType=3,
                                               resourcePool="oil:30,film:2", volume=2),
                       scout_building_data_row(buildId="SB4", skinId="Building_ExtractionPoint", buildType=4, volume=3)],
        # A box's grade is the start of its id: N, R, SR, UR, and MON for what monsters drop.
        TbSpyBoxMap=[scout_box_data_row(boxId="N01", skinId="Wood", itemIdPool="IM1001:2", boxType=1),
                     scout_box_data_row(boxId="R01", skinId="Iron", itemIdPool="IM1004:2", resourcePool="highStamina:200",
                                        boxType=2),
                     scout_box_data_row(boxId="SR01", skinId="Silver", itemIdPool="IM1001:5,IT0001:2", boxType=3),
                     scout_box_data_row(boxId="UR01", skinId="UR", itemIdPool="IM1008:1", resourcePool="gold:50",
                                        boxType=4),
                     scout_box_data_row(boxId="MON01", skinId="Crate", itemIdPool="IT0001:1", resourcePool="baseStamina:80",
                                        boxType=5)],
        TbSpyMonsterMap=[scout_monster_data_row(monId="mon1", skinId="Monster_Speed", damage=30, minDistance=6),
                         scout_monster_data_row(monId="mon2", skinId="Monster_Heavy", damage=60, minDistance=6),
                         scout_monster_data_row(monId="mon3", skinId="Monster_Shine", damage=20, minDistance=6),
                         scout_monster_data_row(monId="mon4", skinId="Monster_Boss", damage=90, minDistance=8),
                         scout_monster_data_row(monId="mon5", skinId="Monster_BossShine", damage=120, minDistance=10)],
        tbSpyScoutAircraftDialog=[scout_dialogue_row(triggerId=trigger, dialogue_ac1=first, dialogue_ac2=second,
                                                     dialogue_ac3=third)
                                  for trigger, (first, second, third) in enumerate(SCOUT_DIALOGUES)],
        # The third aircraft also reports what the buildings under it hold.
        TbSpyScoutAirCraft=[scout_air_craft_data_row(aircraftId=f"ac{n}", scope="true:20", film=n,
                                                     type=f"getBuildingInfo:{4 * n}" if n == 3 else f"getVision:{4 * n}")
                            for n in (1, 2, 3)])


# Each system's battlefield: (level, records needed, items, resources, big reward).
BATTLEFIELDS = {
    "BF01": [(2, 50, "IT0002,2", "", 0), (3, 120, "", "0,0,2000,0,0,0,0", 0), (4, 200, "IT0003,3", "", 1),
             (5, 300, "IM1001,5", "", 0), (6, 420, "", "0,0,0,300,0,0,0", 0), (7, 560, "IM0005,2", "", 0),
             (8, 720, "IM9001,5", "", 1)],
    "BF02": [(2, 40, "IM1004,3", "", 0), (3, 100, "", "800,800,0,0,0,0,0", 0), (4, 180, "IT0002,4", "", 0),
             (5, 280, "IT0003,5", "", 1)],
}
# (id, title, battlefield, battlefield item, office, quest type)
SYSTEMS = [("CS01", "冬の支線", "BF01", "IM7201", "EO01", 1001), ("CS02", "灯台線の夜明け", "BF02", "IM7202", "EO02", 1002)]


# What a battle of any system's event costs.
TICKET = "IM7203"
# (system, campaign, name, order, battlefield level needed)
# (system, campaign, name, order, battlefield level needed, opening time)
EPISODES = [("CS01", "CSC01", "第一章 凍える操車場", 1, 0, 0), ("CS01", "CSC02", "第二章 氷柱の信号所", 2, 5, 0),
            # Not open yet: its map is still being drawn.
            ("CS01", "CSC03", "第三章 終着駅", 3, 0, 1893456000000),
            ("CS02", "CSC11", "序章 灯台へ", 1, 0, 0)]
# (event, name, campaign, kind, dolls, events needed, battlefield level needed, opening time, win factor, strength)
EVENTS = [("CSE0101", "凍った転車台", "CSC01", 1, "DOL1001,DOL1007", "", 0, 0, "[MT1,,]", 0),
          # Told, not fought: its story is played in place of a battle.
          ("CSE0105", "車掌室の灯", "CSC01", 2, "DOL1007", "", 0, 0, "", 0),
          ("CSE0102", "氷柱の信号所", "CSC01", 1, "DOL1001", "CSE0101", 0, 0, "", 1),
          ("CSE0103", "雪原の見張り", "CSC01", 2, "DOL1007", "", 4, 0, "", 1),
          ("CSE0104", "白夜の客車", "CSC01", 3, "", "", 0, 1893456000000, "", 2),
          # The first chapter's last main stage, a step harder than those before it.
          ("CSE10100409", "吹雪の機関庫", "CSC01", 1, "DOL1010,DOL1015", "CSE0102", 0, 0, "[MT1,,]", 3),
          ("CSE0201", "信号所の奥", "CSC02", 1, "", "", 5, 0, "", 2),
          ("CSE1101", "灯台守の声", "CSC11", 1, "", "", 0, 0, "", 0)]
# An event drops what its card lists: plates and the records that raise its own system's battlefield.
RECORDS = {campaign: next(item for cs, _name, _field, item, *_ in SYSTEMS if cs == system)
           for system, campaign, *_ in EPISODES}
# An event told and not fought costs neither oil nor a ticket.
TOLD = {"CSE0105": dict(mobData="", eventTypeCN="物語", staminaCount=0, staminacount=0, itemcost="",
                        describe="雪に埋もれた客車の車掌室に、灯りがともっている。\\n誰が灯したのか、確かめに行こう。")}
# Where each event stands on its episode's map.
EVENT_PLACES = {"CSE0101": (320, -40), "CSE0105": (520, -170), "CSE0102": (720, 90), "CSE0103": (1080, -120), "CSE0104": (1480, 40),
                "CSE10100409": (1860, 100), "CSE0201": (360, 0), "CSE1101": (360, 0)}


@data_file("CampaignSystemSet")
def campaign_system():
    return dict(
        campaignSystem=[campaign_system_row(campaignsystemid=cs, title=f"CSTitle_{cs}", battlefieldid=field,
                                            battlefielditemid=item, campaignSystemItemId="IM4004",
                                            exchangeOfficeId=office, icon1=f"CSCard_{cs}", icon2=f"CSView_{cs}",
                                            battlefieldBg=f"CSField_{cs}", orderid=order, questTypeId=quests,
                                            battlefieldItemNumMax=BATTLEFIELDS[field][-1][1])
                        for order, (cs, name, field, item, office, quests) in enumerate(SYSTEMS, 1)],
        campaignSystemCampaign=[campaign_system_campaign_row(campaignsystemid=cs, campaignid=campaign,
                                                             campaignSystemName=name, orderid=order,
                                                             battlefieldlevelcondition=level, timecondition=opens,
                                                             icon1=f"CSEp_{campaign}")
                                for cs, campaign, name, order, level, opens in EPISODES],
        battlefield=[campaign_system_battle_field_row(battlefieldid=field, battlefieldlevel=level, levelitemnum=needed,
                                                      itemreward=items, resourcereward=resources, bonus=bonus,
                                                      icon=f"CSBonus_{field}_{level}" if bonus else "")
                     for field, levels in BATTLEFIELDS.items() for level, needed, items, resources, bonus in levels],
        campaignCombatEventCampaignSystem=[
            stage(event, name, strength, campaignid=campaign, winFactorId=factor,
                  EventDrop=ref("item", "IM1001") + "," + ref("item", RECORDS[campaign]))
            | campaign_system_event_row(itemrewardset=f"[IM1001_1,{RECORDS[campaign]}_1]", landesid="EG0001",
                                        staminacount=10, eventbgm="BGM_Battle", type=kind, dollsId=dolls,
                                        eventidcondition=needed,
                                        battlefieldlevelcondition=level, timecondition=opens, itemcost=f"{TICKET},1",
                                        firsttokenreward=20)
            | TOLD.get(event, {})
            for event, name, campaign, kind, dolls, needed, level, opens, factor, strength in EVENTS])


@data_file("CampaignSystemConfigSet")
def hub_covers():
    return campaign_system_config_row(
        mainStoryChapterCover="ZON01#Hub_ZON01,ZON02#Hub_ZON02", latestCampaignCover="Hub_System",
        latestStoryCollectionCover="Hub_Collection", reengravedEventCover="Hub_Story", storyPos="ST*CHA001",
        banner="外伝「灯籠祭り」開催中,Hub_Banner,ST*CHA001", overflowItemId="IM4004")


@data_file("MoblistTriggerSet")
def battle_conditions():
    return [dict(triggerId="MT1", triggerName="敵をすべて撃破する")]


@data_file("CampaignSystemFileSet")
def notes_and_photos():
    notes = [("N1", "IM7201", "駅員の書き置き", "始発までに雪をかいておくこと。\\n転車台の油も忘れずに。"),
             ("N2", "IM7202", "灯台守の日誌", "今夜も沖の船は灯りを頼りに帰ってくる。"),
             ("N3", "IM7203", "切符の裏書き", "この切符で、どこまでも行ける気がした。")]
    return dict(file=[dict(campaignsystemid="CS01", id=note, itemid=item, title=title, icon=f"CSNote_{note}",
                           value=value) for note, item, title, value in notes],
                filePhoto=[dict(campaignsystemid="CS01", albumname=name, albumicon=f"CSAlbum_{event}", eventid=event)
                           for event, name in (("CSE0101", "雪の転車台"), ("CSE0102", "氷柱の信号所"), ("CSE0105", "車掌室の灯"))])


# A good that waits on everything a good can wait on, with no stock: sold out and locked at once.
CONDITIONS = dict(opentimecondition=1767225600000, closeTimeCondition=1893456000000, eventcondition="CSE0101",
                  campaignsystemitemnumcondition=150, itemCondition="EI03")
# (page, name, office, order, goods: (good, order, reward, limit, medals, tokens, level needed[, more conditions]))
PAGES = [("EP01", "常設", "EO01", "1", [("EI01", "1", "IT0002,1", 5, 20, 0, 0), ("EI02", "2", "IM1001,3", 3, 10, 0, 0),
                                       ("EI03", "3", "IT0003,1", 2, 0, 50, 0), ("EI04", "4", "IM9001,1", 1, 30, 0, 4),
                                       ("EI05", "5", "IM9001,2", 0, 40, 0, 4, CONDITIONS)]),
         ("EP02", "冬の特別品", "EO01", "2", [("EI11", "1", "IM0005,1", 2, 15, 0, 0)]),
         ("EP21", "常設", "EO02", "1", [("EI21", "1", "IT0002,1", 5, 20, 0, 0)])]


@data_file("CampaignSystemExchangeOfficeSet")
def exchange_office():
    return dict(
        exchangeOfficePage=[exchange_office_page_row(exchangeofficepageid=page, exchangeofficepagename=name,
                                                     exchangeofficeid=office, orderid=order)
                            for page, name, office, order, _goods in PAGES],
        exchangeOfficeItem=[exchange_office_item_row(exchangeItemId=good, exchangeofficepageid=page, itemNum=limit,
                                                     exchangeOfficePageOrder=order, itemReward=reward,
                                                     campaignsystemitemcost=medals, tokencost=tokens,
                                                     battlefieldlevelcondition=level, **(more[0] if more else {}))
                            for page, _name, _office, _order, goods in PAGES
                            for good, order, reward, limit, medals, tokens, level, *more in goods],
        # The second milestone gives resources alone; the second office has none.
        exchangeOfficeCost=[exchange_office_cost_row(costId="EC01", exchangeofficeid="EO01", campaignsystemitemnum=30,
                                                     itemreward="IT0003,1"),
                            exchange_office_cost_row(costId="EC02", exchangeofficeid="EO01", campaignsystemitemnum=100,
                                                     itemreward="", resourcereward="0,0,1000,0,0,0,0"),
                            exchange_office_cost_row(costId="EC03", exchangeofficeid="EO01", campaignsystemitemnum=200,
                                                     itemreward="IM9001,2|IT0002,3")])


@data_file("QuestsSet")
def campaign_system_quests():
    from content.data.quests import quest_row
    tasks = (("CS01", "転車台の除雪", "作戦を1回クリアする", "stage", 1, "0,0,300,0,0,0", "IM7201,20"),
             ("CS01", "支線の見回り", "作戦を3回クリアする", "stage", 3, "200,200,0,0,0,0", "IM4004,10"),
             ("CS01", "冬の記録係", "作戦を10回クリアする", "stage", 10, "0,0,800,0,0,0", "IT0003,1"),
             ("CS02", "灯台への道", "作戦を2回クリアする", "stage", 2, "0,0,400,0,0,0", "IM7202,20"))
    types = {cs: quests for cs, _name, _field, _item, _office, quests in SYSTEMS}
    return [quest_row(questsid=7101 + n, name=name, type=types[cs], cycle=0, content=text, priceRewardStr=price,
                      userItems=ref("item", items.split(",")[0]) + "," + items.split(",")[1], goalEvent=goal,
                      goalCount=count)
            for n, (cs, name, text, goal, count, price, items) in enumerate(tasks)]


@data_file("SYSAVG")
def campaign_system_stories():
    from content.data.roster import DOLLS
    from content.data.stories import AGENT, LEFT, NOBODY, RIGHT, enter, narrate, say, scene, story
    first, second = DOLLS[0].skins[0].id, DOLLS[1].skins[0].id
    yield story("CSAVG_CS01_1", "転車台の朝", "BG_Yard", scene("BG_Yard"), enter(first, LEFT),
                say(LEFT, DOLLS[0].name, "雪に埋もれた転車台でも、回せばまた列車は向きを変えられます。"),
                enter(second, RIGHT), say(RIGHT, DOLLS[1].name, "じゃあ、まずは雪かきからだね！"),
                narrate("冬の支線に、最初の汽笛が戻ってきた。"))
    # Played in place of the battle of the event it is told for.
    yield story("CSAVG_CS01_2", "車掌室の灯", "BG_Coach", scene("BG_Coach"), enter(second, LEFT),
                say(LEFT, DOLLS[1].name, "見て、雪に埋もれた客車の窓が光ってる！"), enter(first, RIGHT),
                say(RIGHT, DOLLS[0].name, "最後の便が出たのは七年前のはず。誰かが残っているのでしょうか。"),
                say(NOBODY, AGENT, "足跡はない。……灯りだけが、ずっと点いていたのかもしれない。"),
                say(LEFT, DOLLS[1].name, "ランプの横に書き置きがあるよ。『次の乗務員へ。灯を絶やすな』だって。"),
                say(RIGHT, DOLLS[0].name, "では、わたしたちが受け継ぎましょう。この支線に、また列車が走る日まで。"),
                narrate("車掌室の小さな灯が、雪の操車場をいつまでも照らしていた。"))


@data_file("TopBarConfiguration")
def campaign_system_bars():
    """A system's own view counts the tickets that its battles take."""
    from content.data.top_bar import GOLD, TOKENS, bar
    return [bar("CampaignSystemScene", "CampaignSystemInfoView", "出撃", counters=(TICKET, GOLD, TOKENS),
                music="101_MainScreen")]


@data_file("TopBarConfiguration")
def scout_bars():
    from content.data.top_bar import bar
    return [bar("ScoutScene", title="航空偵察")]
