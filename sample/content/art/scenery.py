"""Layers for backgrounds, `width` wide from x = 0. The same seed always gives the same view."""
from random import Random

from content.art.draw import *

# The sky from the top down to the horizon, and its light.
MOODS = {"dusk": (("#141C38", "#2F3F78", "#8A6288", "#F2A56E"), "#FFD9A0"),
         "day": (("#2C69B8", "#5B9FE0", "#A5D0F0", "#E6F2F8"), "#FFFFFF"),
         "night": (("#070B18", "#101A38", "#1D2C56", "#34477A"), "#C9DCFF"),
         "fog": (("#232E44", "#43526C", "#74839A", "#A9B3C0"), "#E4EAF4")}
WINDOW = "#FFD27A"


def cloud(x, y, width, colour, lit):
    puffs = "M-50 0Q-48-7-36-6Q-30-15-17-11Q-6-22 8-13Q20-16 27-7Q42-9 50 0Q0 3-50 0Z"
    return place(ramp(puffs, colour, colour, lit), x, y, width / 100)


def sky(width=1280, horizon=520, mood="dusk", seed=1):
    (colours, sun), random = MOODS[mood], Random(seed)
    stars = (dots([(random.uniform(0, width), random.uniform(0, 0.68) ** 2 * horizon) for _ in range(70)], 1, WHITE)
             if mood in ("dusk", "night") else "")
    x, y = width * 0.3, horizon * (0.8 if mood == "dusk" else 0.3)
    clouds = "".join(fade(cloud(random.uniform(0, width), horizon * height, random.uniform(220, 420) * (1.3 - height),
                                mix(colours[1 if height < 0.5 else 2], sun, 0.85 if mood == "day" else 0.14),
                                mix(colours[3], sun, 0.4)), 0.55)
                     for height in (0.22, 0.34, 0.45, 0.52, 0.6, 0.68, 0.76))
    disc = "" if mood == "fog" else fill(oval(x, y, 34), light(sun, 0.5))
    return (ramp(box(0, 0, width, horizon + 1), *colours) + fade(stars, 0.7) + glow(x, y, 420, sun, 0.45, 300) + disc
            + clouds)


def skyline(width=1280, ground=520, height=200, colour=RAISED, seed=1, lit=0.15):
    """A row of buildings; `lit` is the share of windows with a light on."""
    random, x, blocks, windows = Random(seed), -20, [], ""
    while x < width:
        wide, tall = random.randint(34, 84), round(height * random.uniform(0.3, 1))
        top, middle = ground - tall, x + wide / 2
        roof = random.choice(("", box(x + 8, top - 12, wide - 22, 13), box(middle, top - 36, 2, 37),
                              box(x + 6, top - 46, 9, 47),
                              f"M{x} {top + 1}L{middle} {top - wide * 0.45:.0f}L{x + wide} {top + 1}Z",
                              f"M{x + 5} {top + 1}a9 9 0 0 1 {wide - 10} 0Z"))
        blocks.append(fill(box(x, top, wide + 1, tall + 1), colour) + fill(roof, colour)
                      + fill(box(x, top, 3, tall), light(colour, 0.08)))
        windows += "".join(box(left, row, 4, 7) for left in range(x + 8, x + wide - 8, 11)
                           for row in range(top + 12, ground - 12, 17) if random.random() < lit)
        x += wide
    return "".join(blocks) + fill(windows, WINDOW, 0.8)


def mist(width, y, height, colour, opacity=0.5):
    return ramp(box(0, y - height, width, height * 2), (colour, 0), (colour, opacity), (colour, 0))


def airship(x, y, scale=1, colour=RAISED):
    hull = fill(oval(0, 0, 90, 26), colour) + fill("M-60-10L-104-34L-96 0L-104 34L-60 10ZM-20 22H34L26 38H-14Z", colour)
    return place(hull + line("M-70-8Q0-26 76-8", light(colour, 0.2), 2)
                 + dots([(at, 31) for at in range(-8, 26, 8)], 1.8, WINDOW), x, y, scale)


def city(width=1280, height=720, mood="dusk", seed=1, ship=(0.74, 0.27, 0.8)):
    """A whole view: a city across the water, with an airship at `ship`: its place as shares of the view, and its
    scale."""
    (colours, sun), shore, random = MOODS[mood], round(height * 0.76), Random(seed)
    rows = "".join(skyline(width, shore, height * tall, mix(mix(colours[2], colours[1], 0.4), PANEL, depth),
                           seed + index, 0 if mood == "day" else depth * 0.2)
                   + mist(width, shore, 70, colours[3], 0.3 - depth * 0.2)
                   for index, (tall, depth) in enumerate(((0.3, 0.1), (0.22, 0.55), (0.13, 0.95))))
    ripples = "".join(f"M{random.gauss(width * 0.3, width * 0.2):.0f} {random.uniform(shore + 6, height):.0f}h{random.randint(14, 80)}" for _ in range(70))
    return (sky(width, shore, mood, seed) + airship(width * ship[0], height * ship[1], ship[2], mix(colours[1], PANEL, 0.6))
            + ramp(box(0, shore, width, height - shore), mix(colours[2], PANEL, 0.45), INK) + rows
            + line(ripples, sun, 1.5, 0.22))


def wagon(x, ground, scale=1, colour="#4A3A44"):
    ribs = line("".join(f"M{at}-78V-20" for at in range(-84, 100, 24)), dark(colour, 0.4), 3)
    return place(fill(box(-100, -82, 200, 66, 5), colour) + ribs + fill(box(-108, -18, 216, 7), INK)
                 + dots([(at, -9) for at in (-76, -52, 52, 76)], 10, INK), x, ground, scale)


def rail_yard(width=1280, height=720, mood="fog", seed=1):
    """A whole view: tracks that run to the horizon under gantries."""
    (colours, _), horizon, centre = MOODS[mood], round(height * 0.58), width / 2
    depth = height - horizon

    def at(across, near):
        return f"{centre + across * near:.0f} {horizon + depth * near:.0f}"

    lanes = range(-1500, 1501, 500)
    sleepers = "".join(line("".join(f"M{at(lane - 130, near)}L{at(lane + 130, near)}" for lane in lanes), INK,
                            near * 13, 0.55) for near in (0.86 ** step for step in range(22)))
    rails = fill("".join(f"M{at(0, 0)}L{at(lane + side - 6, 1)}L{at(lane + side + 6, 1)}Z" for lane in lanes
                         for side in (-90, 90)), light(colours[2], 0.2), 0.8)
    gantries = ""
    for near in (0.14, 0.3, 0.62):
        steel = mix(colours[2], INK, 0.3 + near)
        truss = "M-780 0V-560H780V0M-780-500H780M-780-500" + "l60-60l60 60" * 13
        signals = "".join(lamp(x, -470, 11, colour) for x, colour in ((-250, RED), (250, GREEN), (520, ORANGE)))
        gantries += place(line(truss, steel, 12) + signals + wagon(-1010, 0, 2.3, mix(steel, RED, 0.14))
                          + wagon(1040, 0, 2.3, mix(steel, BLUE, 0.12)), centre, horizon + depth * near, near)
    return (sky(width, horizon, mood, seed) + skyline(width, horizon, 150, mix(colours[2], colours[1], 0.5), seed, 0.04)
            + ramp(box(0, horizon, width, depth), mix(colours[2], PANEL, 0.4), PANEL) + sleepers + rails
            + mist(width, horizon, 90, colours[3], 0.7) + gantries)


def coach(width=1280, height=720, mood="night", seed=5):
    """A coach left in the snowbound yard, a lamp still lit in its conductor's room."""
    scale = width / 1280 * 2.4
    room = fill(box(-90, -72, 22, 26, 3), WINDOW) + fill(box(-62, -72, 22, 26, 3), INK, 0.6) + glow(-79, -59, 50, WINDOW, 0.5)
    return rail_yard(width, height, mood, seed) + place(wagon(0, 0) + room, width * 0.62, height * 0.86, scale)
