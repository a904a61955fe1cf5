"""The top bar over the sortie hub, searches, daily stages and side stories."""
from content.data.top_bar import bar
from packer import data_file


@data_file("TopBarConfiguration")
def sortie_bars():
    titles = {
        "CampaignSystemScene": dict(Default="出撃"),
        "MapViewScene": dict(SearchPanel="偵察", SearchDetailPanel="偵察", SearchResultPanel="偵察", ExpRewardPanel="偵察",
                             DailySelectPanel="訓練所", DailyDetailPanel="訓練所"),
        "DailyNew": dict(Default="訓練所"),
        "StoryScene": dict(Default="外伝"),
    }
    return [bar(scene, panel, title, music="101_MainScreen") for scene in titles for panel, title in titles[scene].items()]
