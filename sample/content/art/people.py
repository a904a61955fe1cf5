"""The player's two likenesses."""
from dataclasses import replace

from content.art.body import Cut, Figure
from content.art.draw import *
from content.art.head import Manner
from content.data.roster import TANK, Doll, Look

_AGENTS = {1: (Look("short", "#39364A", "#6F9BD8", "#27344F", GOLD, "cap"),
               Manner("tousled", 6, 0.6, "flat", ("down", "down"), masculine=True)),
           2: (Look("bob", "#6B4A3A", "#D9964A", "#27344F", GOLD, "beret"),
               Manner("swept", 2, 0.86, "smile", ("down", "down")))}


def person(look, manner, cut):
    """A standing figure for somebody who is not in the roster."""
    doll = Doll("", "", "", TANK, 1, 1, 1, 1, look, "")
    figure = Figure(doll, doll.arms[0], doll.skins[0], manner)
    figure.cut = cut
    return figure


def agent(number, in_coat=False, uniform=None):
    look, manner = _AGENTS[number]
    look = replace(look, uniform=uniform or look.uniform)
    return person(look, manner, Cut("fur" if in_coat else "tie", "trousers", tails=True)).standing()
