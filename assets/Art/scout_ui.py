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
