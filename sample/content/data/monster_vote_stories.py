"""The stories that the monster vote's bosses uncover as they are pushed back, three a front."""
from content.data.roster import DOLLS
from content.data.stories import LEFT, RIGHT, enter, narrate, say, scene, story
from packer import data_file

# Front, its scenery, and three points: who speaks, and what.
FRONTS = (
    ("VG1", "BG_Storm", (
        (0, "北の線路の霧が、少しだけ晴れました。首魁の足跡が、雪に深く残っています。"),
        (1, "信号所の屋根に、引きずられた装甲の跡。あいつ、ここで一度立ち止まったんだ。"),
        (2, "霧の奥の操車場に、動かない巨体がひとつ。……北の首魁は、もう戻ってこない。"))),
    ("VG2", "BG_Yard", (
        (3, "西の給水塔まで押し返しました。機械の群れが、首魁の後ろで迷っています。"),
        (4, "錆びた貨車の陰に、首魁が隠していた古い地図がありました。"),
        (0, "地図の終点は、廃線の先の港。西の首魁は、そこから来ていたのですね。"))),
    ("VG3", "BG_Night", (
        (1, "南の鉄橋が見えてきた！　首魁の灯りが、川面に揺れてる。"),
        (2, "橋の下に巣を作ってたみたい。卵みたいな部品が、いくつも転がってる。"),
        (3, "巣は空っぽになりました。南の夜に、また汽笛が戻ってきます。"))),
)


@data_file("AVG")
def monster_vote_stories():
    for front, backdrop, points in FRONTS:
        for number, (speaker, line) in enumerate(points, 1):
            doll = DOLLS[speaker % len(DOLLS)]
            yield story(f"MV{front}{number}", f"迎撃の記録 {front[-1]}-{number}", backdrop, scene(backdrop),
                        enter(doll.skins[0].id, LEFT if number % 2 else RIGHT),
                        say(LEFT if number % 2 else RIGHT, doll.name, line),
                        narrate("押し返した距離の先に、新しい記録が残されていた。"))
