"""The dorm: the room's shell, one bundle of art for each piece of furniture, and the avatars' skeletons.

Room art is drawn in room units of 100 to the cell grid's unit, y up, around the origin cell of each piece."""
from content.art.body import Figure
from content.art.draw import GOLD, INK, LINE, PANEL, RAISED, WHITE, cel, dark, light, line, oval, place, taper
from content.art.small_figure import HIP, NECK, SmallFigure
from content.data.roster import DOLLS_BY_ID
from packer import Rig, bundle

W, H = 149, 89  # a floor cell's diamond
RISE = 133 - H / 2  # one level of wall
SIZE = 16


def cell_point(x, y):
    """The centre of a piece's cell (x, y), relative to its origin cell."""
    return W / 2 * (x - y), H / 2 * (x + y)


def poly(points, colour, edge=INK, width=3, opacity=1):
    path = " ".join(f"{x:.1f},{-y:.1f}" for x, y in points)
    return (f'<polygon points="{path}" fill="{colour}" stroke="{edge}" stroke-width="{width}" '
            f'stroke-linejoin="round" opacity="{opacity}"/>')


def corner(x, y):
    """The bottom corner of the footprint cell (x, y), the corner nearest the viewer."""
    cx, cy = cell_point(x, y)
    return cx, cy - H / 2


def box(x0, y0, sx, sy, low, high, colour):
    """An upright box over the cells from (x0, y0), `sx` by `sy`, between two heights."""
    a, b = corner(x0, y0), corner(x0 + sx, y0)
    c, d = corner(x0 + sx, y0 + sy), corner(x0, y0 + sy)
    up = lambda p, h: (p[0], p[1] + h)
    top = poly([up(a, high), up(b, high), up(c, high), up(d, high)], light(colour, 0.2))
    right = poly([up(a, low), up(b, low), up(b, high), up(a, high)], colour)
    left = poly([up(d, low), up(a, low), up(a, high), up(d, high)], dark(colour, 0.25))
    return left + right + top


def sprite(body, left, bottom, right, top, scale=1.5):
    """A picture of the room box [left, right] x [bottom, top], pivoted on the origin."""
    width, height = right - left, top - bottom
    pivot = f"{-left / width:.4f} {-bottom / height:.4f}"
    return (f'<svg viewBox="{left} {-top} {width} {height}" data-pivot="{pivot}" data-scale="{scale}">'
            f'{body}</svg>')


# The shell of the room: the floor, both walls and what lies beyond them.
def _floor(grid=False, tiles=("#6E5A48", "#76604C"), edge="#5A4A3C"):
    corners = [(-W * 8, H * 7.5), (0, -H / 2), (W * 8, H * 7.5), (0, H * 15.5)]
    if grid:
        lines = ""
        for i in range(SIZE + 1):
            a, b = corner(i, 0), corner(i, SIZE)
            c, d = corner(0, i), corner(SIZE, i)
            lines += poly([a, b], "none", "#FFFFFF", 2, 0.35) + poly([c, d], "none", "#FFFFFF", 2, 0.35)
        body = lines
    else:
        drawn = ""
        for x in range(SIZE):
            for y in range(SIZE):
                shade = tiles[(x + y + 1) % 2]
                a = corner(x, y)
                drawn += poly([a, corner(x + 1, y), corner(x + 1, y + 1), corner(x, y + 1)], shade, edge, 1.5)
        body = poly(corners, tiles[0]) + drawn
    return sprite(body, -W * 8, -H / 2, W * 8, H * 15.5, 1)


def _wall(grid=False, paper=("#8FA3B8", "#7A8EA6", "#6C7F96", "#5E7189")):
    left_low, top_low, right_low = corner(0, SIZE), corner(SIZE, SIZE), corner(SIZE, 0)
    rise = RISE * 3
    up = lambda p, h=rise: (p[0], p[1] + h)
    if grid:
        body = ""
        for level in range(4):
            body += poly([up(left_low, RISE * level), up(top_low, RISE * level), up(right_low, RISE * level)], "none",
                         "#FFFFFF", 2, 0.35)
        for i in range(SIZE + 1):
            body += poly([corner(i, SIZE), up(corner(i, SIZE))], "none", "#FFFFFF", 2, 0.35)
            body += poly([corner(SIZE, i), up(corner(SIZE, i))], "none", "#FFFFFF", 2, 0.35)
    else:
        body = (poly([left_low, top_low, up(top_low), up(left_low)], paper[0])
                + poly([top_low, right_low, up(right_low), up(top_low)], paper[1])
                + poly([up(left_low, rise * 0.28), up(top_low, rise * 0.28), top_low, left_low], paper[2])
                + poly([up(top_low, rise * 0.28), up(right_low, rise * 0.28), right_low, top_low], paper[3])
                + poly([up(left_low), up(top_low), up(top_low, rise + 16), up(left_low, rise + 16)], "#E3E8EF")
                + poly([up(top_low), up(right_low), up(right_low, rise + 16), up(top_low, rise + 16)], "#CBD3DE"))
        # A window on each wall.
        for x, facing in ((5, -1), (10, 1)):
            a = corner(x, SIZE) if facing < 0 else corner(SIZE, x)
            b = corner(x + 2, SIZE) if facing < 0 else corner(SIZE, x + 2)
            body += poly([up(a, 110), up(b, 110), up(b, 230), up(a, 230)], "#9FD3F2", "#E3E8EF", 8)
    return sprite(body, -W * 8, H * 7.5 - 1, W * 8, H * 15.5 + RISE * 3 + 20, 1)


def _backdrop(sky=PANEL):
    stars = "".join(f'<circle cx="{x}" cy="{-y}" r="3" fill="#FFFFFF" opacity="0.5"/>'
                    for x, y in ((-1500, 1500), (-1100, 1750), (1200, 1650), (1600, 1400), (-300, 1850), (800, 1900),
                                 (-2600, 1300), (2500, 1700), (-3200, 1900), (3100, 1200)))
    # The sky fades into the ground, with no seam behind the room.
    body = (f'<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{sky}"/>'
            f'<stop offset="0.3" stop-color="{sky}"/><stop offset="0.85" stop-color="{INK}"/></linearGradient></defs>'
            f'<rect x="-3600" y="-2400" width="7200" height="3000" fill="url(#sky)"/>' + stars)
    return f'<svg viewBox="-3600 -2400 7200 3000" data-scale="0.2">{body}</svg>'


shell = bundle("room_res")
shell.sprite("Floor_Default", _floor())
shell.sprite("Wall_Default", _wall())
shell.sprite("BG_Default", _backdrop())


# Furniture. Each piece is drawn in two layers around its origin cell: what stands behind an avatar that uses it,
# and what stands in front of her. Footprints: X runs up to the right, Y up to the left.
class Piece:
    def __init__(self, item, size, cells, back, front="", anims=("look_in", "look", "look_out"), wall=False, rig=None):
        self.item, self.size, self.cells, self.wall = item, size, cells, wall
        self.back, self.front, self.anims, self.rig = back, front, anims, rig

    def extent(self):
        sx, sy, _ = self.size
        left, right = -W / 2 * max(sy, 1) - 4, W / 2 * sx + 4
        return left, -H / 2 - 4, right, H / 2 * (sx + sy) + 260

    def row(self):
        sx, sy, sz = self.size
        left, bottom, right, top = self.extent()
        entries = sum(1 for cell in self.cells if cell.get("Entry"))
        res = [dict(ResId=f"{self.item}_back", ResType=0, PosX=0, PosY=0, ResOrder=2, ResLayer=0)]
        fore = [dict(ResId=f"{self.item}_front", ResType=0, PosX=0, PosY=0, ResOrder=1, ResLayer=1)] if self.front else []
        if self.rig:
            fore.append(dict(ResId=f"{self.item}_motion", ResType=1, PosX=self.rig[1][0], PosY=self.rig[1][1], ResOrder=0,
                             ResLayer=1))
        outline_x = [left / 100, 0, right / 100, right / 100, 0, left / 100]
        outline_y = [(H / 2 * max(sy, 1) - H / 2) / 100, -H / 2 / 100, (H / 2 * sx - H / 2) / 100, 1.6, 2.2, 1.6]
        return dict(FurID=self.item, Type=1 if self.wall else 0, SizeX=sx, SizeY=sy, SizeZ=sz, MaxEntry=entries,
                    CellInfo=self.cells, ForeRes=fore, BackRes=res, ColliderPointsX=outline_x,
                    ColliderPointsY=outline_y, EntryAnim=self.anims[0], ActionAnim=self.anims[1],
                    ExitAnim=self.anims[2])

    def add_art(self):
        pieces = bundle(self.item)
        box_ = self.extent()
        pieces.sprite(f"{self.item}_back", sprite(self.back, *box_))
        if self.front:
            pieces.sprite(f"{self.item}_front", sprite(self.front, *box_))
        if self.rig:
            pieces.skeleton(f"{self.item}_motion", self.rig[0]())


def cells(blocked=(), entry=(), walls=()):
    return ([dict(X=x, Y=y, Z=0, Blocked=True) for x, y in blocked] + [dict(X=x, Y=y, Z=0, Entry=True) for x, y in entry]
            + [dict(X=x, Y=y, Z=z, Blocked=True) for x, y, z in walls])


WOOD, OAK, LINEN, RED, GREEN, BRASS = "#8A6648", "#B48A5E", "#EEF2F8", "#C0504A", "#5BA36B", "#C9A227"


def _bed():
    frame = box(0, 1, 2, 1, 0, 26, WOOD) + box(0, 1, 2, 1, 26, 40, LINEN) + box(0, 1.7, 2, 0.3, 26, 90, OAK)
    pillow = box(0.2, 1.65, 0.8, 0.3, 40, 52, "#DDE3EE")
    return frame + pillow, box(0, 0.95, 2, 0.25, 0, 34, WOOD)


def _desk():
    top = box(0, 1, 2, 1, 58, 68, OAK) + box(0.05, 1.05, 0.2, 0.9, 0, 58, WOOD) + box(1.75, 1.05, 0.2, 0.9, 0, 58, WOOD)
    lamp = box(1.4, 1.4, 0.3, 0.3, 68, 96, BRASS)
    books = box(0.3, 1.5, 0.5, 0.3, 68, 84, RED)
    return top + lamp + books


def _stool():
    return box(0.25, 0.25, 0.5, 0.5, 0, 36, WOOD) + box(0.15, 0.15, 0.7, 0.7, 36, 44, RED)


def _shelf():
    body = box(0, 1, 2, 1, 0, 190, WOOD)
    for level, colour in ((40, RED), (90, "#54B1FF"), (140, GREEN)):
        body += box(0.1, 0.98, 1.8, 0.1, level, level + 34, colour)
    return body


def _sofa():
    seat = box(0, 1, 2, 1, 0, 34, "#4F7DB8") + box(0, 1.6, 2, 0.4, 34, 80, "#40689C")
    arms = box(-0.05, 1, 0.25, 1, 0, 54, "#40689C") + box(1.8, 1, 0.25, 1, 0, 54, "#40689C")
    return seat + arms, box(0, 0.9, 2, 0.2, 0, 26, "#3A5E8F")


def _plant():
    pot = box(0.25, 0.25, 0.5, 0.5, 0, 34, "#B0653E")
    leaves = "".join(f'<ellipse cx="{x}" cy="{-y}" rx="26" ry="14" fill="{GREEN}" stroke="{INK}" stroke-width="3" '
                     f'transform="rotate({r} {x} {-y})"/>' for x, y, r in ((-14, 70, -30), (16, 80, 30), (0, 104, 0),
                                                                             (-22, 96, -50), (22, 100, 50)))
    return pot + leaves


def _lamp():
    # A wall piece: drawn from the middle of its lowest wall cell, two levels high.
    arm = poly([(-6, 20), (6, 24), (6, 110), (-6, 106)], BRASS)
    shade = poly([(-30, 90), (30, 110), (20, 150), (-20, 136)], "#F2E3A0")
    glow_ = '<circle cx="0" cy="-80" r="60" fill="#FFE27A" opacity="0.18"/>'
    return glow_ + arm + shade


def _notes():
    """Notes that rise from the horn while the record turns; the mirrored piece plays them the other way."""
    rig = Rig(scale=1.5)
    rig.bone("note").bone("note1")
    note = place(f'<ellipse cx="-6" cy="0" rx="8" ry="6" fill="{GOLD}" stroke="{INK}" stroke-width="2"/>'
                 f'<path d="M2 0V-26L14 -20" fill="none" stroke="{INK}" stroke-width="3"/>', 0, 0, 2.2)
    rig.slot("note", "note", note).slot("note1", "note1", place(note, 0, 0, 0.8))
    for side, facing in (("L", -1), ("R", 1)):
        rig.animation(f"idle_{side}", 2.4).key("note", x=[0, 10 * facing, 24 * facing], y=[0, 40, 80]).key(
            "note", alpha=[1, 1, 0]).key("note1", x={0: 0, 1.2: 0, 2.4: 18 * facing}, y={0: 0, 1.2: 0, 2.4: 60}).key(
            "note1", alpha={0: 0, 1.2: 1, 2.4: 0})
    return rig


def _gramophone():
    base = box(0.2, 0.2, 0.6, 0.6, 0, 40, WOOD)
    horn = poly([(0, 60), (50, 120), (20, 140), (-6, 66)], BRASS)
    return base + horn


FURNITURE = [
    Piece("IR0001", (2, 2, 0), cells(blocked=[(0, 1), (1, 1)], entry=[(0, 0)]), *_bed(), anims=("sit_in", "sit", "sit_out")),
    Piece("IR0002", (2, 2, 0), cells(blocked=[(0, 1), (1, 1)], entry=[(1, 0)]), _desk()),
    Piece("IR0003", (1, 1, 0), cells(entry=[(0, 0)]), _stool(), anims=("perch_in", "perch", "perch_out")),
    Piece("IR0004", (2, 2, 0), cells(blocked=[(0, 1), (1, 1)], entry=[(0, 0)]), _shelf()),
    Piece("IR0005", (2, 2, 0), cells(blocked=[(0, 1), (1, 1)], entry=[(0, 0), (1, 0)]), *_sofa(),
          anims=("sit_in", "sit", "sit_out")),
    Piece("IR0006", (1, 1, 0), cells(blocked=[(0, 0)]), _plant()),
    Piece("IR0007", (1, 0, 2), [dict(X=0, Y=0, Z=1, Blocked=True), dict(X=0, Y=0, Z=2, Blocked=True)], _lamp(),
          wall=True),
    Piece("IR0008", (1, 1, 0), cells(blocked=[(0, 0)]), _gramophone(), rig=(_notes, (0.3, 1.3))),
]
for piece in FURNITURE:
    piece.add_art()


# Avatars: four skeletons over one set of bones, drawn back to front: hair and legs, the body, the head, the arms.
# Every motion has a left and a right form; the drawing faces right.
ROOM_DOLLS = ("1001", "1007", "1010", "1015", "1017", "1020", "1021", "2001", "2002")
SHOULDER = (-16, -106)


def _layers(figure):
    small = SmallFigure(figure)
    return [
        [("hair", "head", NECK, small.hair()), ("leg", "legs", (9, HIP[1]), small.leg(9)),
         ("leg1", "legs1", (-8, HIP[1]), small.leg(-8))],
        [("coat", "body", HIP, small.body())],
        [("face", "head", NECK, small.head())],
        [("arm", "arm", SHOULDER, small.arm(-16)), ("arm1", "arm1", (16, -106), small.arm(16))],
    ]


def _motions(rig, facing):
    side = "L" if facing < 0 else "R"
    flip = dict(scale_x=facing)

    def motion(name, seconds):
        return rig.animation(name + side, seconds).key("flip", **flip)

    motion("hold", 1.6).key("body", y=[0, 2, 0]).key("head", rotation=[0, 3, 0])
    motion("march", 0.6).key("body", y=[0, 4, 0, 4, 0]).key("legs", rotation=[22, -22, 22]).key(
        "legs1", rotation=[-22, 22, -22]).key("arm", rotation=[-18, 18, -18]).key("arm1", rotation=[18, -18, 18])
    motion("hang", 1.2).key("body", y=24, rotation=[-6, 6, -6]).key("legs", rotation=[10, -4, 10]).key(
        "legs1", rotation=[-4, 10, -4]).key("arm", rotation=-150).key("arm1", rotation=150)
    motion("down", 0.45).key("body", y=[24, -8, 0]).key("head", rotation=[0, -6, 0])
    motion("touch", 0.9).key("body", y=[0, 16, 0]).key("arm", rotation=[0, -120, 0]).key("head", rotation=[0, 8, 0])
    motion("action", 1.0).key("arm", rotation=[0, -40, 0])
    motion("talk", 1.6).key("head", rotation=[0, 6, -4, 6, 0]).key("arm", rotation=[0, -50, -30, -50, 0])
    # A seat stands one cell behind the place she uses it from: up the room, ahead of her.
    for name, (ahead, y) in (("sit", (96, 36)), ("perch", (0, -22))):
        x = ahead * facing
        motion(f"{name}_in", 0.4).key("flip", x=[0, x], y=[0, y]).key("legs", rotation=[0, 70]).key(
            "legs1", rotation=[0, 70])
        motion(name, 2.0).key("flip", x=x, y=y).key("legs", rotation=70).key("legs1", rotation=70).key(
            "head", rotation=[0, 5, 0])
        motion(f"{name}_out", 0.4).key("flip", x=[x, 0], y=[y, 0]).key("legs", rotation=[70, 0]).key(
            "legs1", rotation=[70, 0])
    motion("look_in", 0.4).key("arm", rotation=[0, -60])
    motion("look", 1.6).key("arm", rotation=[-60, -80, -60]).key("head", rotation=[0, -6, 0])
    motion("look_out", 0.4).key("arm", rotation=[-60, 0])


def _bones():
    rig = Rig(scale=1.2)
    rig.bone("flip").bone("body", "flip", HIP).bone("head", "body", NECK)
    rig.bone("legs", "flip", (9, HIP[1])).bone("legs1", "flip", (-8, HIP[1]))
    rig.bone("arm", "body", SHOULDER).bone("arm1", "body", (16, -106))
    return rig


def avatar_rig(figure, layer):
    rig = _bones()
    for slot, bone, at, picture in _layers(figure)[layer]:
        rig.slot(slot, bone, picture)
    for facing in (-1, 1):
        _motions(rig, facing)
    return rig


def _figure(key):
    doll = DOLLS_BY_ID[f"DOL{key}"]
    arms = doll.arms[0]
    return Figure(doll, arms, arms.skins[0])


for key in ROOM_DOLLS:
    avatars = bundle(f"sd_dol{key}")
    for layer in range(4):
        avatars.skeleton(f"SD_DOL{key}_{layer}_SkeletonData", avatar_rig(_figure(key), layer))


# Room skins dress the hair-and-legs layer and the head; the coat and the arms stay the doll's own. A skin is drawn once
# for each variant of the figure, and each doll wears it as a skeleton skin of her own name.
KEEPER_NAVY, KEEPER_RED = "#2E4468", "#C8553D"


def _keeper_leg(x):
    trousers = cel(taper((0, -60, 10), (0, -36, 10), (0, -12, 9)), KEEPER_NAVY, 3,
                   line("M-2-56V-14", light(KEEPER_NAVY, 0.35), 2), 1.4)
    return place(trousers + cel("M-9-12H8Q16-10 15 0H-9Z", KEEPER_RED, 2, line("M-9-9H9", WHITE, 2), 1.4), x)


def _keeper_cap():
    # A knitted watch cap over the crown, its band folded up, with a ball on top.
    crown = cel("M-74-58C-78-130 78-130 74-58Z", KEEPER_NAVY, 8, line("M-40-116V-64M0-126V-64M40-116V-64",
                                                                        light(KEEPER_NAVY, 0.2), 3))
    band = cel("M-80-70Q0-86 80-70V-46Q0-62-80-46Z", KEEPER_RED, 4, line("M-80-58Q0-74 80-58", WHITE, 4))
    return crown + band + cel(oval(0, -128, 16), WHITE, 4)


def _keeper_layers(small):
    return {0: [("hair", "head", small.hair()), ("leg", "legs", _keeper_leg(9)), ("leg1", "legs1", _keeper_leg(-8))],
            2: [("face", "head", small.head() + place(_keeper_cap(), 2, -152, 0.56))]}


ROOM_SKINS = {"IRS001": _keeper_layers}
VARIANT = "A"  # every doll of the sample has the same figure


def room_skin_config():
    return [dict(dollsId=f"DOL{key}", variant=VARIANT, skinType=f"DOL{key}") for key in ROOM_DOLLS]


for skin, dress in ROOM_SKINS.items():
    avatars = bundle(f"sd_{skin.lower()}_{VARIANT.lower()}")
    for layer in (0, 2):
        rig = _bones()
        for key in ROOM_DOLLS:
            for slot, bone, picture in dress(SmallFigure(_figure(key)))[layer]:
                if slot not in rig.slots:
                    rig.slot(slot, bone)
                rig.skin(f"DOL{key}", slot, picture)
        for facing in (-1, 1):
            _motions(rig, facing)
        avatars.skeleton(f"SD_{skin}_{VARIANT}_{layer}_SkeletonData", rig)
