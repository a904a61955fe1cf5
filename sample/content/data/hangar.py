"""The top bar of the hangar, where a doll's info, gear, skins and growth are."""
from content.data.top_bar import bar
from packer import data_file


@data_file("TopBarConfiguration")
def bars():
    return [bar("CharacterScene", title="格納庫")]
