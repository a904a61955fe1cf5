"""The bridges that the run's bridge item lays, and the broken form they leave when they lapse."""
from content.art.draw import INK, svg
from packer import bundle

ART = bundle("rogue_res_1")

DECK = "M6 14L30 4L94 44L70 56Z"
PLANKS = "".join(f'<path d="M{14 + 12 * k} {10 + 7 * k}L{38 + 12 * k} {0 + 7 * k}" stroke="#5E4431" stroke-width="3"/>'
                 for k in range(1, 6))
ROPES = '<path d="M6 10L70 50M30 0L94 40" stroke="#C9A46A" stroke-width="2.5" stroke-dasharray="5 3"/>'

ART.sprite("Bridge_plank", svg((0, 0, 100, 80),
    f'<path d="{DECK}" fill="#A07A52" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>' + PLANKS + ROPES))
ART.sprite("Bridge_plank_L", svg((0, 0, 100, 80),
    f'<path d="M6 14L30 4L52 18L40 30Z" fill="#6E5A52" stroke="{INK}" stroke-width="2" stroke-linejoin="round" '
    f'opacity="0.8"/><path d="M60 32L94 44L70 56L50 44Z" fill="#6E5A52" stroke="{INK}" stroke-width="2" '
    f'stroke-linejoin="round" opacity="0.8"/>'))
