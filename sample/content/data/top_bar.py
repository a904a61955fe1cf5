"""What the top bar shows. A feature gives the rows of its own scenes with `bar`, in its own module."""
from pathlib import Path

from packer import data_file

OIL, IRON, GOLD, CRYSTALS, TAXES, TOKENS = "0", "1", "2", "3", "4", "5"
BUYABLE = (OIL, GOLD, TOKENS)
HELP = Path(__file__).parents[3] / "assets/Tutorial/Prefabs"


def bar(scene, panel="Default", title="", counters=(OIL, GOLD, TOKENS), *, shown=True, music="NONE"):
    """A counter is one of the resources above or an item id. A scene with rows needs a "Default" one.

    The help button opens the slides that are named after the panel, or else after its scene."""
    names = (f"Help_{scene}_{panel}", f"Help_{scene}_Default", f"Help_{scene}")
    slides = next((name for name in names if (HELP / f"{name}.xml").is_file()), "NONE")
    slots = [f"1,{key},{int(key in BUYABLE)}" for key in counters] + ["0,0,0"] * 3
    return dict(SceneName=scene, PanelName=panel, ShowTopBar=shown, DisplayName=title, ShowResModule=bool(counters),
                ResSlot1=slots[0], ResSlot2=slots[1], ResSlot3=slots[2], HelpPPT=slides, BGM=music)


@data_file("TopBarConfiguration")
def bars():
    return [bar("Default"), bar("MainScene"), bar("BattleScene", shown=False), bar("TestScene", shown=False)]


@data_file("ThemePack")
def theme():
    return {"ThemeID": "Normal"}
