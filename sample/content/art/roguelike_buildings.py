"""The layered building pictures of the run's map: a ground plate, the building and its top, each a sprite."""
from content.art.draw import svg
from packer import bundle

ART = bundle("rogue_res_1")
INK = "#0C111B"


def plate(colour):
    return (f'<path d="M0 -34L68 0L0 34L-68 0Z" fill="{colour}" stroke="{INK}" stroke-width="3" '
            f'stroke-linejoin="round" opacity="0.9"/>')


# Each picture: a plate colour, the body (drawn standing on y 0) and its top, in the picture's own colours.
PICTURES = {
    "BeasBuild_5_1": ("#3E5A7A", '<path d="M-40 0V-46L0 -70L40 -46V0Z" fill="#7D96B8" stroke="{k}" stroke-width="3"/>'
                      '<path d="M-14 0V-24H14V0Z" fill="#22304A"/>',
                      '<path d="M0 -70V-104" stroke="#DDE3EE" stroke-width="3"/>'
                      '<path d="M0 -104L26 -96L0 -88Z" fill="#FFC000" stroke="{k}" stroke-width="2"/>'),
    "BeasBuild_5_2": ("#5A4A7A", '<path d="M-44 0V-56L0 -84L44 -56V0Z" fill="#A08CC8" stroke="{k}" stroke-width="3"/>'
                      '<path d="M-14 0V-26H14V0Z" fill="#22304A"/>',
                      '<circle cx="0" cy="-100" r="14" fill="#FFC000" stroke="{k}" stroke-width="3"/>'),
    "RoomBuild_1": ("#4A5A3A", '<path d="M-36 0V-34H36V0Z" fill="#8A9A5A" stroke="{k}" stroke-width="3"/>',
                    '<path d="M-40 -34L0 -52L40 -34Z" fill="#B0603A" stroke="{k}" stroke-width="3"/>'),
    "RoomBuild_2": ("#4A4A5A", '<path d="M-20 0V-60H20V0Z" fill="#8A8AA0" stroke="{k}" stroke-width="3"/>',
                    '<path d="M-26 -60H26L0 -80Z" fill="#54B1FF" stroke="{k}" stroke-width="3"/>'),
    "RoomBuild_3": ("#3A4A5A", '<path d="M-38 0V-24Q0 -50 38 -24V0Z" fill="#6E8AA8" stroke="{k}" stroke-width="3"/>',
                    '<path d="M-30 -30L30 -30" stroke="#DDE3EE" stroke-width="4"/>'),
    "RoomBuild_4": ("#5A3A3A", '<path d="M-30 0V-40H30V0Z" fill="#A86A5A" stroke="{k}" stroke-width="3"/>',
                    '<path d="M-10 -40V-62H10V-40" fill="#5E4431" stroke="{k}" stroke-width="3"/>'),
    "RoomBuild_5_1": ("#3A5A4A", '<path d="M-34 0V-30H34V0Z" fill="#5BD69B" stroke="{k}" stroke-width="3"/>',
                      '<circle cx="0" cy="-42" r="10" fill="#DDE3EE" stroke="{k}" stroke-width="3"/>'),
    "RoomBuild_5_2": ("#3A5A4A", '<path d="M-34 0V-42H34V0Z" fill="#4CC08A" stroke="{k}" stroke-width="3"/>',
                      '<circle cx="0" cy="-56" r="12" fill="#DDE3EE" stroke="{k}" stroke-width="3"/>'),
    "RoomBuild_5_3": ("#3A5A4A", '<path d="M-34 0V-54H34V0Z" fill="#3AA878" stroke="{k}" stroke-width="3"/>',
                      '<circle cx="0" cy="-70" r="14" fill="#FFC000" stroke="{k}" stroke-width="3"/>'),
    "RoomBuild_6": ("#5A2E2E", '<path d="M-44 -4L-22 -16L0 -4L22 -16L44 -4" stroke="#C8372F" stroke-width="6" '
                    'fill="none"/>',
                    '<circle cx="-22" cy="-20" r="6" fill="{k}"/><circle cx="22" cy="-20" r="6" fill="{k}"/>'),
    "ResBuild_2_1": ("#6A5A30", '<path d="M-30 0L-20 -30H20L30 0Z" fill="#C8A050" stroke="{k}" stroke-width="3"/>',
                     '<path d="M-14 -30L0 -44L14 -30" fill="#E8C870" stroke="{k}" stroke-width="3"/>'),
    "ResBuild_2_2": ("#5A5A60", '<path d="M-32 0V-22H32V0Z" fill="#9AA0AA" stroke="{k}" stroke-width="3"/>',
                     '<path d="M-20 -22V-40H-4V-22M4 -22V-34H20V-22" fill="#C8CCD4" stroke="{k}" stroke-width="3"/>'),
    "ResBuild_2_4": ("#3A4A6A", '<path d="M-26 0V-36L0 -48L26 -36V0Z" fill="#6A84B8" stroke="{k}" stroke-width="3"/>',
                     '<path d="M0 -48V-66" stroke="#54B1FF" stroke-width="5"/>'),
    "BeasBuild_3_1": ("#4A2A3A", '<path d="M-34 0Q-34 -50 0 -54Q34 -50 34 0Z" fill="#8E5A8C" stroke="{k}" '
                      'stroke-width="3"/>',
                      '<circle cx="0" cy="-26" r="9" fill="{k}"/>'),
}
for name, (colour, body, top) in PICTURES.items():
    layers = [plate(colour), body.format(k=INK), top.format(k=INK)]
    # The lost form: the same ground, the building fallen to rubble.
    lost = [plate(colour), '<path d="M-34 0L-20 -14L-6 -6L10 -18L30 -4L34 0Z" fill="#5A5E68" stroke="#0C111B" '
                           'stroke-width="3"/>']
    for suffix, parts in (("", layers), ("_Lost", lost)):
        if suffix and not (name.startswith("ResBuild") or name == "BeasBuild_3_1"):
            continue
        picture = name.replace("Build_", f"Build{suffix}_") if suffix else name
        nodes = []
        for number, part in enumerate(parts):
            sprite = f"{picture}_{number}"
            ART.sprite(sprite, svg((-72, -110, 144, 150), part))
            nodes.append(f'  <SpriteRenderer name="L{number}" sprite="{sprite}" draw-size="1.15 1.2" pos="0 0.3 0" '
                         f'sorting-order="{10 + number}"/>')
        ART.template(picture, "<Node>\n" + "\n".join(nodes) + "\n</Node>\n")
