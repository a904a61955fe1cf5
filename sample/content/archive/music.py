"""The my-room music player: its track list, the tracks, and each album's disc, strip and cover."""
from content.art.draw import BLUE, GOLD, GREEN, INK, ORANGE, PANEL, PURPLE, RED, WHITE, dark, light, svg
from packer import bundle, cue_sheet, data_file
from packer.synth import music

# Listed out of order on purpose: the player sorts by number.
TRACKS = [
    # index, cue, album, title, short title, author, seed, mood, bars, colour
    (3, "MR_Track_Lamps", "Album_Lamps", "灯の並ぶ坂道", "灯の坂道", "ミナト・コウ", "lamps", "calm", 4, GOLD),
    (1, "MR_Track_Dawn", "Album_Dawn", "夜明けの整備場", "夜明けの整備場", "ミナト・コウ", "dawn", "bright", 4, BLUE),
    (2, "MR_Track_Rain", "Album_Rain", "雨のち、待機室", "雨のち待機室", "アサギ楽団", "rainroom", "sad", 4, PURPLE),
    (5, "MR_Track_March", "Album_March", "鉄路行進曲", "鉄路行進曲", "第七軍楽隊", "railmarch", "battle", 4, RED),
    (4, "MR_Track_Tea", "Album_Tea", "午後の紅茶と地図", "紅茶と地図", "アサギ楽団", "teamap", "calm", 4, GREEN),
    (7, "MR_Track_Ember", "Album_Ember", "残り火の手紙", "残り火の手紙", "ユラ・シノノメ", "ember", "tense", 4, ORANGE),
]

for _, cue, _, _, _, _, seed, mood, bars, _ in TRACKS:
    # A track ends: the player sets it back to its start instead of looping.
    cue_sheet("BGM_Main").cue(cue, music(seed, mood, bars=bars), loop=False)


def disc(colour):
    return svg((-64, -64, 128, 128), f'<circle r="62" fill="{INK}"/><circle r="56" fill="none" stroke="{dark(colour, 0.5)}" '
               f'stroke-width="2"/><circle r="44" fill="none" stroke="{PANEL}" stroke-width="6"/>'
               f'<circle r="24" fill="{colour}"/><circle r="6" fill="{INK}"/>'
               f'<path d="M-40 -20 A46 46 0 0 1 -20 -40" stroke="{WHITE}" stroke-opacity="0.3" stroke-width="4" fill="none"/>')


def strip(colour):
    return svg((0, 0, 420, 104), f'<rect width="420" height="104" fill="{dark(colour, 0.7)}"/>'
               f'<path d="M260 0 L420 0 L420 104 L200 104 Z" fill="{dark(colour, 0.45)}"/>'
               f'<path d="M330 0 L420 0 L420 104 L290 104 Z" fill="{colour}" opacity="0.35"/>')


def cover(colour, seed):
    # A few shapes of the album's colour, placed by its seed so that each cover differs.
    marks = "".join(
        f'<circle cx="{40 + (ord(letter) * 37) % 180}" cy="{40 + (ord(letter) * 53) % 180}" r="{10 + ord(letter) % 24}" '
        f'fill="{light(colour, (ord(letter) % 5) / 8)}" opacity="0.6"/>' for letter in seed)
    return svg((0, 0, 256, 256), f'<rect width="256" height="256" fill="{dark(colour, 0.6)}"/>{marks}'
               f'<rect x="16" y="196" width="224" height="44" fill="{INK}" opacity="0.6"/>'
               f'<rect x="28" y="212" width="120" height="8" fill="{colour}"/>')


for _, _, album, _, _, _, seed, _, _, colour in TRACKS:
    bundle("game_icon_other").sprite(f"{album}_cd", disc(colour))
    bundle("game_icon_other").sprite(f"{album}_bar", strip(colour))
    bundle("game_icon_other").sprite(f"{album}_cover", cover(colour, seed))


@data_file("myroom_musicplayer")
def track_list():
    return {
        "defaultMusic": "101_MainScreen",
        "MusicList": [{"index": index, "music": cue, "albumCover": album, "musicTitle": title, "musicLit": short,
                       "author": author} for index, cue, album, title, short, author, *_ in TRACKS],
    }
