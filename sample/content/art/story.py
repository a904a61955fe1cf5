"""The stories' backgrounds, covers, people and movie."""
from content.art.body import Cut
from content.art.dolls import FULL
from content.art.draw import *
from content.art.head import Manner
from content.art.people import person
from content.art.scenery import airship, city, coach, rail_yard, sky, wagon
from content.data.roster import Look
from packer import bundle, movie_archive


def guide():
    return person(Look("bun", "#4E7A72", "#E0B25A", "#33415E", GOLD, "headset"),
                  Manner("swept", 2, 0.86, "smile", ("down", "down")), Cut("tie", "trousers", tails=True)).standing()


def departure(time):
    train = "".join(wagon(time * 300 - 200 - index * 224, 620) for index in range(5))
    return svg((0, 0, 1280, 720), sky(horizon=620) + airship(900 - time * 20, 180) + fill(box(0, 620, 1280, 100), INK) + train)


pictures = bundle("res_avg")
pictures.lossy = True
for name, view in dict(BG_Yard=rail_yard(), BG_City=city(), BG_Night=city(mood="night", seed=3),
                       BG_Day=rail_yard(mood="day", seed=2), BG_Storm=city(mood="fog", seed=4), BG_Coach=coach()).items():
    pictures.sprite(name, svg((0, 0, 1280, 720), view, 1))
    pictures.sprite(f"{name}_Max", svg((0, 0, 320, 180), place(view, scale=0.25)))
pictures.sprite("NPC_Guide", svg(FULL, guide(), 1))
movie_archive("CRI_Departure").movie("CRI_Departure", departure, seconds=4, fps=10)
