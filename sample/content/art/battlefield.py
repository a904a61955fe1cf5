"""The movies behind the battlefield, and the explosions on it."""
import math
import random

from content.art.draw import box, dark, fade, fill, glow, light, line, mix, oval, place, polygon, ramp, svg
from packer import bundle, movie_archive

SECONDS, FPS = 2, 8
WIDTH, HEIGHT = 960, 540
# Zenith, middle, horizon, clouds, how many of them, and the sun's glow.
SKIES = {
    "EA0001": ("#16305E", "#3A6FAE", "#A9CBE6", "#DCEAF7", 5, "#FFF3CF"),
    "EA0002": ("#232E45", "#475875", "#98A5B8", "#8492A9", 13, "#C9D3E0"),
    "EA0003": ("#39455A", "#6A7889", "#B2BCC5", "#AAB5C1", 10, "#E6EBEF"),
    "EA0004": ("#12152B", "#2B3158", "#64688C", "#3F456F", 14, "#8F97D0"),
    "EA0005": ("#1D2250", "#6A4577", "#F0A066", "#D98A7E", 6, "#FFD28A"),
}
LANDS = {"EG0001": "#41624F", "EG0002": "#2A4D41", "EG0003": "#444F66", "EG0004": "#514A3F", "EG0005": "#6A6049"}
HAZE = "#7F93B0"


def wave(time, phase=0):
    return math.sin(2 * math.pi * (time / SECONDS + phase))


def cloud(dice, colour):
    puffs = [oval(x, -height / 2, dice.uniform(30, 46), height) for x, height in ((-52, 12), (-18, 24), (22, 19), (58, 10))]
    # In one path the shapes would cut holes where they overlap.
    return "".join(fill(shape, colour) for shape in [*puffs, box(-104, -6, 208, 14, 7)])


def sky(skin, time, horizon):
    zenith, middle, low, white, count, sun = SKIES[skin]
    dice = random.Random(skin)
    body = fill(box(0, 0, WIDTH, HEIGHT), low) + ramp(box(0, 0, WIDTH, horizon), zenith, middle, low)
    body += glow(760, horizon - 30, 300, sun, 0.6 + 0.03 * wave(time), 200)
    for index in range(count):
        x, y = WIDTH * (index + dice.random()) / count, dice.uniform(0.2, 0.95) * horizon
        body += fade(place(cloud(dice, white), x + 1.2 * wave(time, dice.random()), y, dice.uniform(0.7, 1.6)), dice.uniform(0.18, 0.4))
    if skin == "EA0004":
        for index in range(24):
            x, y = (dice.uniform(0, WIDTH) - WIDTH * time / SECONDS) % WIDTH, dice.uniform(0, HEIGHT)
            body += line(f"M{x:.0f} {y:.0f}l-70 14", "#B9C0EE", 1.2, 0.3)
    return body


def skyline(skin, dice, base, colour, size):
    """A row of hills with the land's own shapes on it."""
    peak = 58 if skin == "EG0005" else 14
    ridge = [(x, base - size * dice.uniform(0, peak)) for x in range(-40, WIDTH + 80, 64)]
    shapes = [polygon([(-40, HEIGHT), *ridge, (WIDTH + 80, HEIGHT)])]
    for x in range(0, WIDTH, int(17 * size)):
        tall = size * dice.uniform(22, 52)
        if skin == "EG0003" and dice.random() < 0.7:
            shapes.append(box(x, base - tall, size * dice.uniform(14, 24), tall + 4))
        elif skin == "EG0002" or (skin != "EG0005" and dice.random() < 0.1):
            shapes.append(polygon([(x - 12 * size, base + 2), (x, base - tall), (x + 12 * size, base + 2)]))
    return "".join(fill(shape, colour) for shape in shapes)


def land(skin, time, horizon, depth):
    colour, dice = LANDS[skin], random.Random(skin)
    body = "".join(skyline(skin, dice, horizon + drop, mix(colour, HAZE, haze), size)
                   for drop, haze, size in ((0, 0.6, 0.7), (16, 0.32, 0.9), (36, 0.08, 1.1)))
    body += ramp(box(0, horizon + 38, WIDTH, depth - horizon - 38), mix(colour, HAZE, 0.08), dark(colour, 0.4), dark(colour, 0.7))
    for index in range(26):
        near = dice.random()
        body += fill(oval(dice.uniform(0, WIDTH), horizon + 50 + near * (depth - horizon - 50), 30 + 70 * near, 2 + 7 * near),
                     light(colour, 0.2) if index % 2 else "#0C111B", 0.12)
    return body + "".join(glow(x + 5 * wave(time, x / 700), horizon + 34, 260, HAZE, 0.22, 22) for x in (140, 500, 840))


def movie(name, draw, height=HEIGHT, alpha=False):
    movie_archive("BattleStage").movie(name, lambda time: svg((0, 0, WIDTH, height), draw(time)), SECONDS, (WIDTH, height), FPS, alpha, quality=30)


for skin in SKIES:
    movie(skin, lambda time: sky(skin, time, 300))
    movie(f"Single_{skin}", lambda time: sky(skin, time, 600))
for skin in LANDS:
    movie(skin, lambda time: land(skin, time, 58, 324), 324, alpha=True)
    movie(f"Single_{skin}", lambda time: ramp(box(0, 0, WIDTH, 130), "#2B3D5E", HAZE) + land(skin, time, 110, HEIGHT))

# The field sets the rate and the area of an area blast's particles.
for side, fire in (("", "#FFC24A"), ("E", "#FF6A52")):
    flash = f'sprite="Battle/Field/Blast" angle="0 360" loop="false" colors="white|{fire}|#E8541E 0.8|#7A2A20 0"'
    smoke = 'sprite="Kit/Glow" loop="false" colors="ink 0|ink 0.7|ink 0" sizes="0.6 1.4" direction="90" spread="90"'
    bundle("battle_fx").template(f"{side}MAPexplode", f'''<Node active="false">
  <WorldParticles {smoke} rate="0" burst="6" lifetime="0.7 1" speed="0.4 1" particle-size="0.7 1.1"/>
  <WorldParticles {flash} rate="0" burst="4" lifetime="0.3 0.45" speed="0.4 1.4" particle-size="0.8 1.3" sizes="0.5 1.2"/>
  <WorldParticles {flash} rate="0" burst="18" lifetime="0.3 0.6" speed="2 4.5" particle-size="0.12 0.22" gravity="0 -6 0"/>
</Node>''')
    bundle("battle_fx").template(f"{side}MAPAOEexplode", f'''<Node active="false">
  <WorldParticles {smoke} duration="0.9" delay="0.1" lifetime="0.7 1" speed="0.6 1.2" particle-size="1 1.6"/>
  <WorldParticles {flash} duration="0.9" lifetime="0.3 0.5" speed="0.3 0.9" particle-size="0.9 1.5" sizes="0.4 1.2" spread="60"/>
</Node>''')
