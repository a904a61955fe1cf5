"""The my-room diaries: bookmarks, their books, and the pages, each found as an item or by the story."""
from content.data.items import DIARY_PAGES
from packer import data_file, ref

# id, level, parent, name, description, page item (pages only)
BOOKMARKS = [
    (1, "代理人の日記", "着任してからの日々を、思い出すままに書き留めた帳面。"),
    (2, "整備記録", "車両と兵装の点検を、整備班が代わる代わる書き込んだ記録。"),
    (3, "港町の覚書", "非番の日に歩いた港町の店や人の覚え書き。"),
]
BOOKS = [
    (11, 1, "最初の一冊", "表紙に油染みのある、最初に使い切った帳面。"),
    (12, 1, "二冊目の帳面", "書き損じの頁が多い。急いで書いた日の字は読みにくい。"),
    (21, 2, "車両点検簿", "蒸気の圧と車輪の摩耗が、細かな数字で並んでいる。"),
    (31, 3, "市場の地図", "屋台の並びを手で描き写した地図。"),
    (13, 1, "丘の行軍記", "風待ちの丘を越えた日々。一戦ごとに一頁ずつ書き足した。"),
]
PAGES = [
    (101, 11, "着任の日", "霧の朝、駅の鐘が三度鳴った。ここが今日から私の持ち場だ。"),
    (102, 11, "霧の操車場", "視界は十歩先まで。それでも彼女たちは迷わず線路を渡っていった。"),
    (103, 11, "灯台の夜", "灯台守の老人が、光の届く距離は心の距離だと笑った。"),
    (104, 12, "雨の日の点検", "雨樋から落ちる水の音を聞きながら、一日じゅう工具を磨いた。"),
    (105, 12, "初めての休暇", "何もしない一日は思っていたより長く、少しだけ寂しかった。"),
    (106, 21, "星図の写し", "夜間運行のために写した星図。北の星だけ赤で囲ってある。"),
    (107, 31, "港の市場", "干し魚と香辛料の匂い。値切るのは誰より上手い子がいる。"),
    (108, 31, "古い時刻表", "もう走っていない列車の時刻表。裏に誰かの走り書きがある。"),
    # Pages 40 to 48 open one by one as the hill's battles are won.
    (40, 13, "麦の穂", "麦畑の道で拾った穂を一本、頁に挟んでおく。丘の向こうはまだ見えない。"),
    (41, 13, "風車の羽根", "折れた羽根を村の人たちと起こした。風がまた回してくれるといい。"),
    (42, 13, "羊飼いの笛", "小屋の老人が笛を吹くと、散った羊がちゃんと戻ってきた。"),
    (43, 13, "石垣の落書き", "石垣に子どもの字で「おかえり」とあった。誰に宛てたのだろう。"),
    (44, 13, "向かい風の日", "一歩進むのに二歩ぶんの力がいる。みんな黙って前を向いていた。"),
    (45, 13, "気球の綱", "気球の綱は思ったより細かった。あの高さから何が見えたのだろう。"),
    (46, 13, "尾根の夕焼け", "砲座が静かになったあと、尾根が一面に赤く染まった。"),
    (47, 13, "雨の匂い", "廃屋で雨を待つあいだ、誰かが乾いたパンを分けてくれた。"),
    (48, 13, "観測所の灯", "観測所に灯がともった。最後の通信の続きは、まだ誰も知らない。"),
]


@data_file("MyroomDiarySet")
def diaries():
    rows = [dict(id=number, level=1, parentid=0, name=name, description=text, icon="", itemid="")
            for number, name, text in BOOKMARKS]
    rows += [dict(id=number, level=2, parentid=parent, name=name, description=text, icon="", itemid="")
             for number, parent, name, text in BOOKS]
    # A page shows its item's picture while it is read; the books and bookmarks keep the plain mark.
    rows += [dict(id=number, level=3, parentid=parent, name=name, description=text,
                  icon=f"Icon_Item_ID{DIARY_PAGES.index(name) + 1:04}",
                  itemid=ref("item", f"ID{DIARY_PAGES.index(name) + 1:04}")) for number, parent, name, text in PAGES]
    return rows
