"""The home screen's banners and advertisement, and the banners' dates and the gift codes, which only the stand-in
server reads."""
import datetime

from packer import bundle, data_file, game_day, ref

from content.art.body import figures
from content.art.draw import GOLD, INK, LINE, WHITE, box, clip, line, place, ramp, svg
from content.art.scenery import city, rail_yard
from content.data.recruit import FESTIVAL, NOVICE
from content.data.roster import DOLLS
from content.data.rows import season_end

SITE = "https://velkars.example/"
# The first is shown when no other is running.
BANNERS = [
    (0, "ヴェルカース", "公式サイトはこちら", city, "dusk", "", SITE),
    (101, "始発列車、出発。", "新任代理人を応援中", city, "dusk", "", SITE + "welcome"),
    (102, "霧の向こうへ", "メイン作戦 進行中", rail_yard, "fog", "MAP*" + ref("event", "EVE0101101"), ""),
    (103, "夜間補給便", "ストアに物資が入荷", city, "night", "SHOP*101", ""),
    (104, "車掌の手引き", "戦い方の基本を紹介", rail_yard, "day", "", SITE + "guide"),
    (105, "灯籠祭り", "川辺の夜を取り戻せ", city, "night", "ST*CHA001", ""),
    (106, "灯籠の福箱", "祭りの品が期間限定で", city, "dusk", "SHOP*108", ""),
    (107, "星読みの塔", "外伝ストーリー公開中", city, "night", "ST*CHA002", ""),
    (108, "曜日の訓練", "資材も教本もここで", rail_yard, "day", "MAPDAY", ""),
    (109, "街を建て直そう", "施設が物資を生み出す", city, "day", "", SITE + "city"),
    # Each leaves the home screen once the church no longer offers its group.
    (110, "はじめての召集", "十人を何度でも引き直せる", city, "day", "CP*" + NOVICE, ""),
    (111, "星祭りの召集", "★3を一人確約の十連", city, "night", "CP*" + FESTIVAL, ""),
    # Leaves once every day of its sign-in has been signed.
    (112, "着任の七日間", "毎日ログインで物資が届く", rail_yard, "dusk", "ACT*SC1", ""),
    # A promotion's banner has the promotion's id, which is what shows an item's source there as open.
    (4002, "沿線復旧作戦", "任務で教本を受け取ろう", rail_yard, "fog", "ACT*4002", ""),
]


def day_start(days):
    """05:00 in Japan, when the day turns, `days` after the game day in which the sample is packed, in milliseconds."""
    day = game_day() + datetime.timedelta(days=days)
    japan = datetime.timezone(datetime.timedelta(hours=9))
    return int(datetime.datetime(day.year, day.month, day.day, 5, tzinfo=japan).timestamp()) * 1000


def runs():
    """Those that run for a time, from its start until before its end, as the operator's server keeps them; the others
    run until they are taken out of the file. The night supplies are in for the packed day; the festival's banners run
    with what they lead to: its story, its goods and its recruiting pool; and so do the banners of the second side
    story and of the promotions."""
    return {103: (day_start(0), day_start(1)), 105: (season_end(-1), season_end(2)),
            106: (season_end(-1), season_end(0)), 107: (0, season_end(2)), 111: (season_end(-1), season_end(1)),
            112: (0, season_end(1)), 4002: (0, season_end(1))}


def words(text, x, y, size, colour):
    return f'<text x="{x}" y="{y}" font-family="Noto Sans CJK JP" font-weight="bold" font-size="{size}" fill="{colour}">{text}</text>'


def figure(index):
    return figures([DOLLS[index % len(DOLLS)]])[0].standing()


def shade(width, height):
    return ramp(box(0, 0, width, height), (INK, 0.9), (INK, 0.5), (INK, 0), across=True)


def banner(index, headline, caption, scenery, mood):
    outline = "M13 1H343V107L331 119H1V13Z"
    body = (place(scenery(mood=mood, seed=index + 1), 0, -44, 0.27) + shade(344, 120) + place(figure(index), 264, 62, 0.5)
            + words(headline, 20, 54, 25, WHITE) + words(caption, 20, 84, 16, GOLD))
    return svg((0, 0, 344, 120), clip(outline, body) + line(outline, LINE))


def advertisement():
    body = (place(city(mood="dusk", seed=3), 0, 0, 0.8125) + shade(1040, 584) + place(figure(1), 890, 230, 0.9)
            + place(figure(0), 700, 190, 1.05) + words("新任代理人 応援キャンペーン", 56, 168, 26, GOLD)
            + words("始発列車、", 52, 264, 76, WHITE) + words("出発。", 52, 356, 76, WHITE)
            + words("彼女たちと、霧の向こうの終着駅へ。", 56, 416, 22, WHITE))
    return svg((0, 0, 1040, 584), clip("M12 0H1040V572L1028 584H0V12Z", body), scale=1.25)


bundle("game_icon_checkinad").lossy = bundle("res_home").lossy = True
bundle("res_home").sprite("OpenScreen_Welcome", advertisement())
for position, (number, *look, _, _) in enumerate(BANNERS):
    bundle("game_icon_checkinad").sprite(f"Ad_{number}", banner(position, *look))


@data_file("AdData")
def banners():
    return [dict(Id=number, ImgRes=f"Ad_{number}", Pos=jump, Url=url) for number, *_, jump, url in BANNERS]


@data_file("AdSchedule")
def banner_runs():
    return [dict(Id=number, startTimeT=start, endTimeT=end) for number, (start, end) in runs().items()]


def gift(item, count, expired="", expired_count=0):
    """`expired` is what the code once gave, and `item` what that has been turned into."""
    return dict(itemid=ref("item", item), num=count, expiredid=ref("item", expired), expirednum=expired_count)


@data_file("GiftCodeSet")
def gift_codes():
    return [
        dict(code="firsttrain000001", isOver=False, gifts=[gift("IM10000", 3)]),
        dict(code="lanternfair00001", isOver=False, gifts=[gift("IM1001", 10, "IM6001", 5), gift("IT0001", 2, "IM6001", 20)]),
        dict(code="lasttrain0000001", isOver=True, gifts=[]),
        dict(code="weekcontract0001", isOver=False, gifts=[gift("IP0002", 1)]),
    ]
