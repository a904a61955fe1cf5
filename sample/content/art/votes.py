"""The vote's result boards, one per tab of the ranking, shown once the vote has ended; the monster vote's pictures."""
from content.art.draw import (BLUE, GOLD, GREEN, INK, LINE, MUTED, ORANGE, PANEL, PURPLE, RAISED, RED, WHITE, box, dark,
                              fill, glow, light, line, mix, notched, oval, place, polygon, ramp, svg)
from content.art.glyphs import glyph
from content.art.icons import label
from content.art.scenery import mist, rail_yard
from content.data.banners import figure
from packer import bundle

WIDTH, HEIGHT = 1000, 560
TABS = {"AoteFinishValue0": "総合", "AoteFinishValue1": "★1", "AoteFinishValue2": "★2", "AoteFinishValue3": "★3",
        "AoteFinishSchool0": "総合", "AoteFinishSchool1": "白嶺学舎", "AoteFinishSchool2": "灯台工科院",
        "AoteFinishSchool3": "紅楓士官校", "AoteFinishSchool4": "潮見女学院", "AoteFinishSchool5": "星渡り天文塾"}
PODIUM = ((1, 500, 190, GOLD), (2, 300, 130, "#C9D2DE"), (3, 700, 100, "#D0905A"))


def board(index, caption):
    outline = box(0, 0, WIDTH, HEIGHT, 16)
    body = ramp(outline, PANEL, mix(PANEL, GOLD, 0.18)) + glow(500, 300, 320, GOLD, 0.18)
    for rank, x, height, colour in PODIUM:
        body += place(figure(index * 3 + rank), x, HEIGHT - 40 - height - 150, 0.55)
        body += fill(box(x - 90, HEIGHT - 40 - height, 180, height, 6), mix(PANEL, colour, 0.55))
        body += line(box(x - 90, HEIGHT - 40 - height, 180, height, 6), colour, 3)
        body += label(str(rank), x, HEIGHT - 40 - height + 64, 56, INK if rank == 1 else WHITE)
    body += label("人気投票 結果発表", 500, 64, 40, WHITE) + label(caption, 500, 104, 26, MUTED)
    return svg((0, 0, WIDTH, HEIGHT), body + line(outline, LINE, 3))


for number, (name, caption) in enumerate(TABS.items()):
    bundle("game_icon_checkinad").sprite(name, board(number, caption))


# The monster vote: the front lines that votes push the bosses back along.

FRONTS = (("北方戦線", BLUE), ("西方戦線", ORANGE), ("南方戦線", GREEN), ("東方戦線", PURPLE))
other = bundle("game_icon_other").sprite


def front_backdrop(seed, mood):
    body = place(rail_yard(mood=mood, seed=seed), 0, 0) + fill(box(0, 0, 1280, 720), INK, 0.55)
    body += mist(1280, 520, 200, mix(INK, RED, 0.25), 0.45) + glow(980, 200, 260, RED, 0.18)
    return svg((0, 0, 1280, 720), body)


def bar(colour_from, colour_to, width=843, height=16):
    outline = box(0, 0, width, height, height / 2)
    return svg((0, 0, width, height), ramp(outline, colour_from, colour_to, across=True))


def boss_head(colour):
    shell = polygon([(-26, -14), (-14, -28), (14, -28), (26, -14), (26, 14), (14, 28), (-14, 28), (-26, 14)])
    eyes = fill(oval(-10, -2, 6), GOLD) + fill(oval(10, -2, 6), GOLD) + fill(box(-12, 12, 24, 5, 2), INK)
    horns = fill(polygon([(-20, -22), (-30, -40), (-8, -27)]), light(colour)) + fill(
        polygon([(20, -22), (30, -40), (8, -27)]), light(colour))
    head = horns + ramp(shell, light(colour), dark(colour, 0.5)) + line(shell, INK, 3) + eyes
    return svg((-28, -31, 56, 56), place(head, 0, 0, 0.7))


def front_badge(name, colour, width, height, size):
    outline = f"M{height / 2} 0H{width}L{width - height / 2} {height}H0Z"
    return svg((0, 0, width, height), ramp(outline, colour, dark(colour, 0.45), across=True) + line(outline, INK, 2)
               + label(name, width / 2, height * 0.72, size, WHITE))


def track_backdrop(colour):
    outline = box(2, 2, 835, 176, 14)
    body = ramp(outline, mix(PANEL, colour, 0.22), mix(INK, colour, 0.08), across=True) + line(outline, colour, 2, 0.7)
    for x in range(240, 640, 40):
        body += fill(box(x, 126, 22, 4, 2), mix(LINE, colour, 0.3), 0.8)
    return svg((0, 0, 839, 180), body)


def go_button():
    outline = "M8 0H104L120 50L104 100H8L24 50Z"
    return svg((0, 0, 124, 100), ramp(outline, light(GOLD, 0.2), dark(GOLD, 0.35)) + line(outline, INK, 3)
               + label("迎撃", 64, 62, 30, INK))


def title(text, width, height, size, colour, underline=True):
    rule = fill(box(4, height - 6, width * 0.6, 4, 2), GOLD) if underline else ""
    return svg((0, 0, width, height), label(text, 4, height * 0.74, size, colour, anchor="start") + rule)


def standing_doll(index, width, height):
    # A standing figure spans 560 by 1000 units, from 160 above its origin.
    scale = height / 1000
    return svg((0, 0, width, height), place(figure(index), width / 2, 160 * scale, scale))


def result_board():
    board = notched(0, 0, 900, 520, 24)
    body = ramp(board, PANEL, mix(PANEL, RED, 0.15)) + glow(450, 260, 300, GOLD, 0.15)
    body += label("迎撃作戦 戦果発表", 450, 70, 40, WHITE)
    for rank, (name, colour) in enumerate(FRONTS[:3]):
        x = 170 + rank * 280
        card = notched(x - 110, 130, 220, 300, 16)
        body += fill(card, mix(PANEL, colour, 0.3)) + line(card, colour, 3)
        body += place(glyph("trophy", GOLD if rank == 0 else WHITE), x, 220, 1.6)
        body += label(name, x, 330, 28, WHITE) + label(f"第{rank + 1}位", x, 390, 36, GOLD)
    return svg((0, 0, 900, 520), body + line(board, LINE, 3))


other("MonsterVoteMainBg", front_backdrop(7, "fog"))
other("MonsterVoteBg", front_backdrop(9, "night"))
other("MonsterVoteAllSlider", bar(GOLD, ORANGE))
other("MonsterVoteAllSliderBg", bar(INK, RAISED))
other("MonsterVoteDoll", standing_doll(2, 340, 560))
other("MonsterVoteQuestDoll", standing_doll(4, 300, 560))
other("MonsterVoteTitle", title("迎撃投票", 360, 84, 64, WHITE))
other("MonsterVoteTitle2", title("票で首魁を押し返せ", 320, 40, 26, GOLD, underline=False))
other("MonsterVoteGo", go_button())
other("MonsterVoteBtnFlight", svg((-32, -32, 64, 64), place(glyph("plane", INK), 0, 0, 1.6)))
other("MonsterVoteRank", result_board())
for number, (front, colour) in enumerate(FRONTS, 1):
    other(f"MonsterVoteBossIcon{number}", boss_head(colour))
    other(f"MonsterVoteType{number}", front_badge(front, colour, 128, 34, 20))
    other(f"MonsterVoteType{number}B", front_badge(front, colour, 220, 52, 30))
    other(f"MonsterVoteTypeBg{number}", track_backdrop(colour))
