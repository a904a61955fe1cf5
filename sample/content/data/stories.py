"""The stories, and the stages that they are attached to."""
from content.data.roster import DOLLS
from packer import cue_sheet, data_file, raw, ref
from packer.synth import music, voice

FIELDS = "ShowType ShowId Option EffectType WhichSide TalkName TalkValue Time Belong FinishTo Relation CoverIcon".split()
ASIDE, LEFT, RIGHT, NOBODY, BOTH = range(5)
SEREN, KARIN, NOA = (doll.skins[0].id for doll in DOLLS[:3])
OLGA = next(doll.skins[0].id for doll in DOLLS if doll.key == "2003")
GUIDE, AGENT = "通信士トワ", "#NAME"
BEFORE_BATTLE, AFTER_BATTLE, EPISODE, INSTEAD_OF_BATTLE = 1, 2, 9, 10
ALWAYS, ONCE, ONCE_CLEARED = 0, 1, 3

cue_sheet("BGM_AVG").cue("AVG_Hope", music("platform", "calm", bars=4))
cue_sheet("SE_AVG").cue("AVG_Welcome", voice("おまちしていました"), category="Category_Voice")


def command(kind, **fields):
    return dict.fromkeys(FIELDS, "") | dict(ShowType=kind) | fields


def scene(picture, effect=3):
    return command(1, ShowId=picture, EffectType=effect)


def enter(picture, side):
    return command(6, ShowId=picture, EffectType=1, WhichSide=side)


def leave(side):
    return command(6, ShowId="NONE", EffectType=2, WhichSide=side)


def say(side, name, text, cue=""):
    return command(7, WhichSide=side, TalkName=name, TalkValue=text, ShowId=cue)


def narrate(*texts):
    return [say(ASIDE, "", text) for text in (*texts, "NONE")]


def play(cue):
    return command(4, ShowId=cue)


def story(event_id, title, cover, *parts):
    """A part is a line, a list of lines, or a choice: a dict of options and their branches, which meet again."""
    lines = []
    for part in parts:
        if isinstance(part, list):
            lines += part
        elif "ShowType" in part:
            lines.append(part)
        else:
            start = len(lines) + len(part) + 1
            after = start + sum(map(len, part.values()))
            for text, branch in part.items():
                lines.append(command(8, Option=text, FinishTo=after, Relation=f"{start}_{start + len(branch) - 1}"))
                start += len(branch)
            lines += [line for branch in part.values() for line in branch]
    lines[0] = lines[0] | dict(CoverIcon=f"{title}|{cover}")
    return dict(EventId=event_id, TalkDatas=[dict(TalkId=number) | line for number, line in enumerate(lines, 1)])


@data_file("AVG")
def stories():
    yield story(
        "Scenario_00_00A", "霧の終着駅", "BG_Yard", play("AVG_Quiet"), scene("BG_Yard"),
        narrate("霧が線路を呑みこんでから、七度目の冬が来た。", "最後の列車が、ひとりの乗客を降ろす。"),
        command(3, ShowId="AVG_step"), enter("NPC_Guide", LEFT),
        say(LEFT, GUIDE, "お待ちしていました。この街の新しい代理人ですね。長い旅で、お疲れではありませんか。", "AVG_Welcome"),
        {"すぐに仕事を始めたい": [say(LEFT, GUIDE, "頼もしいです。あの子たちも喜びます。")],
         "この霧は何なんだ": [say(LEFT, GUIDE, "誰にも分かりません。ただ、霧の奥から機械の群れがやって来ます。")]},
        say(LEFT, GUIDE, "まずは着任の手続きを。お名前を教えてください。"))
    yield story(
        "Scenario_00_00B", "始発の合図", "BG_City", scene("CRI_Departure"), play("AVG_Hope"), scene("BG_City", 1),
        command(10, EffectType=1), enter(SEREN, LEFT), enter(OLGA, RIGHT), command(5, ShowId=f"{DOLLS[0].arms[0].id}_Emotion1"),
        say(LEFT, "セレン", "はじめまして、#NAME。今日からあなたの指揮で戦います。"),
        command(3, ShowId="AVG_alarm"), command(9, WhichSide=RIGHT, Time=0.5), command(2, EffectType=2),
        say(RIGHT, "オルガ", "警報です！　操車場に敵が入りこみました！"), say(NOBODY, AGENT, "挨拶の続きは、帰ってからにしよう。"),
        say(BOTH, "ふたり", "了解！"), leave(LEFT), leave(RIGHT), narrate("こうして、最初の作戦が始まった。"))
    yield story(
        "Scenario_00_Parliament", "召集の鐘", "BG_Night", scene("BG_Night"), enter("NPC_Guide", LEFT),
        say(LEFT, GUIDE, "この鐘を鳴らすと、各地の学舎からDOLLSが応えてくれます。"), say(LEFT, GUIDE, "さあ、#NAME。新しい仲間を迎えましょう。"))
    yield story(
        "Scenario_00_Factory", "工場の灯", "BG_Night", scene("BG_Night"), enter(KARIN, LEFT),
        say(LEFT, "カリン", "壊れたARMSは、ここで作り直すんだ。"), say(LEFT, "カリン", "早めに注文しておいてね。手ぶらじゃ戦えないもん。"))
    yield story(
        "Scenario_00_Room", "帰る場所", "BG_City", scene("BG_City"), enter(SEREN, LEFT),
        say(LEFT, "セレン", "ここが#NAMEの部屋です。窓から線路がよく見えるでしょう。"), say(LEFT, "セレン", "ときどき、遊びに来てもいいですか。"))
    yield story(
        "Scenario_00_Greeting", "着任の挨拶", "BG_Day", play("AVG_Hope"), scene("BG_Day"), enter(NOA, LEFT),
        say(LEFT, "ノア", "……あなたが代理人。聞きたいことがあるなら、どうぞ。"),
        command(8, Option="好きなものは？", Relation="8_8", FinishTo=5), command(8, Option="その本を貸してほしい", Belong=5, Relation="9_9", FinishTo=10),
        command(8, Option="よろしく頼む", FinishTo=10), say(LEFT, "ノア", "古い時刻表。まだ見ぬ駅の名前が並んでいるから。"),
        say(LEFT, "ノア", "……汚さないなら。"), say(LEFT, "ノア", "いつか終点まで、連れていって。"))
    yield story(
        "Scenario_01_01", "給水塔の影", "BG_Yard", play("AVG_Quiet"), scene("BG_Yard"), enter(f"{SEREN}_Battle", LEFT),
        say(LEFT, "セレン", "給水塔の陰で、何かが動きました。"), say(NOBODY, AGENT, "あの水がなければ機関車は走れない。取り戻そう。"))
    yield story(
        "Scenario_01_02", "最初の一滴", "BG_Day", play("AVG_Hope"), scene("BG_Day"), enter(KARIN, LEFT),
        say(LEFT, "カリン", "水が出た！　これで列車を先へ進められるよ！"), narrate("霧が、ほんの少しだけ薄くなった。"))
    yield story(
        "Scenario_01_09", "渦巻く雲", "BG_Storm", play("AVG_Quiet"), scene("BG_Storm"), enter(OLGA, LEFT), enter(SEREN, RIGHT),
        say(LEFT, "オルガ", "灯台の光が、雲に吸いこまれていきます……！"), say(RIGHT, "セレン", "あの渦の真ん中に、何かいる。"),
        say(NOBODY, AGENT, "今は撃つな。光が消える前に、岬の人たちを逃がすんだ。"),
        say(RIGHT, "セレン", "了解。……みんなが逃げたら、次はあいつの番ですね。"), leave(LEFT), leave(RIGHT),
        narrate("雲の奥で、巨大な影がゆっくりと身をよじった。"))
    yield story(
        "Chapter_01_灯籠祭り", "灯籠祭り", "BG_Night", scene("BG_Night"), enter(NOA, LEFT),
        say(LEFT, "ノア", "今夜は灯籠祭り。……なのに、灯籠がひとつ足りない。"))
    yield story(
        "Chapter_02_星読みの塔", "星読みの塔", "BG_Night", scene("BG_Night"), enter(KARIN, LEFT),
        say(LEFT, "カリン", "峠の塔から、毎晩ひとつずつ星が落ちてるんだって。"),
        say(NOBODY, AGENT, "星を落としているのは、塔の上の望遠鏡かもしれない。確かめに行こう。"))


@data_file("PoltList")
def triggers():
    rows = [("Scenario_01_01", ref("event", "EVE0101103"), BEFORE_BATTLE, ONCE),
            ("Scenario_01_02", ref("event", "EVE0101103"), AFTER_BATTLE, ONCE_CLEARED),
            ("Scenario_00_Greeting", ref("event", "FVE010001"), INSTEAD_OF_BATTLE, ALWAYS),
            ("Chapter_01_灯籠祭り", "EP011", EPISODE, ONCE),
            ("Chapter_02_星読みの塔", "EP021", EPISODE, ONCE),
            ("Scenario_01_09", ref("event", "EVE0103109"), INSTEAD_OF_BATTLE, ALWAYS),
            ("CSAVG_CS01_2", ref("event", "CSE0105"), INSTEAD_OF_BATTLE, ALWAYS)]
    return [dict(Index=raw(index), PlotKey=key, PlotType=raw(0), EventID=event, CheckPost=raw(point), CheckTag=raw(tag))
            for index, (key, event, point, tag) in enumerate(rows)]
