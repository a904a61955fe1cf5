"""The roguelike run's bundle: the loading row's cubes and buildings, and the map's tiles."""
from content.art.draw import svg
from packer import bundle

ART = bundle("rogue_res_1")
INK, EDGE = "#0C111B", "#3A4C6B"
# Each cube of the loading row has the colour of what its step lays down.
HUES = ("#54B1FF", "#FFC000", "#FF5A52", "#5BD69B", "#B58CFF")


def block(top, left, right, width=120, depth=60, height=44):
    """An isometric block standing on the middle of its base line."""
    half = width / 2
    return (f'<path d="M0 {-depth / 2}L{half} 0L0 {depth / 2}L{-half} 0Z" fill="{top}" stroke="{INK}" stroke-width="2" '
            f'stroke-linejoin="round"/>'
            f'<path d="M{-half} 0L0 {depth / 2}L0 {depth / 2 + height}L{-half} {height}Z" fill="{left}" stroke="{INK}" '
            f'stroke-width="2" stroke-linejoin="round"/>'
            f'<path d="M{half} 0L0 {depth / 2}L0 {depth / 2 + height}L{half} {height}Z" fill="{right}" stroke="{INK}" '
            f'stroke-width="2" stroke-linejoin="round"/>')


def shade(colour, amount):
    red, green, blue = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#" + "".join(f"{max(0, min(255, round(part * amount))):02X}" for part in (red, green, blue))


def cube(colour):
    return svg((-64, -36, 128, 112), block(colour, shade(colour, 0.7), shade(colour, 0.5)))


ART.sprite("Loading_Cube_Base", svg((-64, -36, 128, 112), block("#22304A", "#172132", "#101826")))
ART.sprite("Loading_Cube_Gray", cube("#93A1B8"))
# The buildings that rise on the cubes: a mast, the base, the nest, a depot and the tracks.
BUILDINGS = (
    '<path d="M-4 0V-70M-26 -58L0 -74L26 -58" stroke="{c}" stroke-width="6" fill="none" stroke-linecap="round"/>',
    '<path d="M-34 0V-34L0 -56L34 -34V0Z" fill="{c}" stroke="#0C111B" stroke-width="3"/>',
    '<path d="M-30 0Q-30 -60 0 -64Q30 -60 30 0Z" fill="{c}" stroke="#0C111B" stroke-width="3"/>'
    '<circle cx="0" cy="-30" r="9" fill="#0C111B"/>',
    '<path d="M-36 0V-30H36V0ZM-28 -30V-44H8V-30" fill="{c}" stroke="#0C111B" stroke-width="3"/>',
    '<path d="M-40 -6H40M-40 -22H40M-28 0V-28M0 0V-28M28 0V-28" stroke="{c}" stroke-width="5" fill="none"/>',
)
for number, (hue, building) in enumerate(zip(HUES, BUILDINGS), 1):
    ART.sprite(f"Loading_Cube_{number}", cube(hue))
    ART.sprite(f"Loading_Build_{number}", svg((-48, -80, 96, 84), building.format(c=hue)))

# Map tiles: 0 and 1 the boss's nest before and after it is taken, 2 to 11 open ground, 12 to 14 resource yards.
GROUND = ("#4B5E7E", "#53668A", "#46597A", "#506383", "#4A6078", "#566A8C", "#485B7C", "#4E6486", "#52627E", "#4C5F81")
TILES = ["#7A2E3A", "#A8484F", *GROUND, "#8A6A38", "#927440", "#866634"]
for number, colour in enumerate(TILES):
    ART.sprite(f"Cube_{number}", svg((-130, -70, 260, 168), block(colour, shade(colour, 0.7), shade(colour, 0.5),
                                                                   width=256, depth=136, height=28)))

# The rails of the run: 0 those of a bridge; 1 to 4 a room's towards down, left, up and right; 5 and 6 the end
# pieces of a station.
ART.sprite("Railroad_0", svg((0, 0, 100, 80), '<path d="M12 16L80 58M24 10L90 50" stroke="#DDE3EE" stroke-width="3" '
                                              'stroke-linecap="round"/>'))
RAILS = {
    1: (
        '<path d="M-45.9 37.1L-56.5 17.3" stroke="#5E4431" stroke-width="5"/>'
        '<path d="M-29.9 28.6L-40.5 8.8" stroke="#5E4431" stroke-width="5"/>'
        '<path d="M-13.9 20.1L-24.5 0.3" stroke="#5E4431" stroke-width="5"/>'
        '<path d="M-3.3 -6.2L-67.3 27.8" stroke="#DDE3EE" stroke-width="3" stroke-linecap="round"/>'
        '<path d="M3.3 6.2L-60.7 40.2" stroke="#DDE3EE" stroke-width="3" stroke-linecap="round"/>'),
    2: (
        '<path d="M-56.5 -17.3L-45.9 -37.1" stroke="#5E4431" stroke-width="5"/>'
        '<path d="M-40.5 -8.8L-29.9 -28.6" stroke="#5E4431" stroke-width="5"/>'
        '<path d="M-24.5 -0.3L-13.9 -20.1" stroke="#5E4431" stroke-width="5"/>'
        '<path d="M3.3 -6.2L-60.7 -40.2" stroke="#DDE3EE" stroke-width="3" stroke-linecap="round"/>'
        '<path d="M-3.3 6.2L-67.3 -27.8" stroke="#DDE3EE" stroke-width="3" stroke-linecap="round"/>'),
    3: (
        '<path d="M45.9 -37.1L56.5 -17.3" stroke="#5E4431" stroke-width="5"/>'
        '<path d="M29.9 -28.6L40.5 -8.8" stroke="#5E4431" stroke-width="5"/>'
        '<path d="M13.9 -20.1L24.5 -0.3" stroke="#5E4431" stroke-width="5"/>'
        '<path d="M3.3 6.2L67.3 -27.8" stroke="#DDE3EE" stroke-width="3" stroke-linecap="round"/>'
        '<path d="M-3.3 -6.2L60.7 -40.2" stroke="#DDE3EE" stroke-width="3" stroke-linecap="round"/>'),
    4: (
        '<path d="M56.5 17.3L45.9 37.1" stroke="#5E4431" stroke-width="5"/>'
        '<path d="M40.5 8.8L29.9 28.6" stroke="#5E4431" stroke-width="5"/>'
        '<path d="M24.5 0.3L13.9 20.1" stroke="#5E4431" stroke-width="5"/>'
        '<path d="M-3.3 6.2L60.7 40.2" stroke="#DDE3EE" stroke-width="3" stroke-linecap="round"/>'
        '<path d="M3.3 -6.2L67.3 27.8" stroke="#DDE3EE" stroke-width="3" stroke-linecap="round"/>'),
    5: (
        '<path d="M1.3 -15.2L-11.9 9.5" stroke="#C8372F" stroke-width="7" stroke-linecap="round"/>'
        '<circle cx="-5.3" cy="-2.8" r="4" fill="#FFC000"/>'),
    6: (
        '<path d="M-1.3 15.2L11.9 -9.5" stroke="#C8372F" stroke-width="7" stroke-linecap="round"/>'
        '<circle cx="5.3" cy="2.8" r="4" fill="#FFC000"/>'),
}
for number, paths in RAILS.items():
    ART.sprite(f"Railroad_{number}", svg((-130, -70, 260, 168), paths))

# The run's inline icons, for "[part]" and the rest in event texts: one 64 unit cell each on a square sheet, and the
# table that places them (a header, then name, tag, frames, x, y and side in the sheet's texture coordinates).
RESOURCE_ICONS = {
    "part": '<circle cx="32" cy="32" r="16" fill="none" stroke="#FF9F43" stroke-width="9"/>'
            '<path d="M32 6V16M32 48V58M6 32H16M48 32H58M13 13L20 20M44 44L51 51M51 13L44 20M13 51L20 44" '
            'stroke="#FF9F43" stroke-width="7"/>',
    "material": '<path d="M8 48L18 24H46L56 48Z" fill="#93A1B8" stroke="#0C111B" stroke-width="3"/>'
                '<path d="M20 24L26 12H38L44 24Z" fill="#C8D2E2" stroke="#0C111B" stroke-width="3"/>',
    "victory": '<path d="M32 6L39 23L57 24L43 36L48 54L32 44L16 54L21 36L7 24L25 23Z" fill="#FFC000" '
               'stroke="#0C111B" stroke-width="3"/>',
    "rail": '<path d="M18 6L10 58M46 6L54 58" stroke="#54B1FF" stroke-width="6"/>'
            '<path d="M12 16H52M11 30H53M10 44H54" stroke="#C8D2E2" stroke-width="5"/>',
    "command": '<path d="M36 4L12 36H30L26 60L52 26H34Z" fill="#B58CFF" stroke="#0C111B" stroke-width="3"/>',
}
COLUMNS = ROWS = 4  # Square, so that one side serves both ways.
CELLS = [(name, index % COLUMNS, index // COLUMNS) for index, name in enumerate(RESOURCE_ICONS)]
ART.sprite("Rogue_EmojiAtlas", svg((0, 0, 64 * COLUMNS, 64 * ROWS), "".join(
    f'<g transform="translate({64 * column} {64 * row})">{RESOURCE_ICONS[name]}</g>' for name, column, row in CELLS)))
ART.text("Rogue_Emoji", "Name\tKey\tFrames\tX\tY\tSize\n" + "".join(
    f"{name}\t[{name}]\t1\t{column / COLUMNS}\t{1 - (row + 1) / ROWS}\t{1 / COLUMNS}\n" for name, column, row in CELLS))
