"""The railway's rolling stock: two locomotives, the cargo car and the armed car, with the greyed cars of an empty
counter ("_N")."""
from content.art.draw import INK, dark, light, svg
from packer import bundle

ART = bundle("rogue_res_1")

WHEELS = "".join(f'<circle cx="{x}" cy="62" r="7" fill="#39425A" stroke="{INK}" stroke-width="2.5"/>'
                 f'<circle cx="{x}" cy="62" r="2.5" fill="#8794AB"/>' for x in (26, 46, 98, 118))


def loco(body, trim, long_nose):
    """A side view facing right: the cab at the back, the boiler, the funnel."""
    nose = 136 if long_nose else 124
    return svg((0, 0, 150, 76),
               f'<rect x="6" y="56" width="{nose - 2}" height="6" fill="#39425A"/>'
               f'<path d="M10 18H44V56H10Z" fill="{dark(body)}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
               f'<rect x="16" y="24" width="22" height="14" rx="2" fill="{light(trim, 0.5)}" stroke="{INK}" stroke-width="2"/>'
               f'<path d="M44 30H{nose - 8}Q{nose} 30 {nose} 40V56H44Z" fill="{body}" stroke="{INK}" stroke-width="3" '
               f'stroke-linejoin="round"/>'
               f'<path d="M44 38H{nose}" stroke="{trim}" stroke-width="4"/>'
               f'<path d="M{nose - 30} 30V14H{nose - 18}V30" fill="{dark(body, 0.45)}" stroke="{INK}" stroke-width="3" '
               f'stroke-linejoin="round"/>'
               f'<path d="M6 12H48" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>' + WHEELS, scale=2)


def car(body, top, grey=False):
    fill = "#5C6A84" if grey else body
    deck = top.replace('fill="#39425A"', 'fill="#3A4C6B"').replace("#FF5A52", "#93A1B8") if grey else top
    return svg((0, 0, 150, 76),
               f'<rect x="6" y="56" width="138" height="6" fill="#39425A"/>'
               f'<path d="M10 22H140V56H10Z" fill="{fill}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
               f'{deck}' + WHEELS, scale=2)


ART.sprite("Train_Loco_A", loco("#3F8FD9", "#FFC000", False))
ART.sprite("Train_Loco_B", loco("#7C5A3C", "#5BD69B", True))
CARGO_TOP = ('<path d="M22 28H128V50H22Z" fill="none" stroke="#0C111B" stroke-width="2"/>'
             '<path d="M75 28V50M48 28V50M102 28V50" stroke="#0C111B" stroke-width="2"/>')
ARMED_TOP = ('<path d="M50 22Q75 4 100 22Z" fill="#39425A" stroke="#0C111B" stroke-width="3" stroke-linejoin="round"/>'
             '<path d="M92 12L136 6" stroke="#0C111B" stroke-width="6" stroke-linecap="round"/>'
             '<path d="M20 34H130" stroke="#FF5A52" stroke-width="4"/>')
ART.sprite("Train_Cargo", car("#A07A52", CARGO_TOP))
ART.sprite("Train_Cargo_N", car("#A07A52", CARGO_TOP, grey=True))
ART.sprite("Train_Armed", car("#56705A", ARMED_TOP))
ART.sprite("Train_Armed_N", car("#56705A", ARMED_TOP, grey=True))
