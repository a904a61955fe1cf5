"""The zone and campaign maps, laid out from the campaign data, and the pictures of their spots."""
import math
from collections import namedtuple
from random import Random

from content.art.draw import *
from content.art.glyphs import glyph
from content.art.landmarks import house, lighthouse, peak, pine, railway, rock, shed, tree, water_tower, windmill
from content.art.scenery import MOODS, airship, mist, sky, skyline, wagon
from content.data.campaign import zones
from packer import builtin, bundle

Land = namedtuple("Land", "mood soil leaf stone roof water landmark things")
LANDS = {
    "CAM0100": Land("day", "#6E9A63", "#467E55", "#9AA3AE", "#B8654A", None, shed, (tree, pine, house, rock)),
    "CAM0101": Land("fog", "#55695F", "#3D6B5E", "#8591A5", "#9A5548", None, water_tower, (pine, pine, shed, house, rock)),
    "CAM0102": Land("day", "#7FA85A", "#4C8A4E", "#A8A698", "#C65F43", None, windmill, (tree, tree, tree, pine, rock, house)),
    "CAM0103": Land("dusk", "#77735E", "#476B58", "#9A8C98", "#C4483F", "#33558C", lighthouse, (rock, pine, rock, house)),
    "CAM0203": Land("night", "#8496B8", "#31566A", "#6F7C9C", "#7A4A5C", None, shed, (pine, pine, pine, rock, house)),
}
# The top of a stage's base, and what stands on it.
TERRAINS = {"EG0001": ("#86B565", (tree,)), "EG0002": ("#4F8A5B", (pine, pine)), "EG0003": ("#98A0B2", (house, house)),
            "EG0004": ("#8C7A5C", (tree, rock)), "EG0005": ("#B5AE8A", (rock, rock)), "SE001": ("#C9AE72", (shed,))}
WIDTH, HEIGHT, HORIZON = 3400, 620, 140
# Where the far sky's airship floats: right of the middle, clear of the map's title plate at any scroll.
AIRSHIP = (1450, 215)
ZONE_WIDTH, ZONE_HEIGHT = 1680, 960
SITES = ("1", "101", "2", "102", "3", "103", "4", "200")

icons = bundle("game_icon_other")
icons.lossy = bundle("zone").lossy = True


def ridge(width, base, height, floor, seed, step=160):
    random = Random(seed)
    return curve(*((x, base - random.uniform(0, height)) for x in range(-step, width + 2 * step, step))) + f"V{floor}H-200Z"


def stops(count):
    """Places in the map's picture. The right end stays free for the stage panel."""
    return [(round(260 + 2400 * index / (count - 1)), (250, 120, 270, 150, 235, 110)[index % 6]) for index in range(count)]


def scatter(things, land, places, scale):
    random = Random(len(places))
    return "".join(random.choice(things)(x, y, scale(y) * random.uniform(0.85, 1.15), land)
                   for x, y in sorted(places, key=lambda spot: spot[1]))


def ground(land, places):
    random, haze = Random(land.soil), MOODS[land.mood][0][3]
    outline = ridge(WIDTH, 44, 26, HEIGHT, 3, 260)
    fields = "".join(fill(oval(random.uniform(0, WIDTH), random.uniform(50, HEIGHT), size, round(size / 6)),
                          random.choice((light, dark))(land.soil, 0.3), 0.22)
                     for size in (random.randint(70, 300) for _ in range(110)))
    grass = "".join(f"M{random.randint(0, WIDTH)} {random.randint(70, HEIGHT)}l-3-6m3 6l1-8m-1 8l5-5" for _ in range(700))
    road = curve((-40, 230), *places, (WIDTH - 300, 200), (WIDTH + 40, 240))
    body = ramp(outline, mix(land.soil, haze, 0.45), land.soil, dark(land.soil, 0.3), dark(land.soil, 0.55))
    body += clip(outline, fields + line(grass, dark(land.soil, 0.35), 1.4, 0.5))
    body += line(road, dark(land.soil, 0.25), 44, 0.5) + line(road, mix(land.soil, "#E3CFA4", 0.5), 34)
    body += railway(curve((-40, 380), (900, 392), (2000, 372), (WIDTH + 40, 388)), 24, land)
    body += "".join(wagon(x + step * 100, 386, 0.45, land.roof) for x in (620, 2300) for step in range(3))
    if land.water:
        shore = ridge(WIDTH, 450, 26, HEIGHT, 5, 140)
        body += line(shore, "#D9C9A0", 22) + ramp(shore, light(land.water, 0.2), dark(land.water, 0.5)) + line(shore, WHITE, 3, 0.6)

    def is_free(x, y):
        is_off_road = all(abs(x - px) > 125 or not -45 < y - py < 130 for px, py in places + [
            ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2 - 30) for a, b in zip(places, places[1:])])
        return is_off_road and not 355 < y < (999 if land.water else 470)

    candidates = ((random.randint(0, WIDTH), random.choice((random.randint(48, 90), random.randint(50, HEIGHT)))) for _ in range(330))
    body += scatter(land.things, land, [spot for spot in candidates if is_free(*spot)], lambda y: 0.45 + y / 520)
    return body + land.landmark(places[-1][0] + 250, 130, 1, land)


def scenery(key, land, places):
    colours = MOODS[land.mood][0]
    far, middle = mix(colours[2], colours[1], 0.35), mix(colours[2], dark(land.soil, 0.3), 0.6)
    # The far hills match the sky, so the airship takes a shade off them: else only its windows show, a row of dots.
    ship = light(far, 0.15) if land.mood == "night" else dark(far, 0.35)
    icons.sprite(f"Camp_Map_{key}", svg((0, 0, WIDTH, HEIGHT), ground(land, places), 1))
    icons.sprite(f"Camp_Border_{key}", svg((0, 0, 340, 62), mist(340, 4, 4, colours[3], 0.35)))
    icons.sprite(f"Camp_BG_{key}_Far", svg((0, 0, 1920, 960), sky(1920, 400, land.mood, 4) + airship(*AIRSHIP, 0.5, ship)
                 + ramp(ridge(1920, 350, 130, 420, key, 120), far, colours[3]), 0.75))
    town = skyline(2400, 270, 120, middle, 7) if key == "CAM0101" else "".join(
        land.landmark(x, 225, 0.55, land) for x in range(330, 2400, 640))
    icons.sprite(f"Camp_BG_{key}_Mid", svg((0, 0, 2400, 320), town + ramp(ridge(2400, 232, 26, 320, key, 200), middle,
                 mix(middle, colours[3], 0.5)), 0.8))
    icons.sprite(f"Camp_BG_{key}_Near", svg((0, 0, 4080, 150), ramp(box(0, 0, 4080, 150), (INK, 0), (INK, 0.7))
                 + fill(ridge(4080, 146, 46, 150, key, 70), INK, 0.9), 0.5))


def anchor(name, x, y):
    return f'<Node name="{name}" pos="{x} {y}" size="120 120"/>'


def campaign_map(campaign):
    land, levels = LANDS[campaign["landid"]], ""
    for level in range(campaign["campaignLeveMax"]):
        line_up = [stage for stage in campaign["comevents"] if stage["eventCategory"] == 1 and stage["level"] == level]
        places = stops(len(line_up))
        levels += '<Node id="LvRoot">' + "".join(anchor(stage["eventID"], x - WIDTH // 2, HORIZON - y)
                                                 for stage, (x, y) in zip(line_up, places)) + "</Node>"
    sites = "".join(anchor(site, x - WIDTH // 2, HORIZON - y) for site, (x, y) in zip(SITES, places))
    pictures = "".join(f'<Image id="{name}" anchor="bottom" size="{WIDTH} {HEIGHT}"/>' for name in ("ImgMap", "ImgBorder"))
    bundle("campaign").template(campaign["campaignid"], f'<Node script="CampaignMap" size="{WIDTH} 960">{pictures}'
                                f'<Node id="MainRoot">{levels}</Node><Node id="RandomRoot">{sites}</Node></Node>')
    scenery(campaign["landid"], land, places)
    emblem = (land.things[0](34, 94, 0.7, land) + land.landmark(104, 94, 0.7, land) + house(170, 94, 0.8, land)
              + pine(208, 96, 0.55, land) + fill("M0 100Q112 80 224 100Z", INK))
    icons.sprite(f"Icon_CampIcon_{campaign['campaignid']}", svg((0, 0, 224, 100), emblem))


def zone_picture(land, places):
    random = Random(land.mood)
    coast = curve((-60, 110), (260, 150), (520, 96), (820, 170), (1120, 130), (1330, 230), (1490, 330), (1420, 450),
                  (1330, 560), (1150, 640), (1080, 770), (820, 800), (560, 880), (240, 850), (-60, 900)) + "Z"
    body = ramp(box(0, 0, ZONE_WIDTH, ZONE_HEIGHT), "#1C3560", "#12213E")
    body += "".join(line(coast, "#5B9FE0", width, 0.07) for width in (190, 120, 60)) + line(coast, "#D9C9A0", 14, 0.9)
    soil = dark(land.soil, 0.3)
    contours = "".join(place(fill(coast, light(soil, 0.5), 0.06) + line(coast, WHITE, 1.5, 0.1), 620 * (1 - size), 470 * (1 - size), size)
                       for size in (0.86, 0.7, 0.52, 0.34))
    river = curve((560, 250), (640, 380), (600, 520), (720, 660), (690, 860))
    body += fill(coast, soil) + clip(coast, contours + line(river, "#3F6FA8", 12) + line(river, "#7FB5E8", 3, 0.6))
    body += railway(curve((-40, 600), *((x, y + 70) for x, y in places)), 14, land)
    body += scatter((peak,), land, [(x, random.randint(230, 290)) for x in range(40, 1150, 74)], lambda y: 0.8)
    woods = [(x + random.gauss(0, 56), y + random.gauss(0, 24))
             for x, y in ((200, 400), (470, 360), (300, 740), (560, 730), (900, 660), (1040, 360), (1090, 560)) for _ in range(20)]
    body += scatter((pine, pine, land.things[0]), land, woods, lambda y: 0.5)
    body += scatter((house,), land, [(random.randint(90, 290), random.randint(600, 680)) for _ in range(9)], lambda y: 0.5)
    body += lighthouse(1440, 345, 0.6, land) + windmill(800, 600, 0.5, land) + windmill(860, 570, 0.45, land)
    grid = "".join(f"M{at} 0V{ZONE_HEIGHT}M0 {at}H{ZONE_WIDTH}" for at in range(0, ZONE_WIDTH, 120))
    compass = line(oval(1350, 660, 40), WHITE, 1.5, 0.4) + fill(star(1350, 660, 54, 9, 4), WHITE, 0.4)
    return body + line(grid, WHITE, 1, 0.06) + compass


def zone_map(zone):
    campaigns, name = zone["campaignList"], zone["zoneid"]
    places = {1: [(840, 470)], 3: [(460, 520), (830, 420), (1200, 470)],
              4: [(345, 560), (650, 450), (955, 400), (1260, 470)]}[len(campaigns)]
    picture = zone_picture(LANDS[campaigns[len(campaigns) // 2]["landid"]], places)
    bundle("zone").sprite(f"{name}_Map", svg((0, 0, ZONE_WIDTH, ZONE_HEIGHT), picture, 1.2))
    icons.sprite(f"ZoneBG_{name}", svg((0, 0, 108, 72), place(picture, -9, 0, 0.075)))
    spots = {entry["campaignid"]: (x - ZONE_WIDTH // 2, ZONE_HEIGHT // 2 - y) for entry, (x, y) in zip(campaigns, places)}
    links = ""
    for entry in campaigns:
        if start := spots.get(entry["campaignReqsStr"]):
            end = spots[entry["campaignid"]]
            turn = math.degrees(math.atan2(end[1] - start[1], end[0] - start[0]))
            links += (f'<Node name="{entry["campaignid"]}"><Image name="{entry["campaignReqsStr"]}" sprite="Map/LineOpen" '
                      f'tiled="true" pivot="0 0.5" pos="{start[0]} {start[1]}" size="{math.dist(start, end):.0f} 12" '
                      f'rotation="{turn:.1f}"/></Node>')
    anchors = "".join(anchor(key, *spot) for key, spot in spots.items())
    bundle("zone").template(name, f'<Node><Image sprite="{name}_Map" size="{ZONE_WIDTH} {ZONE_HEIGHT}"/>'
                            f'<Node name="Link">{links}</Node><Node name="Campaigns">{anchors}</Node></Node>')


for shown in (entry for entry in zones() if entry["zoneid"][3:].isdigit()):
    zone_map(shown)
    for member in shown["campaignList"]:
        campaign_map(member)

for terrain, (top, things) in TERRAINS.items():
    hills = LANDS["CAM0102"]
    slab = "M10 42L45 18H115L150 42L115 66H45Z"
    base = (fill(oval(82, 68, 76, 22), INK, 0.35) + fill("M10 42V56L45 82H115L150 56V42Z", "#4A3D45")
            + fill("M10 42V56L45 82V66Z", "#6E5A58") + fill("M115 66V82L150 56V42Z", "#332B3A")
            + ramp(slab, light(top, 0.2), dark(top, 0.12)) + line(slab, light(top, 0.55), 2))
    icons.sprite(f"Camp_Cake_{terrain}", svg((0, 0, 160, 92), base + "".join(
        thing(x, 44, 0.36, hills) for thing, x in zip(things, (32, 128)))))
    chance = Random(terrain)
    view = (place(sky(864, 190, "dusk", 2), scale=0.5) + fill(ridge(432, 84, 34, 128, terrain, 48), "#5B557F")
            + ramp(ridge(432, 88, 8, 128, 1, 90), dark(top, 0.15), dark(top, 0.5))
            + scatter(things, hills, [(chance.randint(0, 432), chance.randint(86, 112)) for _ in range(12)], lambda y: y / 170))
    icons.sprite(f"Camp_Preview_{terrain}", svg((0, 0, 432, 128), view))


def medal(body, colour):
    disc = oval(0, 0, 21)
    return svg((-24, -24, 48, 48), fill(oval(0, 0, 24), INK) + ramp(disc, light(colour, 0.25), dark(colour, 0.15)) + body)


def emblem_of(name, colour=INK):
    return place(glyph(name, colour), scale=0.58)


for label, (symbol, colour) in dict(Combat=("sword", RED), Story=("book", BLUE), Cleared=("check", GREEN), Unknown=("help", MUTED),
                                    Mopping=("refresh", BLUE), MopDone=("gift", GREEN), Resource1=("box", ORANGE),
                                    Resource2=("ingot", BLUE), Resource3=("star", GREEN)).items():
    builtin.sprite(f"Map/{label}", medal(emblem_of(symbol), colour))
    if label.startswith("Resource"):
        icons.sprite(f"Icon_ResEvent_{label[-1]}", medal(emblem_of(symbol), colour))
builtin.sprite("Map/Locked", medal(emblem_of("lock", MUTED), RAISED))
builtin.sprite("Map/GradeS", medal(line("M8-8C3-15-9-12-8-5S8-1 8 6S-4 15-9 8", INK, 5), GOLD))
builtin.sprite("Map/GradeA", medal(line("M-9 11L0-12L9 11M-5 4H5", INK, 4.5), "#C5D2E6"))
for times in range(2, 6):
    arrows = "".join(line(f"M-9 {y + 3}L0 {y - 3}L9 {y + 3}", INK, 3) for y in range(-3 * (times - 1), 3 * times, 6))
    icons.sprite(f"Icon_MainMultiple_{times}", medal(arrows, GREEN))
builtin.sprite("Map/Selected", svg((0, 0, 216, 124), glow(108, 66, 108, GOLD, 0.9, 58) + line(oval(108, 68, 96, 46), GOLD, 3)))
for label, colour in (("Open", RED), ("Locked", MUTED)):
    builtin.sprite(f"Map/Line{label}", svg((0, 0, 24, 12), fill(box(1, 1, 20, 10, 5), INK, 0.7) + fill(box(3, 3, 16, 6, 3), colour)))
for label, (heaven, edge) in dict(Locked=((RAISED, LINE), LINE), Open=(("#C9663F", "#FFD98A"), GOLD),
                                  Cleared=(("#2C69B8", "#BFE0F6"), BLUE)).items():
    card = "M16 2H246V156L232 170H2V16Z"
    builtin.sprite(f"Map/Card{label}", svg((0, 0, 248, 172), fill(card, PANEL) + clip(card, ramp(box(0, 0, 248, 112), *heaven)
                   + fill(box(0, 110, 248, 62), INK)) + line(card, edge, 3)))
