"""The run's reward pictures: the random doll, the key items and the events."""
from content.art import things
from content.art.draw import *
from content.art.item_icons import icon
from packer import bundle

ART = bundle("rogue_res_1")
BRASS = "#E0A93B"

ART.sprite("icon_char", icon(cel(oval(0, -16, 20), BLUE, 4) + cel("M-34 40Q-34 6 0 6Q34 6 34 40Z", BLUE, 4)
                             + line("M-6-24Q0-34 8-24Q8-16 0-12V-4", WHITE, 5)
                             + fill(oval(0, 4, 3), WHITE)))

# Key items: the signal box key, the sapper's charge and the field bridge.
ART.sprite("key", icon(metal(oval(-14, -14, 18), BRASS, 4, fill(oval(-14, -14, 7), INK))
                       + metal("M-2 0L34 36L28 42L20 34L14 40L8 34L14 28L-8 6Z", BRASS, 4)))
ART.sprite("charge", icon(metal(box(-30, -18, 60, 44, 6), RED, 5, line("M-30 0H30", dark(RED, 0.4), 4))
                          + line("M20-18Q30-44 44-40", MUTED, 4) + fill(star(44, -40, 10, 4, 6), GOLD)))
ART.sprite("plank", icon(metal("M-44 10L40-24L46-12L-38 22Z", "#A9744A", 4)
                         + line("M-30 4L-24 18M-8-4L-2 10M14-12L20 2M30-18L36-6", dark("#A9744A", 0.5), 3)))

# The pictures of the events: a wagon in the mist, a fallen signal box, an ambush at the cutting.
EVENTS = {
    "Event_Wagon": ("#3E4C66", '<path d="M70 150H250V100H70Z" fill="#6B5642" stroke="#0C111B" stroke-width="5"/>'
                    '<circle cx="105" cy="160" r="16" fill="#22304A" stroke="#0C111B" stroke-width="5"/>'
                    '<circle cx="215" cy="160" r="16" fill="#22304A" stroke="#0C111B" stroke-width="5"/>'),
    "Event_Signal": ("#4B4660", '<path d="M150 170V60L190 40V170Z" fill="#5E6F8E" stroke="#0C111B" stroke-width="5"/>'
                     '<circle cx="170" cy="70" r="10" fill="#FF5A52"/><path d="M40 170L120 130L200 170Z" '
                     'fill="#2E3A52"/>'),
    "Event_Ambush": ("#5A3440", '<path d="M0 170L90 60L160 170ZM160 170L240 80L320 170Z" fill="#2E2030"/>'
                     '<circle cx="120" cy="120" r="6" fill="#D7F36A"/><circle cx="136" cy="118" r="6" fill="#D7F36A"/>'
                     '<circle cx="230" cy="128" r="6" fill="#D7F36A"/>'),
}
for name, (sky, scene) in EVENTS.items():
    ART.sprite(name, svg((0, 0, 320, 180), f'<rect width="320" height="180" fill="{sky}"/>'
                         f'<circle cx="250" cy="50" r="26" fill="#EEF2F8" opacity="0.25"/>' + scene
                         + '<rect width="320" height="180" fill="none" stroke="#3A4C6B" stroke-width="6"/>'))
