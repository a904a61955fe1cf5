"""The dorm's markers: a floor cell, a wall cell, the grids shown while a piece is edited, and the mark over two dolls
that can talk. Room units are 100 to a world unit, y up."""

from packer import builtin

W, H, SIZE = 149, 89, 16
RISE = 133 - H / 2


def corner(x, y):
    return W / 2 * (x - y), H / 2 * (x + y) - H / 2


def path(points, more=""):
    return "M" + "L".join(f"{x:.1f} {-y:.1f}" for x, y in points) + more


def picture(body, left, bottom, right, top):
    width, height = right - left, top - bottom
    return (f'<svg viewBox="{left} {-top} {width} {height}" data-pivot="{-left / width:.4f} {-bottom / height:.4f}" '
            f'data-scale="1">{body}</svg>')


def stroke(points):
    return f'<path d="{path(points)}" fill="none" stroke="#FFFFFF" stroke-width="3" opacity="0.45"/>'


builtin.sprite("Dorm/FloorMark", picture(f'<path d="{path([(-W / 2, 0), (0, -H / 2), (W / 2, 0), (0, H / 2)], "Z")}" '
                                         'fill="#FFFFFF" stroke="#FFFFFF" stroke-width="2"/>', -W / 2, -H / 2, W / 2,
                                         H / 2))
rise, dx, dy = RISE / 2, W / 4, H / 4
builtin.sprite("Dorm/WallMark", picture(f'<path d="{path([(-dx, dy - rise), (dx, -dy - rise), (dx, -dy + rise), (-dx, dy + rise)], "Z")}" '
                                        'fill="#FFFFFF"/>', -dx, -dy - rise, dx, dy + rise))
floor_lines = "".join(stroke([corner(i, 0), corner(i, SIZE)]) + stroke([corner(0, i), corner(SIZE, i)])
                      for i in range(SIZE + 1))
builtin.sprite("Dorm/FloorGrid", picture(floor_lines, -W * 8, -H / 2 - 2, W * 8, H * 15.5 + 2))
up = lambda point, height: (point[0], point[1] + height)
wall_lines = "".join(stroke([up(corner(0, SIZE), RISE * level), up(corner(SIZE, SIZE), RISE * level),
                             up(corner(SIZE, 0), RISE * level)]) for level in range(4))
wall_lines += "".join(stroke([corner(i, SIZE), up(corner(i, SIZE), RISE * 3)]) +
                      stroke([corner(SIZE, i), up(corner(SIZE, i), RISE * 3)]) for i in range(SIZE + 1))
builtin.sprite("Dorm/WallGrid", picture(wall_lines, -W * 8 - 2, H * 7.5 - 2, W * 8 + 2, H * 15.5 + RISE * 3 + 2))
builtin.sprite("Dorm/Talk", '<svg viewBox="-40 -40 80 80"><path d="M-30-26H30V12H-4L-18 28V12H-30Z" fill="#FFC000" '
               'stroke="#0C111B" stroke-width="4" stroke-linejoin="round"/><circle cx="-14" cy="-7" r="4" fill="#0C111B"/>'
               '<circle cx="0" cy="-7" r="4" fill="#0C111B"/><circle cx="14" cy="-7" r="4" fill="#0C111B"/></svg>')
builtin.sprite("Dorm/DefaultLook", '<svg viewBox="-40 -40 80 80"><circle cx="0" cy="-16" r="12" fill="#D8DEE8"/>'
               '<path d="M-22 30C-22 8-12 0 0 0S22 8 22 30Z" fill="#D8DEE8"/>'
               '<path d="M-30 30H30" stroke="#FFC000" stroke-width="4" stroke-linecap="round"/></svg>')
builtin.sprite("Dorm/Story", '<svg viewBox="-40 -40 80 80"><path d="M-30-26H30V12H-4L-18 28V12H-30Z" fill="#FFC000" '
               'stroke="#0C111B" stroke-width="4" stroke-linejoin="round"/><path d="M-16-16H-2V4H-16ZM2-16H16V4H2Z" '
               'fill="#FFFFFF" stroke="#0C111B" stroke-width="3" stroke-linejoin="round"/></svg>')
