"""The vote's result boards, one per tab of the ranking, shown once the vote has ended."""
from content.art.draw import GOLD, INK, LINE, MUTED, PANEL, WHITE, box, fill, glow, line, mix, place, ramp, svg
from content.art.icons import label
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
