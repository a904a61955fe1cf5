"""The train expeditions: regions, their tracks and carriages, the pictures of the train scene and its departure."""
import math

from content.art.draw import (BLUE, GOLD, GREEN, INK, LINE, MUTED, ORANGE, PANEL, RAISED, RED, STEEL, WHITE, box, dark,
                              fill, light, line, mix, oval, place, ramp, svg)
from content.art.scenery import rail_yard, skyline, sky
from content.data.rows import row_maker
from packer import bundle, data_file, movie_archive, ref

expedition_track_row = row_maker(
    "trackID trackName regionID unlockCampaignEventID background describe charRangeStr carriageTypeStr charCostStr "
    "supplyCostStr priceRewardStr exPriceRewardStr carriageRangeStr carriageEg itemRewardStr exItemRewardStr",
    "unlockPlayerLevel countMax emptyCarriageMax timeReq playerExpReward charExpReward orderIndex")
expedition_region_row = row_maker(
    "regionID regionName unlockCampaignEventID describe",
    "unlockPlayerLevel")

# Effects are efficiency, safety and bonus chance; a kind is nationality, class and variant, -1 for any.
CARRIAGES = {
    1: ("貨車", "資材を多く積めるが、揺れに弱い。", "10,0,-5", "5,0,0"),
    2: ("客車", "乗り心地がよく、道中の事故が少ない。", "0,15,0", "0,10,0"),
    3: ("展望車", "沿線をよく見渡せ、掘り出し物を見つけやすい。", "-5,0,10", "0,0,15"),
}
# Which dolls ride a carriage best, by track: (type, nationality, class, variant).
KINDS = ((1, -1, 4, -1), (2, 2, -1, -1), (3, -1, -1, 1), (1, -1, 6, -1), (3, 1, -1, -1), (2, -1, 1, -1))

# Each region has its colour; the last is closed until the commander's level 80 and a stage of the far drills.
REGIONS = (
    ("RG1", "湾岸地区", "灯台へ続く海沿いの路線。", 1, "", BLUE),
    ("RG2", "丘陵地区", "風車の丘を縫って走る山あいの路線。", 1, "", GREEN),
    ("RG3", "運河地区", "水門と倉庫街を結ぶ貨物の路線。", 10, "", ORANGE),
    ("RG4", "北方地区", "雪原を越える長い路線。遠征の熟練者向け。", 80, "EVE0104110", STEEL),
)
# trackID, name, region, hours, recommended carriages (padded with 0 when fewer), doll range, rewards
TRACKS = (
    ("TK1", "潮風線", "RG1", 1, "[1,2,3,1,2,3]", "1,6", "0,0,400,0,0,0", "IM1001,3", "0,0,0,0,0,20", ""),
    ("TK2", "岬回り線", "RG1", 2, "[3,3,2,2,1,1]", "2,6", "200,0,600,0,0,0", "IM1001,4,IM1004,2", "0,0,300,0,0,0", ""),
    ("TK3", "風車線", "RG2", 3, "[2,2,1,1,3,3]", "2,6", "0,0,1000,0,0,0", "IM1002,2", "", "IM0006,1"),
    ("TK4", "尾根越え線", "RG2", 4, "[1,1,2]", "3,6", "300,0,1200,0,0,0", "IM1005,2,IM1008,2", "0,0,0,0,0,30", ""),
    ("TK5", "水門線", "RG3", 1, "[1,3,2,1,3,2]", "1,6", "0,0,500,0,0,0", "IM1007,3,IM1010,3,IM1001,2", "",
     "IM0006,1"),
    ("TK6", "倉庫街線", "RG3", 2, "[2,1,1,3,3,2]", "2,6", "400,0,800,0,0,0", "IM1004,3", "0,0,500,0,0,0", ""),
    ("TK7", "雪原線", "RG4", 6, "[1,1,1,2,2,2]", "4,6", "0,0,3000,0,0,0", "IM1003,2", "0,0,0,0,0,60", ""),
)


def carriages(track_id, number):
    rows = []
    for index, (kind, nationality, unit_class, variant) in enumerate(KINDS[number % 3:] + KINDS[:number % 3]):
        name, text, effect, bonus = CARRIAGES[kind]
        grade = "" if index < 3 else "改"
        rows.append(dict(carriageID=f"TC{number}{index + 1}", trackID=track_id, carriageName=name + grade, desc=text,
                         carriageType=kind, carriageEffectStr=effect, addEffectStr=bonus,
                         charKindStr=f"{nationality},{unit_class},{variant}"))
    return rows


@data_file("TrainExpeditionSet")
def train_regions():
    def track(order, row):
        track_id, name, region, hours, pattern, dolls, rewards, items, chance, chance_items = row
        number = int(track_id[2:])
        return expedition_track_row(
            trackID=track_id, trackName=name, regionID=region, countMax=3 if hours < 3 else 10, charRangeStr=dolls,
            carriageEg=pattern, emptyCarriageMax=6, charCostStr="0,10,20,40,60,80", orderIndex=order,
            supplyCostStr=str(30 * hours), timeReq=3600 * hours, priceRewardStr=rewards, exPriceRewardStr=chance,
            itemRewardStr=",".join(f"{ref('item', part)}" if part.startswith("IM") else part for part in items.split(",")),
            exItemRewardStr=chance_items, playerExpReward=50 * hours, charExpReward=300 * hours,
            describe=f"{name}の沿線で資材を集める。", expeditionCarriages=carriages(track_id, number))

    return [expedition_region_row(regionID=region, regionName=name, describe=text, unlockPlayerLevel=level,
                                  unlockCampaignEventID=ref("event", stage) if stage else "",
                                  expeditionTracks=[track(order, row) for order, row in
                                                    enumerate((row for row in TRACKS if row[2] == region), 1)])
            for region, name, text, level, stage, colour in REGIONS]


def region_plate(name, colour):
    plate = box(0, 0, 200, 56, 8)
    return svg((0, 0, 200, 56), ramp(plate, mix(colour, PANEL, 0.55), INK) + line(plate, colour, 2)
               + f'<text x="100" y="37" font-family="Noto Sans CJK JP" font-weight="bold" font-size="24" '
               f'fill="{WHITE}" text-anchor="middle">{name}</text>')


def route_background(colour, seed):
    hills = "".join(f'<path d="M{x} 160 Q{x + 60} {90 + 20 * math.sin(seed + x)} {x + 120} 160Z" '
                    f'fill="{mix(colour, INK, 0.7)}"/>' for x in range(-40, 720, 110))
    rails = line("M0 132H680M0 142H680", mix(colour, WHITE, 0.25), 2, 0.5)
    ties = "".join(line(f"M{x} 128V146", STEEL, 3, 0.4) for x in range(8, 680, 24))
    return svg((0, 0, 680, 160), fill(box(0, 0, 680, 160), mix(colour, INK, 0.82)) + hills + ties + rails)


def route_map(colour, count, seed):
    stations = [(70 + 150 * index, 60 + 30 * math.sin(seed + index * 1.7)) for index in range(count)]
    path = "M" + " L".join(f"{x:.0f} {y:.0f}" for x, y in [(10, 70)] + stations + [(640, 70)])
    dots = "".join(fill(oval(x, y, 9), colour) + line(oval(x, y, 9), WHITE, 2) for x, y in stations)
    return svg((0, 0, 660, 120), fill(box(0, 0, 660, 120, 10), mix(colour, INK, 0.85))
               + line(path, mix(colour, WHITE, 0.3), 5) + dots)


def station(number):
    disc = oval(0, 0, 22)
    return svg((-24, -24, 48, 48), fill(disc, GOLD) + line(disc, INK, 3)
               + f'<text x="0" y="8" font-family="Noto Sans CJK JP" font-weight="bold" font-size="22" fill="{INK}" '
               f'text-anchor="middle">{number + 1}</text>')


def carriage_body(kind):
    colours = {1: "#8A5A3C", 2: "#2F6FB0", 3: "#3C8A64"}
    body = colours[kind]
    shell = box(6, 22, 168, 50, 8)
    windows = "".join(fill(box(18 + 40 * index, 32, 28, 18, 3), light(GOLD, 0.4) if kind != 1 else dark(body))
                      for index in range(4))
    roof = box(2, 14, 176, 12, 6) if kind != 3 else box(20, 4, 140, 20, 8)
    wheels = "".join(fill(oval(x, 78, 9), INK) + line(oval(x, 78, 9), STEEL, 2) for x in (34, 58, 122, 146))
    return (ramp(roof, light(body, 0.2), dark(body)) + ramp(shell, light(body, 0.15), dark(body)) + windows
            + line(shell, INK, 2) + wheels)


def carriage(kind):
    return svg((0, 0, 180, 90), carriage_body(kind))


def track_detail(name, colour, seed):
    return svg((0, 0, 680, 170), sky(680, 120, "dusk", seed) + skyline(680, 130, 60, mix(colour, INK, 0.6), seed=seed)
               + fill(box(0, 120, 680, 50), mix(colour, INK, 0.75)) + line("M0 148H680", STEEL, 3)
               + f'<text x="24" y="44" font-family="Noto Sans CJK JP" font-weight="bold" font-size="30" '
               f'fill="{WHITE}">{name}</text>')


icons = bundle("game_icon").fallback_sprite
for region, name, text, level, _, colour in REGIONS:
    icons(f"Icon_Train_RegionText_{region}", region_plate(name, colour))
    icons(f"Icon_Train_RouteBG_{region}", route_background(colour, int(region[2:])))
    icons(f"Icon_Train_RouteIcon_{region}", route_map(colour, sum(row[2] == region for row in TRACKS) + 1,
                                                      int(region[2:])))
for number in range(4):
    icons(f"Icon_Train_Station_{number}", station(number))
for kind in CARRIAGES:
    icons(f"Icon_Train_Cabin_{kind}", carriage(kind))
for row in TRACKS:
    colour = next(region[5] for region in REGIONS if region[0] == row[2])
    icons(f"Icon_Train_TrackDetail_{row[0]}", track_detail(row[1], colour, int(row[0][2:])))

DEPARTURE_SECONDS = 3


def departure(time):
    """The train pulls out of the yard and runs off to the right, its carriages behind it."""
    x = -120 + 980 * time / DEPARTURE_SECONDS
    cars = "".join(place(carriage_body(1 + index % 3), x - 150 - 186 * index, 222) for index in range(4))
    steam = "".join(fill(oval(x + 112 - 34 * puff, 204 - 16 * puff, 10 + 7 * puff), WHITE, 0.55 - 0.09 * puff)
                    for puff in range(5))
    loco = (fill(box(x, 226, 150, 76, 10), RED) + line(box(x, 226, 150, 76, 10), INK, 3)
            + fill(box(x + 96, 196, 34, 34, 4), INK) + fill(box(x + 14, 240, 28, 20, 3), GOLD)
            + "".join(fill(oval(x + wx, 306, 12), INK) + line(oval(x + wx, 306, 12), STEEL, 2) for wx in (30, 70, 118)))
    rails = line("M0 320H640", STEEL, 4) + line("M0 326H640", dark(STEEL), 2)
    return svg((0, 0, 640, 360), rail_yard(640, 360, "dusk", 3) + rails + cars + loco + steam)


movie_archive("LocalMovie").movie("TrainAnim", departure, DEPARTURE_SECONDS, fps=10, quality=40)
