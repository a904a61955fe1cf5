"""Quests, sign-in tracks, activities with their boxes and pass, and the vote."""

import calendar
import datetime

from content.data.rows import FOREVER, game_day, row_maker, season_end
from content.data.top_bar import GOLD as GOLD_, TOKENS as TOKENS_, bar
from content.art.draw import GOLD, LINE, WHITE, clip, line, place, svg
from content.art.scenery import city, rail_yard
from content.data.banners import figure, shade, words
from content.data.roster import DOLLS
from packer import bundle, data_file, raw, ref

JAPAN = datetime.timezone(datetime.timedelta(hours=9))

gachabox_reward_row = row_maker(
    "rewardID gachaID priceRewardStr itemRewardStr",
    "orderIndex drawCount goal")
gachabox_row = row_maker(
    "gachaID gachaName banner",
    "step boxType drawCount allCount")
quest_row = row_maker(
    "questsid name content charid priceRewardStr userItems",
    "type cycle state unlockDay preDay exp")
signed_group_row = row_maker(
    "signedCode signedName",
    "dateBeginLong dateEndLong")
signed_row = row_maker(
    "charid priceRewardStr itemReward",
    "day")
activity_row = row_maker(
    "activityContent activityTypeId position imgIndex",
    "activityId index activityType startDatetimeT endDatetimeT returnNeedTime returnDuration")
main_activity_row = row_maker(
    "typeID homeButton position",
    "type state homeButtonIndex vidrafilm startTimeT endTimeT")
battle_pass_reward_row = row_maker(
    "passId bonus consumResourceTolevel hightPriceReward lowPriceReward hightIntemReward lowItemReward",
    "level")


def gachabox(box_id, name, step=1):
    prizes = [gachabox_reward_row(rewardID=f"{box_id}R{n}", gachaID=box_id, orderIndex=n, drawCount=count, goal=int(n == 0),
                              itemRewardStr=ref("item", item) + ",1")
              for n, (item, count) in enumerate((("IT0004", 1), ("IT0002", 4), ("IM1001", 15)))]
    return gachabox_row(gachaID=box_id, gachaName=name, step=step, boxType=1, itemReqStr="IM6001,5", drawCount=10,
                     allCount=20, gachaboxRewards=prizes)


@data_file("QuestsSet")
def quests():
    # kind, name, text, what advances it, how often, rewards, go target. Items are used in the warehouse, which no go
    # button can open, so a quest to use them has none.
    goals = (
        (1, "本日の出撃", "作戦を3回クリアする", "stage", 3, "0,0,300,0,0,5", "IT0001,2", "MAP*EVE0101101"),
        (1, "日々の鍛錬", "アイテムを1回使う", "item", 1, "200,200,0,0,0,0", "", ""),
        (1, "訓練場の点呼", "作戦を1回クリアする", "stage", 1, "0,150,0,0,0,0", "IT0001,1", "MAPDAY"),
        (2, "一週間の巡回", "作戦を20回クリアする", "stage", 20, "0,0,1000,0,0,20", "IT0002,2|IT0003,1", "MAP*EVE0101101"),
        (2, "倉庫の整理", "アイテムを10回使う", "item", 10, "800,800,0,0,0,0", "IT0001,3", ""),
        (3, "最初の一歩", "作戦を1回クリアする", "stage", 1, "500,500,500,0,0,10", "IT0001,2|IT0002,1|IT0003,1",
         "MAP*EVE0101101"),
        (3, "霧の向こうへ", "作戦を10回クリアする", "stage", 10, "0,0,800,100,0,0", "IT0002,3", "MAP*EVE0101110"),
        (4, "灯籠祭りの支度", "作戦を5回クリアする", "stage", 5, "0,0,400,0,50,0", "IT0003,2", "MAP*EVE0101101"),
        (4, "灯籠の芯集め", "アイテムを5回使う", "item", 5, "300,0,0,0,0,5", "", ""),
        (8, "手帳の一頁", "作戦を5回クリアする", "stage", 5, "0,0,300,0,0,5", "IT0001,2", "MAP*EVE0101101"),
        (2, "教会の鐘", "DOLLSを10人召集する", "draw", 10, "0,0,500,0,0,0", "IM3001,1", "CP*G0100"),
    )
    return advance_quests() + promotion_quests() + [quest_row(questsid=1001 + n, name=name, type=kind, content=text, exp=20, position=go,
                      priceRewardStr=price, userItems="|".join(
                          ref("item", pair.split(",")[0]) + "," + pair.split(",")[1]
                          for pair in items.split("|") if pair),
                      goalEvent=goal, goalCount=count, resets={1: "day", 2: "week"}.get(kind, ""))
            for n, (kind, name, text, goal, count, price, items, go) in enumerate(goals)] + pass_quests() + vote_quests()


PASS_QUEST_TYPE = 20
ADVANCE_ID = "3001"
VOTE_QUEST_TYPE, MONSTER_VOTE_QUEST_TYPE, MONSTER_VOTE_MILESTONE_TYPE = 5001, 5002, 5003
VOTE_ITEM, MONSTER_VOTE_ITEM = "IM6002", "IM6003"
# The plain vote's dolls, and the monster vote's by the boss group they push back.
VOTE_DOLLS = tuple(f"DOL{key}" for key in (1001, 1007, 1010, 1015, 1017, 1020, 1021, 2001, 2002, 2003, 2005, 2008))
MONSTER_VOTE_GROUPS = {"VG1": ("DOL1001", "DOL1010", "DOL1020"), "VG2": ("DOL2001", "DOL2003", "DOL2008"),
                       "VG3": ("DOL1015", "DOL1021", "DOL2005")}


def vote_quests():
    """Milestones of both votes: votes cast in all, claimed one by one."""
    steps = ((VOTE_QUEST_TYPE, "人気投票", ((5, "0,0,300,0,0,0", ""), (20, "0,0,600,0,0,0", "IT0001,2"),
                                            (50, "0,0,0,0,0,30", "IT0002,2"))),
             (MONSTER_VOTE_QUEST_TYPE, "迎撃作戦", ((3, "0,0,300,0,0,0", ""), (10, "0,0,0,0,0,20", "IT0001,2"),
                                                 (30, "0,0,800,0,0,0", "IT0003,1"), (60, "0,0,0,0,0,50", "IT0002,3"))))
    return [quest_row(questsid=5100 + 100 * (kind - VOTE_QUEST_TYPE) + n + 1, name=name, type=kind,
                      content=f"票を合計{count}票投じる", position="", priceRewardStr=price,
                      goalEvent="vote:" + ("VOTE001" if kind == VOTE_QUEST_TYPE else "MVOTE001"),
                      goalCount=count, userItems="|".join(ref("item", pair.split(",")[0]) + "," + pair.split(",")[1]
                                                          for pair in items.split("|") if pair))
            for kind, name, milestones in steps for n, (count, price, items) in enumerate(milestones)] + distance_quests()


def distance_quests():
    """The monster vote's milestones: the distance that every player's votes have pushed the bosses back, in all."""
    steps = ((800, "0,0,500,0,0,0", "IT0001,2"), (1500, "0,0,0,0,0,30", ""), (2500, "0,0,1000,0,0,0", "IT0003,1"),
             (4000, "0,0,0,0,0,80", "IT0002,3"))
    return [quest_row(questsid=5301 + n, name="迎撃の節目", type=MONSTER_VOTE_MILESTONE_TYPE,
                      content=f"遠征距離が合計{count}kmに届く", position="", priceRewardStr=price,
                      goalEvent="distance:MVOTE001", goalCount=count,
                      userItems="|".join(ref("item", pair.split(",")[0]) + "," + pair.split(",")[1]
                                         for pair in items.split("|") if pair))
            for n, (count, price, items) in enumerate(steps)]


def promotion_quests():
    """The skin promotion's tasks, whose last is the overall goal, and the advance and return promotions' tasks."""
    skin = (("作戦を1回クリアする", "stage", 1), ("作戦を3回クリアする", "stage", 3), ("アイテムを2回使う", "item", 2),
            ("すべての任務を達成する", "stage", 6))
    advance = (("作戦を2回クリアする", "stage", 2), ("アイテムを3回使う", "item", 3))
    returning = (("作戦を1回クリアする", "stage", 1), ("アイテムを1回使う", "item", 1), ("作戦を3回クリアする", "stage", 3),
                 ("アイテムを5回使う", "item", 5))
    return ([quest_row(questsid=4101 + n, name="夜汽車の装い", type=4001, content=text, goalEvent=goal, goalCount=count,
                       priceRewardStr="0,0,200,0,0,0", userItems="", position="")
             for n, (text, goal, count) in enumerate(skin)]
            + [quest_row(questsid=4201 + n, name="沿線復旧作戦", type=4002, content=text, goalEvent=goal, goalCount=count,
                         priceRewardStr="300,300,0,0,0,0", userItems=ref("item", "IT0001") + ",3" if n == 0 else "",
                         position="MAPDAY" if goal == "item" else "")
               for n, (text, goal, count) in enumerate(advance)]
            + [quest_row(questsid=4301 + n, name="復帰の任務", type=4003, content=text, goalEvent=goal, goalCount=count,
                         priceRewardStr="0,0,300,0,0,0", userItems="" if n < 3 else ref("item", "IT0003") + ",1",
                         position="MAPDAY" if goal == "item" else "MAP*EVE0101101")
               for n, (text, goal, count) in enumerate(returning)])


def advance_quests():
    """The newcomer's seven days: a few tasks a day, counted together towards the phase rewards."""
    days = ((("作戦を1回クリアする", "stage", 1), ("アイテムを1回使う", "item", 1)),
            (("作戦を3回クリアする", "stage", 3), ("アイテムを2回使う", "item", 2)),
            (("作戦を5回クリアする", "stage", 5), ("アイテムを3回使う", "item", 3)),
            (("作戦を8回クリアする", "stage", 8),), (("作戦を10回クリアする", "stage", 10),),
            (("アイテムを10回使う", "item", 10),), (("作戦を20回クリアする", "stage", 20),))
    rows = []
    for day, tasks in enumerate(days, 1):
        for text, goal, count in tasks:
            rows.append(quest_row(questsid=3100 + len(rows) + 1, name="新任の七日間", type=int(ADVANCE_ID), content=text,
                                  unlockDay=day, position="MAPDAY" if goal == "item" else "MAP*EVE0101101",
                                  priceRewardStr=f"0,0,{100 * day},0,0,0", userItems="", goalEvent=goal, goalCount=count))
    return rows


def pass_quests():
    """The pass's tasks by cycle: the day's, the week's and the season's."""
    tasks = (
        (1, "作戦を2回クリアする", "stage", 2, 150), (1, "アイテムを1回使う", "item", 1, 100),
        (1, "作戦を5回クリアする", "stage", 5, 200),
        (2, "作戦を15回クリアする", "stage", 15, 400), (2, "アイテムを10回使う", "item", 10, 300),
        (3, "作戦を50回クリアする", "stage", 50, 800), (3, "作戦を1回クリアする", "stage", 1, 200))
    return [quest_row(questsid=2001 + n, name="作戦手帳", type=PASS_QUEST_TYPE, cycle=cycle, content=text,
                      position="MAPDAY" if goal == "item" else "MAP*EVE0101101", priceRewardStr="0,0,0,0,0,0",
                      userItems=ref("item", "IB0001") + f",{exp}", goalEvent=goal, goalCount=count,
                      resets={1: "day", 2: "pass week"}.get(cycle, ""))
            for n, (cycle, text, goal, count, exp) in enumerate(tasks)]


@data_file("SignedSet")
def sign_in_tracks():
    tracks = (("SC1", "着任の七日間", 7), ("SM1", "今月の出勤簿", month_days()), ("SC2", "復帰の二週間", 14))
    # The returner's last day brings a doll.
    def day_row(code, day, days):
        if code == "SC2" and day == days:
            return signed_row(day=day, charid=DOLLS[-2].id, priceRewardStr="0,0,0,0,0,0")
        return signed_row(day=day, priceRewardStr=f"0,0,{100 * day},0,0,0", itemReward="" if day % 7 else "IT0003,1")
    return [signed_group_row(signedCode=code, signedName=name, dateEndLong=FOREVER,
                             signeds=[day_row(code, day, days) for day in range(1, days + 1)])
            for code, name, days in tracks]


def month_days():
    """The days of the month of the game day in which the sample is packed: the month's track has one for each."""
    today = game_day()
    return calendar.monthrange(today.year, today.month)[1]


def season_start():
    """05:00 in Japan on the first day of the month of the game day in which the sample is packed."""
    today = game_day()
    return int(datetime.datetime(today.year, today.month, 1, 5, tzinfo=JAPAN).timestamp() * 1000)


def advance_start():
    """05:00 in Japan three game days before the one in which the sample is packed: the newcomer's event then has days
    open and days still locked, its last open day not its first, whatever the date it is played on."""
    today = game_day() - datetime.timedelta(days=3)
    return int(datetime.datetime(today.year, today.month, today.day, 5, tzinfo=JAPAN).timestamp() * 1000)


SIGN_IN, SKIN, ADVANCE, STORE, RETURN = 1, 3, 4, 5, 6
PROMOTIONS = (("SC1", SIGN_IN, "着任の七日間", "毎日ログインで物資を受け取ろう", city, "dusk"),
              ("SM1", SIGN_IN, "今月の出勤簿", "ログインするほど報酬が増える", rail_yard, "day"),
              ("4001", SKIN, "夜汽車の装い", "任務を達成して衣装を手に入れよう", city, "night"),
              ("4002", ADVANCE, "沿線復旧作戦", "作戦と補給で沿線を取り戻せ", rail_yard, "fog"),
              ("102001", STORE, "パーツ箱 特売", "パーツの詰め合わせが入荷", city, "dusk"),
              ("SC2", SIGN_IN, "復帰の二週間", "戻った代理人に毎日の物資を", rail_yard, "night"),
              ("4003", RETURN, "復帰の任務", "一週間で勘を取り戻そう", city, "day"))
# A player away this many days gets these, for their own days from the login that brings them back.
RETURNS = {"SC2": dict(returnNeedTime=10, returnDuration=14), "4003": dict(returnNeedTime=10, returnDuration=7)}


def promotion(index, headline, caption, scenery, mood):
    outline = "M16 1H923V184L907 199H1V16Z"
    body = (place(scenery(mood=mood, seed=index + 11), 0, -120, 0.72) + shade(924, 200)
            + place(figure(index + 2), 760, 104, 0.8) + words(headline, 40, 92, 44, WHITE) + words(caption, 42, 140, 24, GOLD))
    return svg((0, 0, 924, 200), clip(outline, body) + line(outline, LINE))


for number, (code, _, *look) in enumerate(PROMOTIONS):
    bundle("game_icon_checkinad").sprite(f"CI_{code}", promotion(number, *look))


@data_file("ActivitySet")
def activities():
    # An item's source finds an activity by its id, and its jump opens the page of the activity's type id: a page that a
    # number names answers to that number for both. A sign-in's type id is no number, so it keeps its place as its id.
    return [activity_row(activityId=int(code) if code.isdigit() else n + 1, activityContent=name, activityType=kind, activityTypeId=code, index=n + 1,
                         imgIndex=f"CI_{code}", endDatetimeT=season_end(1), position="MAP*EVE0101101" if kind == STORE else "",
                         **RETURNS.get(code, {}))
            for n, (code, kind, name, *_) in enumerate(PROMOTIONS)]


@data_file("MainActivitySet")
def main_activities():
    def activity(type_id, kind, **fields):
        return main_activity_row(typeID=type_id, type=kind, endTimeT=season_end(2), vote="", gachaboxs=[]) | fields

    # Every fifth level is special and pays on the special track too; the last one pays nothing on the paid track.
    levels = [battle_pass_reward_row(passId="BP001", level=n, exPitem=ref("item", "IB0001") + f",{100 * (n - 1)}",
                                     bonus=int(n % 5 == 0), consumResourceTolevel="0,0,0,0,0,50,0",
                                     lowItemReward="IT0001,2" if n % 2 else "", lowPriceReward="" if n % 2 else "0,0,500,0,0,0,0",
                                     hightIntemReward="" if n == 15 else "IT0002,2_IM1002,1",
                                     specialItemReard="IT0003,2" if n % 5 == 0 else "",
                                     specialPriceReward="0,0,0,0,0,100,0" if n % 5 == 0 else "")
              for n in range(1, 16)]
    phases = [dict(questType=ADVANCE_ID, questNum=number, special=int(number == 12), priceRewardStr=price,
                   itemRewardStr=items)
              for number, price, items in ((2, "0,0,500,0,0,0", ""), (5, "", "IT0002,2"), (8, "0,0,0,0,0,100", ""),
                                           (12, "", "IT0003,3"))]
    # The last phase pays a doll.
    phases.append(dict(questType=ADVANCE_ID, questNum=14, special=0, priceRewardStr="", itemRewardStr="",
                       charid=ref("doll", DOLLS[-2].id)))
    return [activity(ADVANCE_ID, 3, state=1, homeButton="Home_Advance", homeButtonIndex=3, position=f"ADV*{ADVANCE_ID}",
                     vidrafilm=1, startTimeT=advance_start(), phasedQuestRewards=phases),
            activity("CHA001", 1, state=1, homeButton="Home_Lanterns", homeButtonIndex=1, position="ST*CHA001"),
            activity("CHA002", 1, state=1, homeButton="", homeButtonIndex=0, position="ST*CHA002"),
            activity("GB001", 2, state=1, homeButton="Home_LuckyBox", homeButtonIndex=2, position="GCB*GB001",
                     gachaboxs=[gachabox("GBX001", "灯籠の福引箱"), gachabox("GBX002", "灯籠の大福箱", 2)]),
            activity("BP001", 99, startTimeT=season_start(), battlePassRewards=levels),
            activity("VOTE001", 4, state=1, homeButton="Home_Vote", homeButtonIndex=4, position="VOTE*VOTE001",
                     vote=dict(voteId="VOTE001", charIdSet=",".join(ref("doll", doll) for doll in VOTE_DOLLS), questType=VOTE_QUEST_TYPE,
                               itemId=ref("item", VOTE_ITEM))),
            activity("MVOTE001", 5, state=1, homeButton="Home_MonsterVote", homeButtonIndex=5, position="MVOTE*MVOTE001",
                     vote=dict(voteId="MVOTE001", questType=MONSTER_VOTE_QUEST_TYPE, itemId=ref("item", MONSTER_VOTE_ITEM),
                               milestoneQuestType=MONSTER_VOTE_MILESTONE_TYPE,
                               charIdSet=",".join(f"{ref('doll', doll)}#{group}" for group, dolls in MONSTER_VOTE_GROUPS.items()
                                                  for doll in dolls)))]


@data_file("votegroup")
def vote_groups():
    # Each boss starts at the front line; votes push it back past its three story points.
    bosses = (("VG1", "ENM007", 1500, (300, 700, 1200)), ("VG2", "ENM006", 1200, (200, 600, 1000)),
              ("VG3", "ENM008", 1800, (400, 900, 1500)))
    return [dict(GroupId=group, MaxPos=raw(top), InitPos=raw(0), Speed=raw(1), Interval=raw(60), BossId=boss,
                 AvgPos=",".join(f"MV{group}{n + 1}#{at}" for n, at in enumerate(points)),
                 VoteItemId=ref("item", MONSTER_VOTE_ITEM))
            for group, boss, top, points in bosses]


@data_file("TopBarConfiguration")
def quest_bars():
    return [bar("QuestScene", title="任務", music="101_MainScreen"),
            bar("QuestScene", "QuestListPanel", "任務", music="101_MainScreen"),
            bar("CheckInScene", title="ログインボーナス", music="101_MainScreen"),
            bar("AdvanceScene", title="新任の七日間", music="101_MainScreen"),
            bar("PassScene", title="作戦手帳", counters=(GOLD_, TOKENS_), music="101_MainScreen"),
            bar("VoteScene", title="人気投票", counters=(GOLD_, TOKENS_), music="101_MainScreen"),
            bar("MonsterVoteScene", title="迎撃投票", counters=(GOLD_, TOKENS_), music="101_MainScreen")]


PASS_PAGE = 997


@data_file("ShopSet")
def pass_goods():
    """The season's tiers, by ascending id: the special edition, the plain one, and the step from one to the other."""
    from content.data.goods import amounts, good
    yield good(9701, PASS_PAGE, "作戦手帳 特別版", "上級と特別の報酬が受け取れる。購入特典付き。", steps=["1,1"], money=1220,
               items="IB0001,500,IT0003,2", gives=amounts(tokens=300), displayType=1)
    yield good(9702, PASS_PAGE, "作戦手帳", "上級の報酬が受け取れる。", steps=["1,1"], cost="IM4004,30", displayType=1)
    yield good(9703, PASS_PAGE, "特別版へのアップグレード", "特別の報酬も受け取れるようになる。", steps=["1,1"], money=610,
               displayType=1)
