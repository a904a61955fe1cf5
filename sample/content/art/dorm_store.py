"""The dorm store's pictures: each piece's icon and footprint, the wallpapers, floors and backdrops sold, the room
sets' pictures and the room stories' covers, all in the bundle "icon_room"; the sold skins' art in "room_res"."""
from content.art.dorm import (BRASS, FURNITURE, H, INK, RISE, WOOD, W, Piece, _backdrop, _floor, _notes, _wall, box,
                              cell_point, cells, poly)
from content.art.draw import GOLD, PANEL, RAISED
from packer import bundle, ink_box

ICONS = bundle("icon_room")
SHELL = bundle("room_res")


def _radio():
    """A cabinet radio with a speaker grille: the room's music player."""
    cabinet = box(0.1, 0.15, 0.8, 0.7, 0, 70, WOOD) + box(0.1, 0.15, 0.8, 0.7, 70, 78, BRASS)
    grille = "".join(poly([(-18 + 9 * k, 22 + 4 * k), (-14 + 9 * k, 24 + 4 * k), (-14 + 9 * k, 56 + 4 * k),
                           (-18 + 9 * k, 54 + 4 * k)], "#3A2A1E", INK, 1.5) for k in range(4))
    return cabinet + grille


# The music player, which the store also sells.
MUSIC_PLAYER = Piece("MU0001", (1, 1, 0), cells(blocked=[(0, 0)]), _radio(), rig=(_notes, (0.3, 1.1)))
FURNITURE.append(MUSIC_PLAYER)
MUSIC_PLAYER.add_art()
PIECES = {piece.item: piece for piece in FURNITURE}

# Wallpapers, floors and backdrops on sale: id, colours.
WALLPAPERS = {"IPW001": ("#C9B79A", "#B8A586", "#8C6E52", "#7C614A"), "IPW002": ("#3D4C7A", "#33416B", "#26304F", "#1F2843")}
FLOORS = {"IPF001": ("#C8CCD2", "#E6E8EC"), "IPF002": ("#5B7A5A", "#6B8C69")}
BACKDROPS = {"IPB001": "#2F4F7F"}


def _icon(body, box, scale):
    """A picture of the room box at that scale of room units to pixels, centred, for a card."""
    left, bottom, right, top = (side * scale for side in box)
    return (f'<svg viewBox="{left:.1f} {-top:.1f} {right - left:.1f} {top - bottom:.1f}" data-scale="2">'
            f'<g transform="scale({scale})">{body}</g></svg>')


def _footprint(piece):
    """The cells a piece covers, seen from above: blocked cells dark, entry cells light."""
    drawn = ""
    for cell in piece.cells:
        x, y = cell["X"], cell["Y"] + cell.get("Z", 0)
        cx, cy = cell_point(x, y)
        colour = "#F2C94C" if cell.get("Entry") else "#6C7F96"
        drawn += poly([(cx, cy - H / 2), (cx + W / 2, cy), (cx, cy + H / 2), (cx - W / 2, cy)], colour, INK, 4)
    sx, sy, sz = piece.size
    left, right = -W / 2 * max(sy + sz, 1) - 8, W / 2 * max(sx, 1) + 8
    return _icon(drawn, (left, -H / 2 - 8, right, H / 2 * (sx + sy + sz) + 8), 0.28)


def _drawn_box(piece, margin=4):
    """The room box that a piece's drawing paints, so that its icon shows the piece and not the headroom of its
    room sprite, which a tall piece needs and a stool leaves empty."""
    x, y, width, height = ink_box(piece.back + piece.front, f"{__name__} ({piece.item})")
    return x - margin, -(y + height) - margin, x + width + margin, -y + margin


for item, piece in PIECES.items():
    ICONS.sprite(f"Icon_Item_{item}", _icon(piece.back + piece.front, _drawn_box(piece), 0.42))
    ICONS.sprite(f"{item}_g", _footprint(piece))


def _swatch(body):
    return f'<svg viewBox="0 0 120 120" data-scale="1">{body}</svg>'


for item, paper in WALLPAPERS.items():
    SHELL.sprite(item, _wall(paper=paper))
    stripes = "".join(f'<rect x="{12 + 24 * k}" y="10" width="12" height="100" fill="{paper[1]}"/>' for k in range(4))
    ICONS.sprite(f"Icon_Item_{item}", _swatch(f'<rect x="4" y="4" width="112" height="112" rx="10" fill="{paper[0]}" '
                                              f'stroke="{INK}" stroke-width="4"/>{stripes}'))
for item, tiles in FLOORS.items():
    SHELL.sprite(item, _floor(tiles=tiles, edge=INK))
    checks = "".join(f'<rect x="{10 + 25 * (k % 4)}" y="{10 + 25 * (k // 4)}" width="25" height="25" '
                     f'fill="{tiles[k % 2 ^ (k // 4) % 2]}"/>' for k in range(16))
    ICONS.sprite(f"Icon_Item_{item}", _swatch(f'<rect x="4" y="4" width="112" height="112" rx="10" fill="{tiles[0]}" '
                                              f'stroke="{INK}" stroke-width="4"/>{checks}'))
for item, sky in BACKDROPS.items():
    SHELL.sprite(item, _backdrop(sky))
    ICONS.sprite(f"Icon_Item_{item}", _swatch(f'<rect x="4" y="4" width="112" height="112" rx="10" fill="{sky}" '
                                              f'stroke="{INK}" stroke-width="4"/><circle cx="84" cy="34" r="14" '
                                              f'fill="{GOLD}"/><rect x="4" y="80" width="112" height="36" fill="{PANEL}"/>'))


def room_picture(pieces, paper=None, tiles=None, scale=0.12):
    """A whole room with its pieces, drawn from the back to the front."""
    body = _wall(paper=paper) if paper else _wall()
    body = body[body.index(">") + 1:body.rindex("<")]
    floor = _floor(tiles=tiles) if tiles else _floor()
    body = floor[floor.index(">") + 1:floor.rindex("<")] + body
    for item, x, y, direction in sorted(pieces, key=lambda p: -(p[1] + p[2])):
        art = PIECES[item]
        cx, cy = cell_point(x, y)
        flip = " scale(-1 1)" if direction == 1 else ""
        body += f'<g transform="translate({cx:.1f} {-cy:.1f}){flip}">{art.back}{art.front}</g>'
    return _icon(body, (-W * 8, -H / 2, W * 8, H * 15.5 + RISE * 3 + 20), scale)


# Room sets: (id, pieces as (item, x, y, direction), wallpaper, floor).
ROOM_SETS = [
    ("RS001", [("IR0001", 2, 12, -1), ("IR0004", 7, 14, -1), ("IR0003", 5, 6, -1), ("IR0006", 12, 13, -1)],
     "IPW001", "IPF001"),
    ("RS002", [("IR0005", 6, 9, -1), ("IR0003", 10, 6, -1), ("IR0003", 3, 6, -1), ("IR0006", 13, 3, -1),
               ("IR0006", 2, 13, -1)], "IPW002", None),
]
for set_id, pieces, wallpaper, floor in ROOM_SETS:
    paper = WALLPAPERS.get(wallpaper)
    tiles = FLOORS.get(floor)
    ICONS.sprite(f"{set_id}_S", room_picture(pieces, paper, tiles, 0.12))
    ICONS.sprite(f"{set_id}_W", room_picture(pieces, paper, tiles, 0.1))
    ICONS.sprite(f"{set_id}_P", room_picture(pieces, paper, tiles, 0.16))

# The room skin on sale and the room story's cover.
ICONS.sprite("Icon_Item_IRS001", _swatch(f'<rect x="4" y="4" width="112" height="112" rx="10" fill="{RAISED}" '
                                         f'stroke="{INK}" stroke-width="4"/><path d="M60 18 L84 100 H36 Z" fill="{GOLD}"/>'
                                         f'<circle cx="60" cy="30" r="10" fill="#FFF3B0"/>'))
ICONS.sprite("RoomStory_PS001", _swatch(f'<rect x="4" y="4" width="112" height="112" rx="10" fill="{PANEL}" '
                                        f'stroke="{INK}" stroke-width="4"/><rect x="24" y="54" width="72" height="40" '
                                        f'rx="6" fill="#B0653E"/><rect x="44" y="42" width="32" height="14" rx="4" '
                                        f'fill="none" stroke="{GOLD}" stroke-width="6"/>'))
