"""The top bar of the team set-up scene."""
from content.data.top_bar import bar
from packer import data_file

TITLES = dict(Default="部隊編成", SetTeamInfoView="部隊編成", SetTeamSelectCharView="メンバー選択", SetTeamToBattleView="出撃準備",
              SetTeamMopView="委託作戦", SetTeamMopSelectCharView="委託メンバー選択")


@data_file("TopBarConfiguration")
def bars():
    return [bar("SetTeamScene", panel, title) for panel, title in TITLES.items()]
