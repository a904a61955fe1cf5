"""The scout's own marks: the digits of a team's value, the frames of rare rewards."""

from packer import builtin

INK, TEXT, ACCENT, LINK, PURPLE = "#0C111B", "#EEF2F8", "#FFC000", "#54B1FF", "#B57BFF"


def svg(width, height, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}">{body}</svg>'


for digit in range(10):
    builtin.sprite(f"Scout/Digit{digit}", svg(24, 36, f"""
        <text x="12" y="31" font-family="Noto Sans CJK JP" font-weight="bold" font-size="34" text-anchor="middle"
              fill="{ACCENT}" stroke="{INK}" stroke-width="1.5" paint-order="stroke">{digit}</text>"""))

for name, edge, top in (("FrameRare", LINK, "#24466B"), ("FrameEpic", PURPLE, "#3E2D66")):
    builtin.sprite(f"Scout/{name}", svg(64, 64, f"""
        <linearGradient id="g" x2="0" y2="1"><stop stop-color="{top}"/><stop offset="1" stop-color="#161E2E"/></linearGradient>
        <path d="M6 0H64V58L58 64H0V6Z" fill="url(#g)"/>
        <path d="M6.5 1H63V57.6L57.6 63H1V6.5Z" fill="none" stroke="{edge}" stroke-width="2"/>"""))

# The settlement's titles: a band, and the words over it.
for name, words, colour, glow in (("Victory", "偵察成功", ACCENT, "#FFE7A0"), ("Fail", "偵察失敗", "#93A1B8", "#C9D2E0")):
    builtin.sprite(f"Scout/Title{name}Band", svg(720, 96, f"""
        <linearGradient id="b" x1="0" x2="1"><stop stop-color="{colour}" stop-opacity="0"/>
        <stop offset=".5" stop-color="{colour}" stop-opacity=".45"/><stop offset="1" stop-color="{colour}" stop-opacity="0"/></linearGradient>
        <path d="M0 20H720L700 76H20Z" fill="url(#b)"/><path d="M60 18H660M60 78H660" stroke="{colour}" stroke-width="2" opacity=".7"/>"""))
    builtin.sprite(f"Scout/Title{name}", svg(360, 96, f"""
        <text x="180" y="70" font-family="Noto Sans CJK JP" font-weight="bold" font-size="64" text-anchor="middle"
              fill="{glow}" stroke="{INK}" stroke-width="3" paint-order="stroke" letter-spacing="8">{words}</text>"""))

LINK_DARK, PANEL, LINE, GOOD, BAD = "#24466B", "#172132", "#3A4C6B", "#5BD69B", "#FF5A52"

builtin.sprite("Scout/Film", svg(48, 48, f"""
    <rect x="6" y="10" width="36" height="28" rx="4" fill="#2E3440" stroke="{ACCENT}" stroke-width="3"/>
    <circle cx="24" cy="24" r="8" fill="none" stroke="{ACCENT}" stroke-width="3"/>
    <path d="M10 14h3M10 34h3M35 14h3M35 34h3" stroke="{ACCENT}" stroke-width="3"/>"""))
grid = "".join(f'<path d="M{at} 6V206M6 {at}H206" stroke="{LINE}" stroke-width="1" opacity=".5"/>' for at in range(26, 206, 20))
builtin.sprite("Scout/Minimap", svg(212, 212, f"""
    <rect x="1" y="1" width="210" height="210" rx="10" fill="{PANEL}" fill-opacity=".88" stroke="{LINE}" stroke-width="2"/>
    {grid}<path d="M78 126L136 86" stroke="#8E7A5C" stroke-width="16" stroke-linecap="round" opacity=".6"/>
    <circle cx="106" cy="106" r="96" fill="none" stroke="{LINK}" stroke-width="1.5" opacity=".35"/>"""))
builtin.sprite("Scout/MarkSquad", svg(24, 24, f'<path d="M12 2L21 21L12 16L3 21Z" fill="{ACCENT}" stroke="{INK}" stroke-width="1.5"/>'))
builtin.sprite("Scout/MarkEvacuation", svg(24, 24, f"""
    <circle cx="12" cy="12" r="10" fill="{GOOD}" stroke="{INK}" stroke-width="1.5"/>
    <path d="M8 6V19M8 7H17L14 10L17 13H8" fill="{INK}" stroke="{INK}" stroke-width="1.5" stroke-linejoin="round"/>"""))

# The three pilots: a navigator in a flight cap, a boat pilot with goggles, a high-altitude flyer in a pressure helmet.
PILOTS = (("#C98B5A", "#6B4A2E", "#4B5E3A", "cap"), ("#F0C9A8", "#2F2A3A", "#2E4E6E", "goggles"),
          ("#E8B89A", "#B8463C", "#3A3A48", "helmet"))
for index, (skin, hair, suit, gear) in enumerate(PILOTS, 1):
    hat = {"cap": f'<path d="M28 44Q60 14 92 44L96 52H24Z" fill="{suit}"/><path d="M22 52H100" stroke="{INK}" stroke-width="3"/>',
           "goggles": f'<path d="M30 46Q60 20 90 46V54H30Z" fill="{hair}"/><rect x="34" y="50" width="22" height="14" rx="6" fill="{LINK}" stroke="{INK}" stroke-width="3"/>'
                      f'<rect x="64" y="50" width="22" height="14" rx="6" fill="{LINK}" stroke="{INK}" stroke-width="3"/>',
           "helmet": f'<circle cx="60" cy="64" r="38" fill="none" stroke="#D9DEE6" stroke-width="7"/><path d="M22 64Q60 26 98 64" fill="#D9DEE6" opacity=".5"/>'}[gear]
    builtin.sprite(f"Scout/Pilot{index}", svg(120, 128, f"""
        <path d="M14 128Q16 98 60 96Q104 98 106 128Z" fill="{suit}" stroke="{INK}" stroke-width="3"/>
        <path d="M50 96L60 110L70 96" fill="#EEF2F8"/>
        <path d="M30 60Q30 30 60 30Q90 30 90 60Q90 92 60 94Q30 92 30 60Z" fill="{skin}" stroke="{INK}" stroke-width="3"/>
        <path d="M30 60Q28 34 60 32Q92 34 90 60Q84 44 60 44Q36 44 30 60Z" fill="{hair}"/>
        <circle cx="48" cy="68" r="4" fill="{INK}"/><circle cx="72" cy="68" r="4" fill="{INK}"/>
        <path d="M52 82Q60 86 68 82" stroke="{INK}" stroke-width="2.5" fill="none" stroke-linecap="round"/>{hat}"""))
for name, width in (("PilotEmpty", 120), ("PilotEmptyWide", 140)):
    builtin.sprite(f"Scout/{name}", svg(width, 128, f"""
        <path d="M10 2H{width - 2}V118L{width - 12} 126H2V10Z" fill="{PANEL}" fill-opacity=".8" stroke="{LINE}" stroke-width="2" stroke-dasharray="6 4"/>
        <path d="M{width / 2 - 20} 74Q{width / 2} 44 {width / 2 + 20} 74M{width / 2 - 12} 60H{width / 2 + 12}" stroke="{LINE}" stroke-width="4" fill="none"/>"""))
