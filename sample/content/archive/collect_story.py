"""The story collections: memories of a pair of dolls told as stories, fought as battles and rewarded from a chain of
boxes, with their banners, pictures and the bookmark that the boxes take."""
from content.art.body import figures
from content.art.draw import BLUE, GOLD, INK, PURPLE, WHITE, dark, glow, light, svg
from content.data.campaign import CLOSES, OPENS, stage
from content.data.quests import gachabox_reward_row, gachabox_row
from content.data.rows import row_maker, season_end
from content.data.stories import LEFT, RIGHT, enter, narrate, say, scene, story
from content.data.roster import DOLLS
from packer import bundle, data_file, ref

BOOKMARK = "IM6101"  # What a draw costs; a veteran is given enough for a few rounds.
SKINS = {doll.key: doll.skins[0].id for doll in DOLLS}
NAMES = {doll.key: doll.name for doll in DOLLS}

# id, name, order, opens, colour, dolls (A, B), raised items, stories, battles, boxes
COLLECTIONS = [
    ("STC1", "予定表と工具箱", 3, OPENS, BLUE, ("1001", "1007"), "favorite",
     [("STS0101", "点検の朝", "BG_Yard", "", ""), ("STS0102", "ねじと約束", "BG_Day", "STS0101", ""),
      ("STS0103", "夜間巡回のあと", "BG_Night", "", "STE0101")],
     [("STE0101", "二人の夜間巡回", {}), ("STE0102", "工具箱の行方", {"avgCondition": "STS0102", "levelCondition": 10})],
     ["STB1", "STB2", "STB3"]),
    ("STC2", "灯台守の約束", 2, OPENS, GOLD, ("1010", ""), "IT0002",
     [("STS0201", "灯の番", "BG_Night", "", ""), ("STS0202", "霧笛の歌", "BG_Storm", "STS0201", "")],
     [("STE0201", "岬の見張り", {"favoriteLevelCondition": 5, "isMarried": "1"})],
     ["STB4"]),
    ("STC3", "星読みの塔の下で", 1, season_end(1), PURPLE, ("2001", "2003"), "favorite",
     [("STS0301", "最初の星", "BG_Night", "", "")], [], ["STB5"]),
]

BOXES = {
    # id, name, step, front, event, prizes: (item, count, stock, goal) or (price, stock, goal)
    "STB1": ("思い出の箱", 1, "", "", [("IT0004", 1, 1, 1), ("IT0002", 2, 3, 0), ("IM1001", 5, 6, 0)]),
    "STB2": ("約束の箱", 2, "STB1", "", [("IT0003", 1, 1, 1), ("IT0001", 3, 8, 0), ("0,0,500,0,0,0", 10, 0)]),
    "STB3": ("絆の箱", 3, "STB2", "STE0102", [("IT0004", 2, 1, 1), ("IM1001", 5, 14, 0)]),
    "STB4": ("灯台の箱", 1, "", "", [("IT0003", 1, 1, 1), ("IT0002", 1, 9, 0), ("IM1001", 3, 20, 0)]),
    "STB5": ("星の箱", 1, "", "", [("IT0004", 1, 1, 1), ("IT0001", 1, 9, 0)]),
}


def box_rows():
    for box_id, (name, step, front, event, prizes) in BOXES.items():
        rows, total = [], 0
        for order, prize in enumerate(prizes):
            if len(prize) == 4:
                item, count, stock, goal = prize
                reward = dict(itemRewardStr=f"{ref('item', item)},{count}", priceRewardStr="0,0,0,0,0,0")
            else:
                price, stock, goal = prize
                reward = dict(itemRewardStr="", priceRewardStr=price)
            total += stock
            rows.append(gachabox_reward_row(rewardID=f"{box_id}R{order}", gachaID=box_id, orderIndex=order,
                                            drawCount=stock, goal=goal, **reward))
        yield gachabox_row(gachaID=box_id, gachaName=name, step=step, boxType=1, itemReqStr=f"{BOOKMARK},3",
                           drawCount=10, allCount=total, gachaboxRewards=rows) | dict(eventCondition=event,
                                                                                     frontGachaId=front)


@data_file("StoryCollectionConfigSet")
def collection_times():
    config = row_maker("fastEntryStoryId", "doubleOpenTime doubleCloseTime fastEntryCloseTime fastEntryOpenTime openTime")
    # The double window is long past; the fast entries stand while the season lasts.
    return config(fastEntryStoryId="STC2,STC1", doubleOpenTime=OPENS, doubleCloseTime=OPENS + 86400000,
                  fastEntryOpenTime=OPENS, fastEntryCloseTime=CLOSES, openTime=OPENS)


@data_file("StoryCollectionSet")
def collections():
    battle = row_maker("eventCondition avgCondition upgradeLevelCondition storyCollectionItemReward campaignDescription",
                       "levelCondition favoriteLevelCondition isMarried firstTokenReward")
    collection = row_maker("storyBg storyMaskBg storyTitle storyBanner storyHead", "orderId openTime")
    battles, stories, mains = [], [], []
    for cid, name, order, opens, _, (doll_a, doll_b), raised, tales, fights, boxes in COLLECTIONS:
        for number, (event_id, title, conditions) in enumerate(fights):
            rewards = "Res2,IT0002,IT0001,Res5" if number == 0 else "IT0003,Res0"
            battles.append(battle(dollId=f"DOL{doll_a}", firstTokenReward=20) | stage(event_id, title, 2 + 3 * number)
                           | dict(describe=rewards, eventTypeCN=f"{name}　思い出の作戦") | conditions)
        for number, (avg_id, _, _, after, event) in enumerate(tales, 1):
            stories.append(dict(avgId=avg_id, storyCollectionId=cid, avgCondition=after, eventCondition=event,
                                orderId=number))
        mains.append(collection(storyCollectionId=cid, storyName=name, storyItemId=BOOKMARK, showItemId="IT0004",
                                showItemGachaBoxId=",".join(boxes), dollsId=f"DOL{doll_a}", dollsIdA=f"DOL{doll_a}",
                                dollsIdB=f"DOL{doll_b}" if doll_b else "", itemIds=raised,
                                eventList=",".join(event for event, *_ in fights), addPercentA="5,10,20",
                                addPercentB="5,10,20" if doll_b else "", orderId=order, openTime=opens,
                                storyBg=f"{cid}_Bg", storyMaskBg=f"{cid}_Mask", storyTitle=f"{cid}_Title",
                                storyBanner=f"{cid}_Banner", storyHead=f"{cid}_Head"))
    return dict(storyCollectionCampaign=battles, storyCollectionGachabox=list(box_rows()), storyCollection=mains,
                storyCollectionAvg=stories)


@data_file("STAVG")
def collection_stories():
    for cid, _, _, _, _, (doll_a, doll_b), _, tales, _, _ in COLLECTIONS:
        first, second = SKINS[doll_a], SKINS[doll_b or doll_a]
        # The talk box names whoever speaks, as every other story does.
        teller, answerer = NAMES[doll_a], NAMES[doll_b or doll_a]
        for avg_id, title, background, _, _ in tales:
            yield story(avg_id, title, background, scene(background), enter(first, LEFT),
                        say(LEFT, teller, f"「{title}」……あの日のことは、今でもよく覚えています。"),
                        enter(second, RIGHT) if doll_b else narrate("灯台の光が、ゆっくりと海を撫でていく。"),
                        say(RIGHT if doll_b else LEFT, answerer, "また一緒に、あの道を歩けたらいいですね。"),
                        narrate("記録はここで途切れている。"))


def banner(colour, active):
    """A pale card, so that the collection's name, which is drawn in grey, reads on it; the chosen one is brighter."""
    edge = colour if active else dark(colour, 0.2)
    return svg((0, 0, 424, 112), f'<path d="M12 0H424V100L412 112H0V12Z" fill="{light(colour, 0.9 if active else 0.8)}"/>'
               f'<path d="M330 0H424V112H270Z" fill="{colour}" opacity="{0.35 if active else 0.2}"/>'
               f'<path d="M12 0H424V100L412 112H0V12Z" fill="none" stroke="{edge}" stroke-width="{4 if active else 3}"/>')


def backdrop(colour, mask=False):
    stripes = "".join(f'<rect x="{x}" y="0" width="60" height="720" fill="{colour}" opacity="0.07"/>'
                      for x in range(0, 1680, 140))
    return svg((0, 0, 1680, 720), f'<rect width="1680" height="720" fill="{dark(colour, 0.8 if mask else 0.65)}"/>'
               f'{stripes}{glow(1100, 300, 420, light(colour, 0.2), 0.35)}'
               f'<path d="M0 560 L400 470 L900 540 L1300 450 L1680 520 V720 H0Z" fill="{INK}" opacity="0.6"/>')


def title(name, colour):
    return svg((0, 0, 380, 150), f'<rect x="0" y="40" width="380" height="70" fill="{INK}" opacity="0.55"/>'
               f'<rect x="0" y="40" width="8" height="70" fill="{colour}"/>'
               f'<text x="24" y="88" font-size="34" font-weight="bold" fill="{WHITE}">{name}</text>')


# The collection's first doll, standing in its light.
FIGURES = {figure.doll.key: figure for figure in figures(DOLLS) if figure.id == SKINS[figure.doll.key]}


def head(colour, doll_key):
    return svg((-200, -160, 400, 640), glow(0, 120, 220, colour, 0.45) + FIGURES[doll_key].standing())


icons = bundle("collectestory")
for cid, name, _, _, colour, dolls, *_ in COLLECTIONS:
    icons.sprite(f"{cid}_Banner", banner(colour, False))
    icons.sprite(f"{cid}_BannerActive", banner(colour, True))
    icons.sprite(f"{cid}_Bg", backdrop(colour))
    icons.sprite(f"{cid}_Mask", backdrop(colour, True))
    icons.sprite(f"{cid}_Title", title(name, colour))
    icons.sprite(f"{cid}_Head", head(colour, dolls[0]))
