"""Announcements, which only the stand-in server reads, and the words that names and chat may not hold."""
from packer import data_file, game_day, served_picture


def banner(name, headline, line):
    rails = "".join(f'<path d="m{x} 180 70-180h18l-70 180z" fill="#ffc000" opacity="{(x - 440) / 420:.2f}"/>' for x in range(520, 800, 44))
    return served_picture(f"notice/{name}.png", f"""<svg viewBox="0 0 800 180"><defs><linearGradient id="g"><stop stop-color="#172132"/>
<stop offset="1" stop-color="#2f4a7c"/></linearGradient></defs><rect width="800" height="180" fill="url(#g)"/>{rails}
<g font-family="Noto Sans CJK JP"><text x="40" y="92" font-size="48" font-weight="bold" fill="#eef2f8">{headline}</text>
<text x="42" y="134" font-size="22" fill="#ffc000">{line}</text></g></svg>""", 800, 180)


def posted():
    """05:00 in Japan on the first day of the month of the game day in which the sample is packed, when its seasons
    begin: a notice is then as new as they are, and never dated after the day it is read on."""
    return game_day().replace(day=1).strftime("%Y-%m-%d 05:00")


def notice(number, title, content, imgurl=""):
    return dict(noticeid=number, title=title, content=content, author="運営チーム", updateTime=posted(), imgurl=imgurl)


@data_file("NoticeSet")
def notices():
    return [
        notice(1, "ようこそ、ヴェルカースへ",
               r"代理人の着任を歓迎します。\n毎日5時に任務と補給が更新されます。\n機種変更に備えて、設定画面で引き継ぎパスワードを登録してください。"
               r"\n最新の情報は<a href='https://velkars.example/news'>公式サイト</a>をご覧ください。",
               banner("welcome", "始発列車、出発。", "新任代理人を募集しています")),
        notice(2, "定期点検のお知らせ", r"毎週木曜日の14時から16時まで、設備の点検を行います。\n点検中はログインできません。"),
    ]


@data_file("BLOCKDATA")
def block_words():
    return ["運営公式", "ばかもの", "badword"]
