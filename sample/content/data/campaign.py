"""The campaign: the prologue and three chapters, searches, daily and challenge stages, and two side stories."""

from functools import cache

from content.data.rows import season_end
from content.data.top_bar import bar
from packer import data_file, declare, ref

LEVELS = 2
OPENS, CLOSES = 1577836800000, season_end(2)
CHAPTERS = {
    "0101": ("霧の操車場", "霧に沈んだ操車場を取り戻し、街へ続く線路をつなぐ。",
             "始発の合図 錆びた転轍機 給水塔の影 貨車の迷路 止まった時計 信号所の灯 石炭置き場 長い側線 転車台 操車場の主"),
    "0102": ("風待ちの丘", "風車の丘を越え、途絶えた観測所の声を追う。",
             "麦畑の道 折れた風車 羊飼いの小屋 石垣の陰 向かい風 観測気球 尾根の砲座 雨宿り 丘の観測所 嵐の前触れ"),
    "0103": ("灯台岬", "消えた灯台に火をともし、海から来る嵐を迎え撃つ。",
             "潮騒の駅 干潟の足跡 難破船 防波堤 霧笛 岬の階段 灯台守の部屋 火をともせ 渦巻く雲 雲喰らい"),
}
# What a stage's panel says of it, by its name.
BRIEFINGS = {
    "始発の合図": "操車場の入り口に機械の群れ。始発を走らせるため、まずは線路の上を片づけよう。",
    "錆びた転轍機": "転轍機に機械がとりついている。切り替えを取り戻さなければ、列車は先へ進めない。",
    "給水塔の影": "給水塔の陰に何かが潜んでいる。水を断たれた機関車は動けない。",
    "貨車の迷路": "放置された貨車が並ぶ迷路。死角が多く、待ち伏せに気をつけたい。",
    "止まった時計": "駅舎の大時計は止まったまま。その下の広場に敵が集まっている。",
    "信号所の灯": "信号所の灯が消えている。灯をともせば、沿線の列車に合図が届く。",
    "石炭置き場": "機関車の燃料が狙われている。奪われる前に守り抜け。",
    "長い側線": "見通しのよい長い側線。遠くからの砲撃に注意して進もう。",
    "転車台": "機関車の向きを変える転車台。ここを押さえれば操車場の奥へ入れる。",
    "操車場の主": "廃機関車を取り込んだ巨体が、操車場の奥で待ち構えている。",
    "麦畑の道": "丘へ続く麦畑の一本道。背の高い麦の間に、敵の気配がする。",
    "折れた風車": "風車の羽根が折られている。丘の風を止めたのは誰なのか。",
    "羊飼いの小屋": "羊飼いが小屋に取り残されている。周りの敵を退けて迎えに行こう。",
    "石垣の陰": "古い石垣が続く斜面。敵は石垣の陰から撃ってくる。",
    "向かい風": "強い向かい風の尾根道。空からの敵に備えて進め。",
    "観測気球": "観測気球が敵に囲まれている。綱を切られる前に駆けつけよう。",
    "尾根の砲座": "尾根に敵の砲座が据えられた。丘を越えるには黙らせるしかない。",
    "雨宿り": "通り雨の中、廃屋に敵が群れている。視界の悪さは相手も同じだ。",
    "丘の観測所": "途絶えた観測所の声。最後の通信はここから届いた。",
    "嵐の前触れ": "観測所の記録に残る、海からの嵐。その前に丘を押さえろ。",
    "潮騒の駅": "岬の入り口、潮騒の聞こえる小さな駅。ホームに敵影がある。",
    "干潟の足跡": "引き潮の干潟に大きな足跡が続いている。潮が満ちる前に追え。",
    "難破船": "浜に乗り上げた難破船が、敵の巣になっている。",
    "防波堤": "細い防波堤の上での戦い。逃げ場は少ない。",
    "霧笛": "霧笛が鳴りやまない。霧の奥で何かが近づいている。",
    "岬の階段": "灯台へ続く長い石段。上からの攻撃をしのいで登れ。",
    "灯台守の部屋": "灯台守の部屋に日誌が残されていた。火が消えた夜のことが書かれている。",
    "火をともせ": "灯台に再び火をともす。準備が終わるまで、敵を近づけるな。",
    "渦巻く雲": "雲が渦を巻いて岬を包む。嵐の中心はすぐそこだ。",
    "雲喰らい": "嵐を連れた空の巨影が、灯台の光を呑みこもうとしている。",
    "はぐれた斥候": "本隊からはぐれた敵の斥候。逃がせば群れを呼ばれる。",
    "隠れた補給路": "敵の使う隠れた補給路を見つけた。断てば前線が楽になる。",
    "敵の野営地": "敵の野営地を発見。休んでいるうちに叩け。",
    "寄り道の小径": "地図にない小径。少し遠回りだが、拾いものがあるかもしれない。",
    "着任の挨拶": "隊のみんなに着任の挨拶をする。",
    "祭りの支度": "祭りの前夜、飾りつけの広場に機械がまぎれこんだ。",
    "消えた灯籠": "川に流すはずの灯籠が、いくつも消えている。",
    "川辺の追跡": "灯籠を抱えて逃げる影を、川辺に沿って追いかける。",
    "夜空へ": "取り戻した灯籠を、みんなで夜空へ送り出す。",
    "塔への坂道": "星読みの塔へ続く坂道。見上げると、塔の窓だけが明るい。",
    "星図の間": "天井一面に星図が描かれた広間。星の位置が少しずつずれている。",
    "流れ星の行方": "塔から見えた流れ星は、丘の向こうに落ちたらしい。",
    "吹雪の機関庫": "吹雪に閉ざされた機関庫に敵が籠もっている。追い出せば、冬の支線に機関車が戻ってくる。",
}
COURSES = ("移動と攻撃の基本を確かめる課程。", "航空と地上の連携を試す課程。", "限られたCPでの指揮を試す課程。",
           "固い守りを崩す課程。", "これまでの成果をすべて出しきる最終課程。")
DRILLS = "移動 攻撃 スキル 待機 航空の動き 対空 砲撃 隊列 交代 総まとめ".split()
MARCHES = ("寒さに備えた行軍", "雪上での射撃", "吹雪の中の索敵", "補給線の確保", "夜の移動", "氷上の渡河", "長い遠征")
DAILY_GRADES = {"初級": "まずは肩慣らし。", "中級": "手ごたえのある相手が出る。", "上級": "腕に覚えのある部隊向け。"}
# Numbered as the item sources name them: 1 模擬戦闘, 2 狩猟作戦, 3 拡張訓練, 4 資源備蓄. The sample has no 拡張訓練.
DAILY_TYPES = {1: ("模擬戦闘", "IT0002", "1234567"), 2: ("狩猟作戦", "IE1101", "1357"), 4: ("資源備蓄", "IM1001", "2467")}
DAILY_WORK = {1: "教官を相手に模擬戦で戦技を磨く。", 2: "線路に巣くう機械を狩り、回路を持ち帰る。", 4: "資材を運ぶ列車を護衛し、備蓄を増やす。"}
# Stages beyond the three chapters that the client's unlock rules and reports name.
MILESTONES = ("EVE000103 EVE000104 EVE000105 EVE000106 EVE0104105 EVE0104110 EVE0105110 EVE0106110 EVE0203110 "
              "EVE070110 EVE0702110 EVE080110 EVE0802115 EVE090110").split()
# The snowfield's drills begin a little below the cape's boss (strength 25).
AFTER_THE_CAPE = 20
# Stages that the tutorial guides, fought with a lent team.
GUIDED = "TVE010101 TVE010103 TVE010105 EVE0101104 EVE0101106 EVE0101108 EVE0102101 EVE0102103 EVE0102105 EVE0102108".split()
LENT_TEAM = dict(eventType=6, eventTypeCN="演習", npcList="NPT002", mobData="ENM002,5,5")
# The opening's enemies last into a second round.
SCRIPTED = dict.fromkeys(GUIDED, LENT_TEAM) | dict.fromkeys(("EVE0101101", "EVE0101102"), dict(mobData="ENM001,4,5"))
SCRIPTED |= dict.fromkeys(("TVE010101", "EVE0102101"), LENT_TEAM | dict(npcList="NPT001"))
# Before the cape's last battle, a story is played in place of a battle.
SCRIPTED["EVE0103109"] = dict(mobData="", eventTypeCN="物語", staminaCount=0,
                              describe="嵐が岬を呑みこむ前に、灯台のふもとに残る人々を避難させよ。")
DETAIL_KEYS = ("eventID", "eventName", "eventPoint", "EventDrop", "eventTypeCN", "landEsid", "describe", "bgm",
               "charSet", "charSetUp")


def mobs(strength, boss=None):
    """More and tougher enemies as strength rises from 0. They stand on cells 5 to 7 of their row."""
    ground = [f"ENM00{1 + (strength + slot) % min(4, 1 + strength // 2)}" for slot in range(min(3, 1 + strength // 3))]
    sky = ["ENM005", "ENM006"][:min(2, strength // 5)]
    # Pairs up to the cape, so that a team at the stages' level loses a unit every few battles and not in each one.
    # A boss keeps its larger escort.
    count = 2 + strength // (12 if boss else 24)
    entries = [(enemy, count, cell) for row in (ground, sky) for enemy, cell in zip(row, (5, 6, 6))]
    if boss:
        entries.insert(0, (boss, 1, 7))
    return "|".join(",".join(map(str, entry)) for entry in entries)


def stage(event_id, name, strength=0, **fields):
    """One combat stage, with the keys of its detail row too."""
    return dict(
        eventID=declare("event", event_id), eventName=name, eventType=1, eventTypeCN="通常作戦", eventCategory=1,
        campaignid="", describe=BRIEFINGS.get(name, f"「{name}」の周辺に敵影あり。部隊を送り、安全を確保せよ。"), eventPoint="",
        followEventid="NONE", level=0, campaignProgressReq=0, winFactorId="", eventDay="", unlockDescribe="",
        goldRewardStr=f"{100 + 20 * strength},{80 + 16 * strength},{60 + 12 * strength}", unlockType="0",
        dailyEventType=0, dailyLabelType=0, episodeID="", card="", dropPod="001122", landEsid="EG0001",
        firstPassPriceRewardStr="[0,0,200,0,0,10,0],[0,0,0,0,0,20,0]", firstPassItemRewardStr="[IT0001,2],[]",
        firstPassCharRewardStr="", recommendDegree=100 + 40 * strength, costtime=60 + 10 * strength, countLimit=10,
        settlecountLimit=0, staminaCount=10 + strength // 2, mobData=mobs(strength), tarMobData="", npcList="",
        EventDrop=ref("item", f"IM{1001 + strength % 4 * 3 + min(2, strength // 14)}") + ",IT0001", bgm="BGM_Battle",
        charSet="", charSetUp="") | fields | SCRIPTED.get(event_id, {})


def chain(stages):
    """Makes each stage lead to the next."""
    for position, (current, following) in enumerate(zip(stages, [*stages[1:], None])):
        current["campaignProgressReq"] = position * 10000 // len(stages)
        if following:
            current["eventPoint"] = current["followEventid"] = following["eventID"]
            following["unlockDescribe"] = f"「{current['eventName']}」をクリアすると開放"
    return stages


def campaign(campaign_id, name, description, stages, spots=(), levels=1, after="NONE"):
    def per_level(text):
        return ",".join(f"[{text(level)}]" for level in range(levels))

    return dict(
        campaignid=declare("campaign", campaign_id), campaignName=name, description=description,
        initialReinforcement=100, campaignReqsStr=after, campaignLeveReqsStr=0 if after == "NONE" else 1,
        campaignLeveMax=levels, landid=campaign_id, firstPassCharRewardStr="NONE",
        # A harder level pays more; its all-S reward fills more than one page of the reward window.
        firstPassPriceRewardStr=per_level(
            lambda level: f"0,0,{1000 * (level + 1)},0,0,{50 * (level + 1)},0"
                          f"_0,0,{1500 * level},0,0,{100 * (level + 1)},0_0,0,200_0,0,400_0,0,800"),
        firstPassItemRewardStr=per_level(
            lambda level: f"IT0002,3_IM10000,1{',IM1001,2,IM1004,1' * level}_IM1001,1_IM1004,2_IM1008,1"),
        comevents=[entry | dict(campaignid=campaign_id) for entry in stages], resevents=list(spots))


def chapter(index, key):
    name, description, stage_names = CHAPTERS[key]
    stages = []
    for level in range(LEVELS):
        line = []
        for number, stage_name in enumerate(stage_names.split(), 1):
            strength = index * 8 + level * 24 + number - 1
            fields = dict(level=level, landEsid=f"EG000{(index + number // 4) % 5 + 1}")
            if number == 10:
                boss = mobs(strength, "ENM008" if index == 2 else "ENM007")
                fields.update(eventType=3, eventTypeCN="決戦", mobData=boss, tarMobData=boss.split("|")[0],
                              settlecountLimit=3, countLimit=3, charSet="DOL1010,DOL1015,DOL2002",
                              charSetUp="DOL1015")
            line.append(stage(f"EVE{key}{level + 1}{number:02}", stage_name, strength, **fields))
        stages += chain(line)
    stages += [stage(f"SVE{key}{number:02}", stage_name, index * 8 + number * 2, eventCategory=2, eventTypeCN="遭遇戦")
               for number, stage_name in enumerate(("はぐれた斥候", "隠れた補給路", "敵の野営地"), 1)]
    stages.append(stage(f"FVE{key}01", "寄り道の小径", index * 8 + 5, eventCategory=4, eventTypeCN="支線作戦"))
    spots = [dict(eventID=declare("event", f"RVE{key}{number:02}"), eventName=spot, eventType=4, eventTypeCN="探索回収",
                  eventCategory=2, describe=text, exploreTime=600, gatherStack=5, resourceType=number,
                  EventDrop=ref("item", drop))
             for number, (spot, drop, text) in enumerate((
                 ("廃倉庫", "IM1001", "崩れかけた倉庫に、燃料の樽が残されている。"),
                 ("古い坑道", "IM1004", "閉じられた坑道の奥から、鉱石を運び出す。"),
                 ("演習場跡", "IT0001", "使われなくなった演習場で、置き去りの教本を拾い集める。")), 1)]
    return campaign(f"CAM{key}", name, description, stages, spots, LEVELS, f"CAM010{index}" if index else "NONE")


def zone(zone_id, name, description, campaigns):
    return dict(zoneid=zone_id, zoneName=name, description=description, reqCampaign="", campaignList=campaigns)


@cache
def zones():
    daily = [stage(f"DVE{kind:02}{rank:03}", f"{name}・{grade}", rank * 8 - 6, eventCategory=3, eventTypeCN="訓練",
                   dailyEventType=kind, dailyLabelType=1, eventDay=days, EventDrop=ref("item", drop),
                   describe=DAILY_WORK[kind] + DAILY_GRADES[grade])
             for kind, (name, drop, days) in DAILY_TYPES.items() for rank, grade in enumerate(("初級", "中級", "上級"), 1)]
    course = [entry for level in range(LEVELS) for entry in chain(
        [stage(f"TVE01{level + 1:02}{number:02}", f"第{number}課程", level * 20 + number * 3, level=level, eventTypeCN="試験",
               describe=("", "上級：")[level] + COURSES[number - 1])
         for number in range(1, 6)])]
    # Fought with the player's own team, so that auto plays them: they are quick, and each few opens a way to grow.
    drills = chain([stage(f"EVE01001{number:02}", f"着任演習{number}", number // 3, eventTypeCN="演習", staminaCount=0,
                          describe=f"自分の部隊で、{topic}の基本を確かめる。")
                    for number, topic in enumerate(DRILLS, 1)])
    drills.append(stage("FVE010001", "着任の挨拶", eventCategory=4, eventTypeCN="物語", mobData="", staminaCount=0))
    # One step a stage, so the team that won on the cape grows into them without going back to grind.
    milestones = chain([stage(event_id, f"遠征演習{number}", AFTER_THE_CAPE + number,
                              describe=f"北の雪原へ向けた演習。今回は{MARCHES[(number - 1) % len(MARCHES)]}。")
                        for number, event_id in enumerate(MILESTONES, 1)])
    # The drills open the character's growth, so they stand on the first map beside the first chapter.
    return [
        zone("ZON01", "霧の沿線", "街から岬へ延びる、霧に覆われた鉄道沿いの地域。",
             [campaign("CAM0100", "着任演習", "部隊の基礎を確かめる演習。進めるほど育成の機能が開放される。", drills)]
             + [chapter(index, key) for index, key in enumerate(CHAPTERS)]),
        zone("ZON02", "北の雪原", "「灯台岬」をすべてクリアすると、北の雪原へ進めます。",
             [campaign("CAM0203", "遠征演習", "岬の先を目指すための演習。", milestones, after="CAM0103")]),
        zone("ZONDAY", "訓練所", "曜日ごとに内容が変わる訓練。", [campaign("CAMDAY", "訓練所", "日々の訓練。", daily)]),
        zone("ZONTU", "試験場", "部隊の実力を測る課程。",
             [campaign("CAMTU", "挑戦課程", "段階ごとの実技試験。", course, levels=LEVELS)]),
    ]


# Each chapter: its title, the names of an episode's stages, and its episodes (id, level, title, added strength).
# A chapter without a "_BG" picture shows its movie behind the main panel.
SIDE_STORIES = {
    "CHA002": ("星読みの塔", ("塔への坂道", "星図の間", "流れ星の行方"), [("EP021", 1, "初夜", 4)]),
    # The first level holds two episodes, so that finishing the one offers the other before the next level.
    "CHA001": ("灯籠祭り", ("祭りの支度", "消えた灯籠", "川辺の追跡", "夜空へ"),
               [("EP011", 1, "宵", 0), ("EP014", 1, "宵宮", 2), ("EP012", 2, "夜半", 0), ("EP013", 3, "暁", 0)]),
}


@cache
def episodes(chapter_id=None):
    if chapter_id is None:
        return [row for key in SIDE_STORIES for row in episodes(key)]
    chapter, names, plan = SIDE_STORIES[chapter_id]
    rows = [dict(episodeID=episode, chapterID=chapter_id, epName=f"{chapter}・{title}", level=level,
                 playerLevelReq=1, episodeUnlock=following[0] if following else "", avgId="",
                 label="前の難易度をクリアすると開放", startTimeT=OPENS, endTimeT=CLOSES,
                 episodeEvents=chain([stage(f"EPE{episode[2:]}{number:02}", name, level * 8 + number - 8 + harder,
                                            level=level, episodeID=episode, eventTypeCN="外伝",
                                            EventDrop=ref("item", "IM6001"))
                                      for number, name in enumerate(names, 1)]))
            for (episode, level, title, harder), following in zip(plan, [*plan[1:], None])]
    for current, following in zip(rows, rows[1:]):
        current["episodeEvents"][-1]["eventPoint"] = following["episodeEvents"][0]["eventID"]
    return rows


def events(*families, key="comevents"):
    return [event for entry in zones() for owner in entry["campaignList"] for event in owner[key]
            if event["eventID"].startswith(families)]


def details(stages):
    return [{key: entry[key] for key in DETAIL_KEYS} for entry in stages]


data_file("CampaignSet")(lambda: zones())
data_file("EventDetail_Main")(lambda: details(events("EVE", "FVE", "TVE")))
data_file("EventDetail_Random")(lambda: details(events("SVE")))
data_file("EventDetail_Episode")(lambda: details(entry for episode in episodes() for entry in episode["episodeEvents"]))


@data_file("EventDetail_Resource")
def spot_details():
    return [dict(eventID=spot["eventID"], EventDrop=spot["EventDrop"]) for spot in events("RVE", key="resevents")]


@data_file("EventDetail_Day")
def daily_details():
    for entry in events("DVE"):
        rank = int(entry["eventID"][-1])
        yield dict(EventID=entry["eventID"], EventName=entry["eventName"], EventDrop=entry["EventDrop"],
                   DropAmount=rank * 2, Describe=entry["describe"], LvRec=rank * 15 - 10, bgm=entry["bgm"],
                   eventPoint="")


@data_file("EventTypeDetail")
def daily_types():
    return [dict(EventType=kind, Describe=name, UnlockDay=",".join(days)) for kind, (name, _, days) in DAILY_TYPES.items()]


@data_file("CombateventCountSet")
def daily_counts():
    return [dict(eventCategory=3, dailyEventType=kind, dailyLabelType=1, maxCount=5, freeCount=3, eventDay=day,
                 itemCostStr=ref("item", "IM0004") + ",1") for kind, (_, _, days) in DAILY_TYPES.items() for day in days]


@data_file("CombateventMainCountSet")
def count_resets():
    return [dict(level=1, freeCount=3, maxResetCount=3, itemCostId=ref("item", "IM0005"), itemCostNum=1, priceCost=50)]


@data_file("SearchSet")
def searches():
    return [dict(searchid=option, timeCost=seconds, maxSearch=10, freeSearch=4 - option, maxEvent=option + 2,
                 itemCostStr=f"{ref('item', 'IM0003')},{option},{ref('item', 'IM0007')},{option}")
            for option, seconds in enumerate((300, 1800, 7200), 1)]


@data_file("CampaignEventRewardMultipleSet")
def reward_multiples():
    return [dict(eventType=kind, goldRewardMultiple=2 if kind == 2 else 1, itemRewardMultiple=2 if kind == 5 else 1,
                 charRewardMultiple=1, startTimeT=OPENS, endTimeT=season_end(1)) for kind in range(1, 6)]


@data_file("StoryContentSet")
def side_stories():
    # The map's story button opens the last chapter.
    return [dict(chapterID=key, state=1, questType=5, maxLevel=max(row["level"] for row in episodes(key)), shopType=0,
                 item=ref("item", "IM6001"), startTimeT=OPENS, endTimeT=CLOSES, bgm="", buttonIndex=1, position="SHOP",
                 episodes=episodes(key)) for key in SIDE_STORIES]


@data_file("TopBarConfiguration")
def map_bars():
    titles = dict(Default="作戦地図", ChallengePanel="挑戦課程")
    return [bar("MapViewScene", panel, title, music="101_MainScreen") for panel, title in titles.items()]
