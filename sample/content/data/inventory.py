"""The inventory's and the recycling scene's top bars, and which tab lists the keepsakes."""
from content.data.top_bar import GOLD, OIL, TOKENS, bar
from packer import data_file

ITEMS = {
    "itemdiarys": [dict(itemid=f"ID000{index + 1}", kind="4_3") for index in range(3)],
    "itemCollection": [dict(itemid="ICL001", kind="4_3")],
}


@data_file("TopBarConfiguration")
def bars():
    return [bar("KnapsackScene", title="倉庫", counters=(OIL, GOLD, TOKENS)),
            bar("KnapsackScene", "KnapsackView", "倉庫", (OIL, GOLD, TOKENS)),
            bar("MemoryScene", shown=False)]
