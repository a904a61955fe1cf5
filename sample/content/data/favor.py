"""The favor scene: its top bar, its movies, the dolls' favor stories and their vows, and the marriage texts."""
import math

from content.art.draw import box, fade, glow, place, ramp, svg
from content.art.scenery import skyline
from content.data.banners import figure
from content.data.roster import DOLLS, SCHOOL_NAMES
from content.data.stories import LEFT, NOBODY, RIGHT, enter, leave, narrate, play, say, scene, story
from content.data.top_bar import bar
from packer import data_file, movie_archive

SECONDS = 3
AGENT = "#NAME"


@data_file("TopBarConfiguration")
def bars():
    # The story collection is opened from the sortie hub inside the favor scene, under its own name.
    return [bar("FavorableScene", title="好感度"), bar("FavorableScene", "CollecteStoryView", "物語集")]


def plot_ids(doll):
    return f"PART_{doll.key}_1", f"PART_{doll.key}_2"


def vow_id(doll):
    return f"PART_{doll.key}_Vow"


# What each doll talks about when she is alone with the agent: a place, a keepsake and what she hopes for.
MOMENTS = {
    "1001": ("給水塔の上", "古い方位磁針", "霧の向こうの海を、いつか一緒に見たい"),
    "1007": ("格納庫の屋根", "手縫いのお守り", "次の春も、同じ顔ぶれで花見がしたい"),
    "1010": ("夜の操車場", "壊れた懐中時計", "止まった時計を、自分の手で直したい"),
    "1015": ("灯台の階段", "貝殻の首飾り", "故郷の浜に、胸を張って帰りたい"),
    "1017": ("砲台の見張り台", "祖母の詩集", "詩集の最後の一篇を、声に出して読めるようになりたい"),
    "1020": ("演習場の端", "へこんだ水筒", "誰も置いていかない隊長になりたい"),
    "1021": ("雨の渡り廊下", "押し花のしおり", "しおりの花を、本物で見てみたい"),
    "2001": ("滑走路の先", "風見鶏の飾り", "雲より高い場所から、この街を見下ろしたい"),
    "2002": ("整備棟の窓辺", "色あせた写真", "写真の中の人たちに、また会いに行きたい"),
    "2003": ("雲の切れ間", "祖父の飛行帽", "嵐の夜でも迷わない灯りになりたい"),
    "2005": ("港の防波堤", "錆びた鍵", "鍵の合う扉を、最後まで探したい"),
    "2008": ("星見の丘", "手作りの星図", "星図にまだない星に、名前をつけたい"),
}
BACKGROUNDS = ("BG_Day", "BG_Night", "BG_Yard", "BG_City", "BG_Storm")


@data_file("PARTAVG")
def favor_stories():
    for number, doll in enumerate(DOLLS):
        place_name, keepsake, wish = MOMENTS[doll.key]
        picture, first, second = doll.skins[0].id, BACKGROUNDS[number % 5], BACKGROUNDS[(number + 2) % 5]
        one, two = plot_ids(doll)
        yield story(
            one, f"{place_name}で", first, play("AVG_Hope"), scene(first), enter(picture, LEFT),
            say(LEFT, doll.name, f"代理人、こんなところまで来たんですか。{place_name}は私の秘密の場所なのに。"),
            say(NOBODY, AGENT, "探したよ。少し話さないか。"),
            say(LEFT, doll.name, "……仕方ないですね。今日だけ、特別です。"), leave(LEFT),
            narrate(f"{doll.name}は少しだけ笑って、隣の場所を空けてくれた。"))
        yield story(
            two, keepsake, second, play("AVG_Quiet"), scene(second), enter(picture, RIGHT),
            say(RIGHT, doll.name, f"これ、{keepsake}です。出撃の日はいつも持っていくんです。"),
            say(NOBODY, AGENT, "大切なものなんだね。"),
            say(RIGHT, doll.name, f"はい。{wish}……なんて、笑いませんか？"),
            say(NOBODY, AGENT, "笑わないよ。その日まで、一緒に行こう。"), leave(RIGHT))
        yield story(
            vow_id(doll), "誓約の日", "BG_Night", play("AVG_Hope"), scene("BG_Night"), enter(picture, LEFT),
            say(LEFT, doll.name, "この歯車、本当に私がもらっていいんですか。"),
            say(NOBODY, AGENT, "君に受け取ってほしい。"),
            say(LEFT, doll.name, f"……はい。{wish}。その願いの隣に、あなたもいてください。"), leave(LEFT),
            narrate(f"{SCHOOL_NAMES[doll.school]}の鐘が、遠くで一度だけ鳴った。"))




def heart_bloom(time):
    """Petals rising through warm light behind the favor scene's entry."""
    turn = math.tau * time / SECONDS
    petals = "".join(
        fade(place('<path d="M0-10C6-10 10-4 0 10-10-4-6-10 0-10z" fill="#FF8A84"/>',
                   60 + 85 * number + 14 * math.sin(turn + number), (340 - 110 * (time / SECONDS) - 41 * number) % 340 + 10,
                   1 + number % 3 * 0.4, 20 * math.sin(turn + number)),
             round(0.3 + 0.3 * (1 + math.sin(turn + 1.7 * number)) / 2, 2)) for number in range(8))
    sky = ramp(box(0, 0, 640, 360), "#22304A", "#3A2C48", "#172132")
    return svg((0, 0, 640, 360), sky + glow(200, 180, 220, "#FFC000", 0.25) + skyline(640, 320, 90, "#172132", seed=9)
               + petals + place(figure(4), 470, 250, 0.42))


def wedding(school):
    """Bells of the doll's school ringing over the city, in the school's colour."""
    colour = ("#6F9BD8", "#D99A2B", "#D2493F", "#2FA3B8", "#9B7BD8")[school - 1]

    def frame(time):
        swing = 18 * math.sin(math.tau * time / 1.5)
        bell = place('<path d="M-30 30C-30-10-18-34 0-34S30-10 30 30z" fill="#FFC000"/><circle cy="36" r="8" fill="#FFC000"/>',
                     320, 120, 1.4, swing)
        light = glow(320, 150, 200 + 40 * time / SECONDS, colour, 0.5)
        return svg((0, 0, 640, 360), ramp(box(0, 0, 640, 360), "#0C111B", "#22304A") + light + bell
                   + skyline(640, 330, 80, "#101826", seed=school))
    return frame


movie_archive("Favorite").movie("Favorite", heart_bloom, SECONDS, fps=10, quality=40)
for school in SCHOOL_NAMES:
    movie_archive("MarryAnime").movie(f"MarryAnime{school}", wedding(school), SECONDS, fps=10, quality=40)
movie_archive("LocalMovie").movie("MarryAnime", wedding(1), SECONDS, fps=10, quality=40)
