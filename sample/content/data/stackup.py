"""The top bar of the stack-up scene."""
from content.data.top_bar import GOLD, OIL, TOKENS, bar
from packer import data_file


@data_file("TopBarConfiguration")
def bars():
    return [bar("StackUpScene", title="意識拡張", counters=(OIL, GOLD, TOKENS))]
