"""What the dolls say. "{name}" is the speaker."""

from content.data.roster import DOLLS
from packer import data_file

# Voice type: its description, and the line.
LINES = {
    "Title": ("タイトル", "ヴェルカース。"),
    "Intro": ("自己紹介", "{name}です。今日からこの隊でお世話になります。"),
    "Ready1": ("編成1", "{name}、いつでも出られます。"),
    "Ready2": ("編成2", "この隊なら安心ですね。"),
    "GoGo": ("出撃", "行きましょう、代理人。"),
    "Launch": ("戦闘開始", "{name}、起動します。"),
    "Change1": ("交代1", "ここからは任せてください。"),
    "Change2": ("交代2", "持ち場を代わります。"),
    "LdSkill": ("隊長スキル", "みんな、私に続いて！"),
    "Attack1": ("攻撃1", "そこです！"),
    "Attack2": ("攻撃2", "逃がしません！"),
    "Skill1": ("スキル1", "この一手で決めます。"),
    "Skill2": ("スキル2", "道を開けます！"),
    "SPSkill": ("必殺技", "{name}、全力でいきます！"),
    "Dmg1": ("被弾1", "くっ、まだ平気です。"),
    "Dmg2": ("被弾2", "装甲がもちません……！"),
    "Miss": ("回避", "見えていますよ。"),
    "Dead": ("撤退", "ごめんなさい、先に下がります……"),
    "Win": ("勝利", "作戦完了。全員無事です。"),
    "Lose": ("敗北", "次は必ず取り返します。"),
    "LvUP": ("レベルアップ", "少し強くなれた気がします。"),
    "MVP": ("MVP", "私が一番？　みんなのおかげです。"),
    "Order": ("注文", "工場に話を通しておきますね。"),
    "PowerUp1": ("強化1", "動きが軽くなりました。"),
    "PowerUp2": ("強化2", "いい調整ですね。"),
    "PowerUp3": ("強化3", "これなら、もっと遠くへ行けます。"),
    "RTB": ("帰還", "おかえりなさい。お茶を淹れますね。"),
    "Mail": ("メール", "代理人、お手紙が届いています。"),
    "Proposal": ("誓約", "霧が晴れたその先も、隣にいさせてください。"),
    "ModificationRockOn": ("改造開放", "新しい装備、大切にします。"),
    "ModificationChange": ("換装", "装備を替えました。似合いますか？"),
    "Dispatch": ("派遣", "行ってきます。お土産を楽しみに。"),
    "Recovery": ("補給", "補給、助かります。"),
}
SERIES = {
    "TapHead": ("ふれあい・頭", "髪に何かついていますか？ 子ども扱いは困ります。 少しだけなら、いいですよ。 "
                            "褒められるのは好きです。 この手の温かさ、覚えました。"),
    "TapBodyA": ("ふれあい・上着", "襟が曲がっていましたか？ 徽章は毎朝磨いています。 この上着、お気に入りなんです。 "
                              "外は冷えますね。 あなたの隣は落ち着きます。"),
    "TapBodyB": ("ふれあい・足元", "靴ひもなら結んであります。 今日はよく歩きました。 行軍には自信があります。 "
                              "散歩に行きませんか？ どこまでもご一緒します。"),
    "TapBody": ("会話", "{name}に何かご用ですか？ 今日の霧は薄いですね。 少し休憩しませんか？"),
    "Emotion": ("感情", "ふふっ、うれしいです。 もう、怒りますよ。 少し寂しいですね。 わっ、驚きました。"),
}
for prefix, (description, texts) in SERIES.items():
    for number, text in enumerate(texts.split(), 1):
        LINES[f"{prefix}{number}"] = (f"{description}{number}", text)


def line_set(owner_id, lines):
    return dict(ARMSID=owner_id, CVDesArray=[dict(CVType=kind, CVDetail=text) for kind, text in lines.items()])


@data_file("CVDetailSet")
def voice_types():
    return [dict(CVType=kind, CVDetail=description) for kind, (description, _) in LINES.items()]


@data_file("CVDataSet")
def voice_lines():
    for doll in DOLLS:
        lines = {kind: text.format(name=doll.name) for kind, (_, text) in LINES.items()}
        yield line_set(doll.arms[0].id, lines)


@data_file("CVDataSet_Skin")
def skin_lines():
    return [line_set(skin.id, dict(TapBody1=f"{skin.name}、似合っていますか？"))
            for doll in DOLLS for skin in doll.skins if not skin.is_initial]
