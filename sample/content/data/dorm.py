"""The dorm: its store, stories, room levels, furniture footprints, room sets and what the dolls say in a room."""
from content.art.dorm import FURNITURE, room_skin_config
from content.data.dorm_store import room_music, room_set_rows, store_goods
from content.data.rows import FOREVER
from content.data.top_bar import GOLD, OIL, TOKENS, bar
from packer import data_file, raw, ref


@data_file("TopBarConfiguration")
def bars():
    return [bar("DormScene", title="宿舎", counters=(OIL, GOLD, TOKENS))]


@data_file("PlaceJson")
def dorm():
    return dict(
        placeStore=store_goods(),
        placeStory=[dict(storyId="PS001", storyName="工具箱の行方", charIds="DOL1001,DOL1007", endTime=FOREVER)],
        placeItemBgm=room_music(), placeSkinConfig=room_skin_config(),
        placeLevel=[dict(placeLevel=2, upgradeResources="gold:8000", upgradeItem="IM1001:10"),
                    dict(placeLevel=3, upgradeResources="gold:20000,baseStamina:5000", upgradeItem="IM1001:20"),
                    dict(placeLevel=4, upgradeResources="gold:60000,baseStamina:12000", upgradeItem="IM1002:5"),
                    dict(placeLevel=5, upgradeResources="gold:150000,baseStamina:30000", upgradeItem="IM1002:10")])


@data_file("FurnitureInfoSet")
def furniture():
    return [{key: ref("item", value) if key == "FurID" else raw(value) for key, value in piece.row().items()}
            for piece in FURNITURE]


@data_file("RoomInfoSet")
def room_sets():
    return room_set_rows()


def lines(doll, idle, walk, touch, hang, furniture=(), talks=()):
    return dict(CharId=doll, Idle=idle, Walk=walk, Touch=touch, Hang=hang, Dizzy="目が回ります……",
                Furniture=[dict(Type=anim, Content=text) for anim, text in furniture],
                Doll=[dict(CharId=partner, Content=text, Anim="talk") for partner, text in talks])


@data_file("RoomStringSet")
def room_lines():
    return [
        lines("DOL1001", ["明日の予定を確認しましょう。", "窓の外、雪が降りそうです。"], ["少し歩きますね。"],
              ["ご用ですか？", "予定表なら机の上です。"], "下ろしてください。",
              [("sit", "少しだけ休みます。"), ("look", "この本、読みかけでした。")],
              [("DOL1007", "カリン、工具箱をまた廊下に置いたでしょう。")]),
        lines("DOL1007", ["何か直すもの、ない？"], ["ちょっと見回り！"], ["わっ、びっくりした！"], "わわっ、高い高い！",
              [("sit", "ふう、ひと休み。")], [("DOL1001", "セレン、今日の当番表どこだっけ？")]),
        lines("DOL1010", ["……静かでいいですね。"], ["夜風に当たってきます。"], ["……何か？"], "……降ろして。",
              [("look", "星図の続きを見ます。")], [("DOL1015", "ミルカ、今夜は晴れますよ。")]),
        lines("DOL1015", ["雲が流れていきます。"], ["あっちの窓から空が見えるかな。"], ["雨の匂いがしませんか？"],
              "ひゃっ！", [("sit", "ここ、日当たりがいいですね。")], [("DOL1010", "ノアさん、一緒に星を見ましょう！")]),
        lines("DOL1017", ["あと三ページだけ……。"], ["本棚の整理をしなきゃ。"], ["今、いいところなんです。"],
              "本が落ちます！", [("look", "この棚の並び、直したいですね。"), ("sit", "続きを読みます。")]),
        lines("DOL1020", ["見張りは任せてください。"], ["部屋を一周してきます。"], ["はい、何でしょう。"],
              "こ、これは訓練ですか？", [("sit", "座っても警戒は怠りません。")]),
        lines("DOL1021", ["お茶が入りましたよ。"], ["間合いを測っています。"], ["ふふ、驚きました？"], "あらあら。",
              [("sit", "一服しましょう。")]),
        lines("DOL2001", ["明日も一番乗りだ！"], ["体がなまっちゃう。"], ["なになに？"], "飛ぶのは得意だけど！",
              [("sit", "ちょっとだけ座る。")]),
        lines("DOL2002", ["通信よし、感度よし！"], ["低空飛行で移動～。"], ["聞こえてますよー！"], "おっとっと！",
              [("look", "この棚、通信機が置けそう。")]),
    ]
