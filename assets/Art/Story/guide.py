"""The face beside the tutorial's messages."""
from content.art.draw import *
from content.art.story import guide
from packer import builtin

builtin.sprite("Story/Guide", svg((0, 0, 96, 96), clip(oval(48, 48, 46), fill(box(0, 0, 96, 96), RAISED)
                                                       + place(guide(), 48, 46, 0.42)) + line(oval(48, 48, 46), GOLD, 2)))
