"""The inventory's and the recycling scene's top bars, and which tab lists the keepsakes."""
from content.data.items import COLLECTION, DIARY_PAGES
from content.data.top_bar import GOLD, OIL, TOKENS, bar
from packer import data_file

ITEMS = {
    "itemdiarys": [dict(itemid=f"ID{index + 1:04}", kind="4_3") for index in range(len(DIARY_PAGES))],
    "itemCollection": [dict(itemid=itemid, kind="4_3") for itemid, *_ in COLLECTION],
}


@data_file("TopBarConfiguration")
def bars():
    return [bar("KnapsackScene", title="倉庫", counters=(OIL, GOLD, TOKENS)),
            bar("KnapsackScene", "KnapsackView", "倉庫", (OIL, GOLD, TOKENS)),
            bar("MemoryScene", shown=False)]
