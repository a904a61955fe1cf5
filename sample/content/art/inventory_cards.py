"""The frames of the doll card that the inventory's boxes show, one look per base rarity."""
from content.art.draw import INK, PANEL, box, fill, line, mix, ramp, star, svg
from content.art.item_icons import RARITY_COLOURS
from packer import bundle

WIDTH, HEIGHT = 180, 240

for rarity in range(1, 6):
    colour = RARITY_COLOURS[rarity]
    icons = bundle("game_icon_drawpanel")
    icons.sprite(f"DrawTenCard_Btm_{rarity}", svg((0, 0, WIDTH, HEIGHT), ramp(box(0, 0, WIDTH, HEIGHT, 10),
                                                                               mix(PANEL, colour, 0.35), INK)))
    icons.sprite(f"DrawTenCard_Flame_{rarity}", svg((0, 0, WIDTH, HEIGHT), line(box(3, 3, WIDTH - 6, HEIGHT - 6, 9),
                                                                                colour, 4)
                                                 + fill(box(0, HEIGHT - 44, WIDTH, 44, 0), mix(INK, colour, 0.25), 0.85)))
    stars = "".join(star(WIDTH / 2 + (index - (rarity - 1) / 2) * 26, 18, 11, 5) for index in range(rarity))
    icons.sprite(f"DrawTenCard_Quality_{rarity}", svg((0, 0, WIDTH, 36), fill(stars, colour)))
