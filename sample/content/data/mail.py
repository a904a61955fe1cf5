"""The mails that a new account finds in its box, and the claims it has made before. Only the stand-in reads them."""

from content.data.top_bar import bar
from packer import data_file, ref

NOVICE, VETERAN = "novice", "veteran"


def mail(title, sender, text, kinds, hours_ago, days=0, price="", items=(), doll="", read=False, claimed=False, kind=1):
    """`days` is how long the mail stays once received; 0 keeps it."""
    return dict(title=title, emailFrom=sender, description=text, type=kind, kinds=",".join(kinds), hoursAgo=hours_ago,
                validdatenum=days, priceRewardStr=price,
                itemReward="|".join(f"{ref('item', item)},{count}" for item, count in items),
                charid=ref("doll", doll) if doll else "", readFlag=read, useFlag=claimed)


@data_file("MailSampleSet")
def mails():
    both = (NOVICE, VETERAN)
    return [
        mail("着任のご挨拶", "第七補給局", "代理人殿、着任おめでとうございます。\n補給局より当座の物資をお送りします。"
             "<color=#FFC000>受け取り</color>をお忘れなく。", both, 2, 7, "500,500,0,0,0,20", [("IM1001", 5)], kind=2),
        mail("霧港の臨時配給", "港湾管理室", "霧のせいで定期便が遅れました。お詫びとして鋼材をお届けします。", both, 30, 3,
             "0,100"),
        mail("整備班より", "整備班 カリン", "格納庫の床、ちゃんと拭いておいたからね。\nそれだけ！", both, 50),
        mail("灯籠祭のお知らせ", "司令部広報", "今週末、旧市街で灯籠祭が開かれます。\n非番の隊員は自由に参加してください。"
             "代理人の参加も歓迎します。", (VETERAN,), 80, read=True),
        mail("新しい仲間の推薦状", "人事課", "人事課より、腕の立つ隊員を一名推薦します。\n配属手続きは済ませてあります。",
             (VETERAN,), 5, 14, doll="DOL2008", items=[("IT0001", 3)], kind=2),
        mail("遠征手当", "経理課", "先月の遠征手当です。", (VETERAN,), 120, 30, "0,0,200", [("IM10000", 1)], read=True,
             claimed=True, kind=2),
    ]


@data_file("MailRecordSampleSet")
def records():
    def record(when, price, items="", doll=""):
        return dict(readtime=when, pricereward=price, itemreward=items, charid=doll, kinds=VETERAN)

    return [
        record("2026-11-02 21:14:05", "0,0,300,0,0,0,0", "IM1004,2"),
        record("2026-11-20 08:03:40", "1000,0,0,0,0,50,0"),
        record("2026-12-01 12:30:00", "0,0,200,0,0,0,0", "IM10000,1"),
    ]


@data_file("TopBarConfiguration")
def bars():
    return [bar("MailScene", title="メール")]
