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
