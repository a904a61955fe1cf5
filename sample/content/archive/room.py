"""The my-room hub: the top bar of its panels, the picture page's movie, and the page itself."""
import math

from content.art.body import figures
from content.art.draw import BLUE, GOLD, INK, PANEL, RAISED, WHITE, fade, glow, svg
from content.data.roster import DOLLS
from content.data.top_bar import bar
from content.data.stories import KARIN, LEFT, NOA, RIGHT, SEREN, enter, narrate, say, scene, story
from packer import builtin, data_file, movie_archive

SECONDS = 3


@data_file("TopBarConfiguration")
def room_bars():
    return [bar("MyRoomScene", title="執務室"), bar("MyRoomScene", "BookShelfView", "本棚"),
            bar("MyRoomScene", "PlayBackView", "記録再生"), bar("DollFileScene", title="DOLLSファイル"),
            bar("CollectionScene", title="コレクション")]


def yard(time=0.0):
    """The yard at first light: rails running to the horizon, and a lamp that sways in the wind."""
    sway = math.sin(math.tau * time / SECONDS)
    rails = "".join(f'<path d="M{320 + 40 * k} 360 L{-200 + 360 * k} 720" stroke="{PANEL}" stroke-width="6"/>'
                    for k in range(4))
    sleepers = "".join(f'<rect x="0" y="{380 + 50 * k + 10 * k * k}" width="1280" height="{4 + 2 * k}" '
                       f'fill="{RAISED}"/>' for k in range(5))
    lamp = f'<g transform="rotate({4 * sway:.1f} 900 120)"><path d="M900 120 V260" stroke="{WHITE}" stroke-width="4"/>' \
           f'<rect x="880" y="260" width="40" height="50" fill="{GOLD}"/></g>'
    return svg((0, 0, 1280, 720), f'<rect width="1280" height="720" fill="{INK}"/>'
               f'<rect width="1280" height="360" fill="#2A3558"/>{glow(640, 360, 400, "#FF9440", 0.4, 160)}'
               f'{sleepers}{rails}{lamp}{fade(glow(900, 285, 80, GOLD, 0.6), 0.8)}'
               f'<circle cx="220" cy="120" r="30" fill="{BLUE}" opacity="0.4"/>')


builtin.sprite("MyRoom/CgPage", yard())
# The one who keeps the room: the third doll of the roster, standing, feet at the bottom of the picture.
KEEPER = next(figure for figure in figures(DOLLS[2:3]) if figure.id == DOLLS[2].skins[0].id)
builtin.sprite("MyRoom/Person", svg((-150, -160, 300, 620), KEEPER.standing()))
movie_archive("AVG").movie("VideoCG_00_01", yard, SECONDS, size=(640, 360), fps=10, alpha=False, quality=34)


@data_file("AVG")
def talk_scenes():
    """Talks between the stages of the first two campaigns, which the playback's talk tab lists by campaign."""
    yield story("CGAside_00_01", "詰所の湯気", "BG_Yard", scene("BG_Yard"), enter(SEREN, LEFT), enter(KARIN, RIGHT),
                say(LEFT, "セレン", "霧の日は、詰所のやかんがいちばん働いていますね。"),
                say(RIGHT, "カリン", "お湯が沸くまでに、点検表をもう一枚埋めちゃおう。"), narrate("湯気が窓を白く曇らせた。"))
    yield story("CGAside_00_02", "信号所の落書き", "BG_Day", scene("BG_Day"), enter(NOA, LEFT),
                say(LEFT, "ノア", "この落書き、昔の機関士が描いたものだそうです。"), narrate("色あせた線路の絵が、壁いっぱいに続いている。"))
    yield story("CGAside_01_01", "風待ちの丘の約束", "BG_City", scene("BG_City"), enter(KARIN, LEFT),
                say(LEFT, "カリン", "風が変わったら、また丘に登ろうね。今度はみんなで。"), narrate("遠くで風車がゆっくり回っていた。"))
