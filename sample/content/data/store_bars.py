"""The store's top bar."""
from content.data.top_bar import GOLD, OIL, TOKENS, bar
from packer import data_file


@data_file("TopBarConfiguration")
def bars():
    return [bar("StoreScene", title="ストア", counters=(OIL, GOLD, TOKENS)),
            bar("StoreScene", "ShopTopView", "ストア", (OIL, GOLD, TOKENS)),
            bar("StoreScene", "ShopMainView", "ストア", (OIL, GOLD, TOKENS))]
