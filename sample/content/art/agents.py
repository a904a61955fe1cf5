"""The two figures that a new player chooses between."""
from content.art.draw import framed
from content.art.people import agent
from packer import bundle

for number in (1, 2):
    bundle("game_icon_other").sprite(f"Agent_{number}", framed(agent(number), (-240, -160, 480, 1000), 480))
