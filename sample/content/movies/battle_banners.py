"""The banners of a battle: a band that opens, a title that sweeps in, and chevrons that run the way the side attacks."""
from content.art.draw import BLUE, GOLD, INK, MUTED, RED, WHITE, box, fade, fill, place, ramp, svg
from content.art.icons import label
from packer import movie_archive
from packer.synth import effect

WIDTH, HEIGHT = 1680, 240


def eased(share):
    return 1 - (1 - min(max(share, 0), 1)) ** 3


def banner(title, subtitle, colour, direction, seconds):
    def frame(time):
        arrived, leaving = eased(time / 0.3), eased((time - seconds + 0.25) / 0.2)
        half = 68 * eased((time + 0.04) / 0.2) * (1 - leaving)
        band = ramp(box(-WIDTH / 2, -half, WIDTH, 2 * half), (INK, 0.3), (INK, 0.92), (INK, 0.92), (INK, 0.3), across=True)
        edges = "".join(ramp(box(-WIDTH / 2, y - 2, WIDTH, 4), (colour, 0), colour, (colour, 0), across=True)
                        for y in (-half, half))
        chevrons = "".join(
            place(fill("M-16-30H2L24 0 2 30H-16L6 0Z", colour, 0.85 - 0.25 * step),
                  side * (250 + 40 * step) + direction * 24 * (time / seconds - 0.5), 0, (direction or -side, 1))
            for side in (-1, 1) for step in range(3))
        words = place(label(title, 0, 12, 64, WHITE) + label(subtitle, 0, 48, 20, colour),
                      direction * 260 * (arrived - 1 + leaving), 0, 1 if direction else 1.5 - 0.5 * arrived)
        body = fade(band + edges, 1 - leaving ** 4) + fade(chevrons + words, round(arrived * (1 - leaving), 2))
        return svg((-WIDTH / 2, -HEIGHT / 2, WIDTH, HEIGHT), body)
    return frame


for name, title, subtitle, colour, direction, seconds, sound in (
        ("ChangeAnim_Start", "作戦開始", "全機、配置につけ", GOLD, 0, 1.2, effect("alarm")),
        ("ChangeAnim_Player", "味方ターン", "指示を出してください", BLUE, 1, 1, effect("whoosh")),
        ("ChangeAnim_Enemy", "敵ターン", "敵の攻撃に備えよ", RED, -1, 1, effect("whoosh", pitch=-5)),
        ("BattleOver_Win", "作戦成功", "敵部隊を撃破", GOLD, 0, 1.8, effect("fanfare")),
        ("BattleOver_Lose", "作戦失敗", "戦線を離脱します", MUTED, 0, 1.8, effect("error", pitch=-7))):
    movie_archive("BattleStage").movie(name, banner(title, subtitle, colour, direction, seconds), seconds,
                                       size=(WIDTH, HEIGHT), fps=20, alpha=True, sound=sound, quality=34)
