"""The campaign systems' cards, views, titles, battlefields and big rewards, in the bundle "campaignsystem"."""
from content.art.draw import *
from content.art.scenery import city, coach, rail_yard
from content.art.sortie import cover, lanterns
from content.data.event_modes import BATTLEFIELDS, EPISODES, EVENT_PLACES, EVENTS, SYSTEMS
from packer import builtin, bundle

art = bundle("campaignsystem")
# Each system's place and hour, and its accent.
LOOKS = {"CS01": (rail_yard, "fog", "#9FD8FF"), "CS02": (city, "dusk", "#FFB347")}


def title(name, accent):
    plate = ramp("M0 20L20 0H520L500 104H0Z", mix(INK, accent, 0.2), INK, across=True)
    rule = fill(box(28, 78, 180, 4), accent)
    words = (f'<text x="28" y="62" font-family="Noto Sans CJK JP" font-weight="bold" font-size="44" '
             f'fill="#EEF2F8">{name}</text>')
    return svg((0, 0, 520, 104), fade(plate, 0.85) + rule + words, 1.5)


def trophy(accent, level):
    """A medal on a ribbon; the higher the level, the more points on its star."""
    ribbon = fill("M70 0H130L112 80H88Z", mix(accent, INK, 0.4))
    medal = glow(100, 120, 90, accent, 0.35) + cel(oval(100, 120, 56), accent) + fill(star(100, 120, 34, 15, 4 + level // 2), INK, 0.6)
    return svg((0, 0, 200, 200), ribbon + medal, 1.5)


for cs, name, field, _item, _office, _quests in SYSTEMS:
    view, mood, accent = LOOKS[cs]
    index = int(cs[2:])
    art.sprite(f"CSCard_{cs}", cover(280, 104, view, mood, [(index + 2, 0.7)], 0.3))
    # Left of the title and the battlefield level, which stand at the picture's upper right.
    art.sprite(f"CSView_{cs}", cover(1040, 720, view, mood, [(index + 2, 0.3), (index + 5, 0.48)], 1.0,
                                     festive=cs == "CS02", top=0.46))
    art.sprite(f"CSTitle_{cs}", title(name, accent))
    for suffix, shade in (("", 0.35), ("Note", 0.5), ("Task", 0.6)):
        art.sprite(f"CSField_{cs}{suffix}", svg((0, 0, 1280, 568), view(1280, 568, mood, index) + fill(box(0, 0, 1280, 568), INK, shade), 0.6))
    for level, _needed, _items, _resources, bonus in BATTLEFIELDS[field]:
        if bonus:
            art.sprite(f"CSBonus_{field}_{level}", trophy(accent, level))


def event_map(campaign, view, mood, accent):
    """An episode's map: the ground, a track that links its events, and an anchor for each."""
    places = {event: EVENT_PLACES[event] for event, _name, where, *_ in EVENTS if where == campaign}
    if not places:
        return  # An episode not yet open has no map.
    width = max(1800, max(x for x, _y in places.values()) + 320)
    builtin.sprite(f"CampaignSystem/Map_{campaign}", svg((0, 0, width, 568), fill(box(0, 0, width, 568), INK, 0.0)
                                        + line("M0 300" + "".join(f"L{x} {284 - y}" for x, y in places.values()),
                                               accent, 6, 0.5), 1))
    anchors = "".join(
        f'<Node script="CampaignSystemCreateEventCtrl" EventID="{event}" anchor="left" pos="{x} {y}" size="200 112">'
        f'<Image id="Marker" anchor="fill" color="accent 0.3"/></Node>' for event, (x, y) in places.items())
    art.template(campaign, f'<Node anchor="left" pivot="0 0.5" size="{width} 568">'
                           f'<Image anchor="fill" sprite="CampaignSystem/Map_{campaign}" color="white"/>{anchors}</Node>')


for cs, campaign, name, order, level, _opens in EPISODES:
    view, mood, accent = LOOKS[cs]
    art.sprite(f"CSEp_{campaign}", svg((0, 0, 1600, 568), view(1600, 568, mood, order + 3) + fill(box(0, 0, 1600, 568), INK, 0.45), 0.6))
    art.sprite(f"CSEp_{campaign}Check", cover(252, 127, view, mood, [(order + 4, 0.75)], 0.3))
    art.sprite(f"CSEp_{campaign}UnCheck", svg((0, 0, 252, 127), clip(box(0, 0, 252, 127), view(252, 127, mood, order + 3)) + fill(box(0, 0, 252, 127), INK, 0.5), 1))
    event_map(campaign, view, mood, accent)


def note(accent, lines):
    paper = fill(box(12, 8, 96, 104, 6), "#EDE6D6") + line(box(12, 8, 96, 104, 6), dark(accent, 0.4), 2)
    rules = "".join(fill(box(24, 28 + 14 * row, 72 - 12 * (row % 2), 3), MUTED) for row in range(lines))
    return svg((0, 0, 120, 120), paper + rules + fill(box(20, 0, 14, 30), accent), 1)


for number, accent in enumerate(("#9FD8FF", "#FFB347", "#5BD69B"), 1):
    art.sprite(f"CSNote_N{number}", note(accent, 3 + number))

album = bundle("res_avg")
# The told event's photo shows the two who tell it.
for event, view, mood, (first, second) in (("CSE0101", rail_yard, "fog", (2, 3)), ("CSE0102", rail_yard, "night", (2, 3)),
                                           ("CSE0105", coach, "night", (1, 0))):
    album.sprite(f"CSAlbum_{event}", cover(1040, 600, view, mood, [(first, 0.4), (second, 0.64)], 0.9))
    album.sprite(f"CSAlbum_{event}mini", cover(360, 128, view, mood, [(first, 0.5)], 0.35))
