"""The pen box: colours, cel-shaded shapes and transforms. Everything returns an SVG fragment."""
import math
import zlib

INK, PANEL, RAISED, LINE, WHITE, MUTED = "#0C111B", "#172132", "#22304A", "#3A4C6B", "#EEF2F8", "#93A1B8"
GOLD, BLUE, GREEN, RED, PURPLE, ORANGE = "#FFC000", "#54B1FF", "#5BD69B", "#FF5A52", "#B57BFF", "#FF9440"
STEEL, IRON = "#8794AB", "#39425A"


def mix(first, second, share):
    pairs = ((int(first[at:at + 2], 16), int(second[at:at + 2], 16)) for at in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02X}" for a, b in pairs)


def dark(colour, share=0.3):
    """Shadows lean to violet, which keeps them from looking dirty."""
    return mix(colour, "#191536", share)


def light(colour, share=0.3):
    return mix(colour, "#FFFFFF", share)


def _id(*what):
    """Named by content, so fragments can be joined freely and the pack cache stays warm."""
    return f"i{zlib.crc32(repr(what).encode()):x}"


def svg(box, body, scale=None):
    density = f' data-scale="{scale}"' if scale else ""
    return f'<svg viewBox="{" ".join(map(str, box))}"{density}>{body}</svg>'


def place(body, x=0, y=0, scale=1, turn=0):
    """`scale` may be a pair; `turn` is clockwise."""
    across, down = scale if isinstance(scale, tuple) else (scale, scale)
    return f'<g transform="translate({x:.1f} {y:.1f}) rotate({turn:.1f}) scale({across:.3f} {down:.3f})">{body}</g>'


def flip(body):
    return place(body, scale=(-1, 1))


def both(body):
    return flip(body) + body


def around(body, count, start=0):
    return "".join(place(body, turn=start + 360 * step / count) for step in range(count))


def fade(body, opacity):
    return f'<g opacity="{opacity}">{body}</g>'


def clip(outline, body):
    name = _id(outline)
    return f'<clipPath id="{name}"><path d="{outline}"/></clipPath><g clip-path="url(#{name})">{body}</g>'


def fill(outline, colour, opacity=1):
    return f'<path d="{outline}" fill="{colour}" fill-opacity="{opacity}" fill-rule="evenodd"/>'


def line(outline, colour, width=2, opacity=1):
    return (f'<path d="{outline}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-opacity="{opacity}" '
            'stroke-linecap="round" stroke-linejoin="round"/>')


def cord(outline, colour, width):
    return line(outline, dark(colour, 0.75), width + 3) + line(outline, colour, width)


def _stops(stops):
    return "".join(f'<stop offset="{at}" stop-color="{colour}" stop-opacity="{opacity}"/>' for at, colour,
                   opacity in stops)


def ramp(outline, *colours, across=False):
    """A fill that runs through the colours from top to bottom. A colour may be a (colour, opacity) pair."""
    stops = [(index / (len(colours) - 1), *(each if isinstance(each, tuple) else (each, 1)))
             for index, each in enumerate(colours)]
    name = _id(stops, across)
    return (f'<linearGradient id="{name}" x2="{int(across)}" y2="{int(not across)}">{_stops(stops)}</linearGradient>'
            + fill(outline, f"url(#{name})"))


def glow(x, y, radius, colour, opacity=0.8, height=None):
    name = _id(colour, opacity)
    stops = _stops([(0, colour, opacity), (0.45, colour, opacity * 0.45), (1, colour, 0)])
    return f'<radialGradient id="{name}">{stops}</radialGradient>' + fill(oval(x, y, radius, height), f"url(#{name})")


def cel(outline, colour, depth=7, inside="", edge=2.4, shade=None):
    """An inked shape lit from the upper left. `inside` is drawn on it, clipped."""
    lit = place(fill(outline, colour), -depth, -depth * 0.5)
    return (fill(outline, shade or dark(colour, 0.27)) + clip(outline, lit + inside)
            + line(outline, dark(colour, 0.78), edge))


def metal(outline, colour, depth=5, inside="", edge=2.4):
    """A cel with a bright bevel."""
    return cel(outline, colour, depth, place(line(outline, light(colour, 0.45), 2.2), 2, 2.6) + inside, edge,
               dark(colour, 0.38))


def lamp(x, y, radius, colour):
    return (fill(oval(x, y, radius + 2), INK) + glow(x, y, radius * 3, colour, 0.6) + fill(oval(x, y, radius), colour)
            + fill(oval(x - radius * 0.15, y - radius * 0.15, radius * 0.5), light(colour, 0.85)))


def oval(x, y, radius, height=None):
    height = height or radius
    return f"M{x - radius:.1f} {y:.1f}a{radius} {height} 0 1 0 {2 * radius} 0a{radius} {height} 0 1 0 {-2 * radius} 0Z"


def box(x, y, width, height, corner=0):
    if not corner:
        return f"M{x} {y}h{width}v{height}h{-width}Z"
    wide, tall, c = width - 2 * corner, height - 2 * corner, corner
    return f"M{x + c} {y}h{wide}q{c} 0 {c} {c}v{tall}q0 {c} {-c} {c}h{-wide}q{-c} 0 {-c} {-c}v{-tall}q0 {-c} {c} {-c}Z"


def notched(x, y, width, height, corner):
    """A box with its upper left and lower right corners cut off, as the client's panels are."""
    return (f"M{x + corner} {y}H{x + width}V{y + height - corner}L{x + width - corner} {y + height}H{x}V{y + corner}Z")


def polygon(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z"


def star(x, y, outer, inner, points=5):
    angles = (math.pi * step / points for step in range(points * 2))
    return polygon((x + math.sin(angle) * radius, y - math.cos(angle) * radius)
                   for angle, radius in zip(angles, (outer, inner) * points))


def cog(x, y, outer, inner, teeth=8):
    corners = [(2 * math.pi * (tooth + part) / teeth, radius) for tooth in range(teeth)
               for part, radius in ((-0.3, inner), (-0.17, outer), (0.17, outer), (0.3, inner))]
    return polygon((x + math.sin(angle) * radius, y - math.cos(angle) * radius) for angle, radius in corners)


def _through(points):
    padded = [points[0], *points, points[-1]]
    return "".join(f"C{b[0] + (c[0] - a[0]) / 6:.1f} {b[1] + (c[1] - a[1]) / 6:.1f} {c[0] - (d[0] - b[0]) / 6:.1f} "
                   f"{c[1] - (d[1] - b[1]) / 6:.1f} {c[0]:.1f} {c[1]:.1f}"
                   for a, b, c, d in zip(padded, padded[1:], padded[2:], padded[3:]))


def curve(*points):
    return f"M{points[0][0]:.1f} {points[0][1]:.1f}" + _through([point[:2] for point in points])


def taper(*spine):
    """The outline of a limb or a lock of hair along (x, y, half-width) points."""
    left, right = [], []
    for index, (x, y, width) in enumerate(spine):
        before, after = spine[max(index - 1, 0)], spine[min(index + 1, len(spine) - 1)]
        angle = math.atan2(after[1] - before[1], after[0] - before[0])
        dx, dy = math.sin(angle) * width, -math.cos(angle) * width
        left.append((x + dx, y + dy))
        right.insert(0, (x - dx, y - dy))
    return curve(*left) + f"L{right[0][0]:.1f} {right[0][1]:.1f}" + _through(right) + "Z"


def dots(points, radius, colour):
    return fill("".join(oval(x, y, radius) for x, y in points), colour)


def framed(body, area, size, scale=1.5):
    """The part `area` of a drawing, as a picture `size` wide."""
    x, y, width, height = area
    return svg((0, 0, size, round(size * height / width)), place(place(body, -x, -y), scale=size / width), scale)


def token(body, colour, radius):
    disc = oval(0, 0, radius)
    return (clip(disc, ramp(disc, mix(colour, RAISED, 0.55), PANEL) + body)
            + line(oval(0, 0, radius * 0.975), light(colour, 0.2), radius * 0.05))
