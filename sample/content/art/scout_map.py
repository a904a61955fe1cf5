"""The marks over the scout map's buildings and the icons of what they give."""
from content.art.draw import svg
from packer import bundle

ART = bundle("scoutscene_res")
INK = "#0C111B"

# The kinds of building, each on a round plate: reward, rare reward, supply point, extraction point.
KINDS = {
    1: ("#B88A3C", '<path d="M-18 -6h36v22h-36z" fill="#E8C27A" stroke="{k}" stroke-width="3"/>'
                   '<path d="M-20 -14h40v8h-40z" fill="#C8963C" stroke="{k}" stroke-width="3"/>'
                   '<path d="M-3 -14v30" stroke="{k}" stroke-width="3"/>'),
    2: ("#7A4A8E", '<path d="M0 -22L20 -8L12 18H-12L-20 -8Z" fill="#D8A8F0" stroke="{k}" stroke-width="3"/>'
                   '<path d="M0 -22V18M-20 -8L12 18M20 -8L-12 18" stroke="{k}" stroke-width="2" opacity="0.6"/>'),
    3: ("#4E8A5A", '<path d="M-14 -18h20v34h-20z" fill="#F2D35A" stroke="{k}" stroke-width="3"/>'
                   '<path d="M6 -8h8v6h4v18h-12z" fill="#A8D8B0" stroke="{k}" stroke-width="3"/>'),
    4: ("#3E7EB8", '<path d="M-4 20V-22L18 -14L-4 -6" fill="#8FD8FF" stroke="{k}" stroke-width="3" '
                   'stroke-linejoin="round"/><path d="M-16 20h24" stroke="{k}" stroke-width="4"/>'),
}


def plate(colour, body):
    return svg((-32, -32, 64, 64), f'<circle r="29" fill="{colour}" stroke="{INK}" stroke-width="3"/>'
                                   + body.replace("{k}", INK))


def icon(body):
    return svg((-24, -24, 48, 48), body.replace("{k}", INK))


OIL = ('<path d="M0 -20C8 -8 16 2 16 10A16 16 0 0 1 -16 10C-16 2 -8 -8 0 -20Z" fill="#2E3440" stroke="#F2C14E" '
       'stroke-width="3"/><path d="M-6 8A6 6 0 0 0 2 14" stroke="#F2C14E" stroke-width="2" fill="none"/>')
FILM = ('<path d="M-18 -14h36v28h-36z" fill="#3A4A5E" stroke="{k}" stroke-width="3"/>'
        '<path d="M-12 -10h24v20h-24z" fill="#9AD8FF"/><path d="M-16 -12v24M16 -12v24" stroke="#E8EEF4" '
        'stroke-width="2" stroke-dasharray="3 3"/>')
MONSTER = ('<path d="M-16 10C-18 -8 -8 -18 0 -18C8 -18 18 -8 16 10L10 4L4 12L0 4L-4 12L-10 4Z" fill="#C83A2E" '
           'stroke="{k}" stroke-width="3" stroke-linejoin="round"/><circle cx="-6" cy="-4" r="3" fill="#FFE08A"/>'
           '<circle cx="6" cy="-4" r="3" fill="#FFE08A"/>')
HEALTH = ('<path d="M0 18L-16 2A9 9 0 0 1 0 -12A9 9 0 0 1 16 2Z" fill="#E2574C" stroke="{k}" stroke-width="3" '
          'stroke-linejoin="round"/>')
# Box classes that a reward building may show, by its box skin.
BOX_CLASSES = {"Wood": "#B88A3C", "Iron": "#8E9AAA", "Gold": "#E8B53A"}


def box(colour):
    return icon(f'<path d="M-18 -6h36v22h-36z" fill="{colour}" stroke="{{k}}" stroke-width="3"/>'
                f'<path d="M-20 -14h40v8h-40z" fill="{colour}" stroke="{{k}}" stroke-width="3"/>'
                '<path d="M-4 -14v30M4 -14v30" stroke="{k}" stroke-width="2"/>')


for kind, (colour, body) in KINDS.items():
    ART.sprite(f"Scout_BuildType_{kind}", plate(colour, body))
for skin, colour in BOX_CLASSES.items():
    ART.sprite(f"Scout_BuildType_Class_{skin}", box(colour))
    ART.fallback_sprite(f"Scout_Box_Knapsack_{skin}", box(colour))
ART.sprite("Scout_BuildType_Oil", icon(OIL))
ART.sprite("Scout_BuildType_Film", icon(FILM))
ART.sprite("Scout_BuildType_Monster", icon(MONSTER))
ART.fallback_sprite("Scout_Res_Oil", icon(OIL))
ART.fallback_sprite("Scout_Res_Film", icon(FILM))
ART.fallback_sprite("Scout_Res_Hp", icon(HEALTH))
