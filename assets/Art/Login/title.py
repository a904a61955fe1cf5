"""The title screen: first light over the viaduct."""

import random

from packer import builtin

WIDTH, HEIGHT, DECK = 1680, 1040, 700

DEFS = """<defs>
<linearGradient id="sky" x2="0" y2="1"><stop stop-color="#0c111b"/><stop offset=".3" stop-color="#1a2a50"/>
<stop offset=".52" stop-color="#3d5285"/><stop offset=".64" stop-color="#b0837c"/><stop offset=".72" stop-color="#ffc879"/></linearGradient>
<radialGradient id="sun"><stop stop-color="#fff3cf"/><stop offset=".1" stop-color="#ffe2a0" stop-opacity=".95"/>
<stop offset=".35" stop-color="#ffb54d" stop-opacity=".35"/><stop offset="1" stop-color="#ffb54d" stop-opacity="0"/></radialGradient>
<linearGradient id="mist" x2="0" y2="1"><stop stop-color="#e0a36e" stop-opacity="0"/><stop offset=".3" stop-color="#9c7f85" stop-opacity=".55"/>
<stop offset=".62" stop-color="#22304a"/><stop offset="1" stop-color="#0c111b"/></linearGradient>
<linearGradient id="trail"><stop stop-color="#ffe2a0" stop-opacity="0"/><stop offset="1" stop-color="#fff3cf" stop-opacity=".8"/></linearGradient>
<linearGradient id="beam"><stop stop-color="#fff3cf" stop-opacity=".6"/><stop offset="1" stop-color="#fff3cf" stop-opacity="0"/></linearGradient>
<filter id="soft" x="-30%" y="-200%" width="160%" height="500%"><feGaussianBlur stdDeviation="12 4"/></filter>
</defs>"""


def ridge(chance, base, rise, colour):
    peaks = " ".join(f"{x},{base - chance.uniform(0.2, 1) * rise * (0.25 + abs(x - 1180) / 1100):.0f}" for x in range(0, WIDTH + 70, 70))
    return f'<polygon points="0,{HEIGHT} {peaks} {WIDTH},{HEIGHT}" fill="{colour}"/>'


def town(chance):
    shapes, x = [], 0
    while x < 760:
        width, height = chance.randrange(22, 54), chance.randrange(30, 60) + (760 - x) * chance.random() / 6
        shapes.append(f'<rect x="{x}" y="{DECK - height:.0f}" width="{width + 1}" height="300" fill="#27324f"/>')
        shapes += [f'<rect x="{left}" y="{top}" width="3" height="4" fill="#ffcf66" opacity=".75"/>'
                   for left in range(x + 6, x + width - 5, 9) for top in range(int(DECK - height) + 8, DECK, 11)
                   if chance.random() < 0.16]
        x += width
    return "".join(shapes)


def viaduct():
    arches = "".join(f"M{x} {HEIGHT}V{DECK + 130}a82 82 0 0 1 164 0V{HEIGHT}z" for x in range(-60, WIDTH, 208))
    posts = "".join(f"M{x} {DECK + 16}v-12h2v12z" for x in range(0, WIDTH, 16))
    return (f'<path fill-rule="evenodd" fill="#111a2c" d="M-80 {DECK + 16}H{WIDTH + 200}V{HEIGHT}H-80z{arches}"/>'
            f'<path fill="#111a2c" d="{posts}M0 {DECK + 3}h{WIDTH}v2H0z"/>'
            f'<rect y="{DECK + 16}" width="{WIDTH}" height="2" fill="#e0a36e" opacity=".5"/>')


def train(chance):
    windows = "".join(f'<rect x="{x}" y="-32" width="11" height="10" fill="#ffd98a"/>' for x in range(10, 112, 18))
    cars = "".join(f'<g transform="translate({-128 * number} 0)"><path d="M0 0v-38l6-6h110l6 6V0z"/>{windows}</g>' for number in range(1, 5))
    smoke = "".join(f'<circle cx="{100 - 22 * step}" cy="{-72 - 13 * step ** 0.6 + chance.uniform(-5, 5):.0f}" r="{9 + step * 1.5}" '
                    f'fill="#f4d6bd" opacity="{0.3 - step / 70:.2f}"/>' for step in range(20))
    return (f'<g transform="translate(1190 {DECK + 14})" fill="#0c111b">{smoke}{cars}'
            '<path d="M0 0v-52h40v14h22v-8h14v8h18l-3-22h18l-3 22h14l8 12v14l14 12z"/><rect x="10" y="-44" width="16" height="13" fill="#ffd98a"/>'
            '<path d="m128-28 300-16v50z" fill="url(#beam)"/></g>')


def plane(x, y, scale):
    return (f'<g transform="translate({x} {y}) rotate(-24) scale({scale})"><path d="M-520-4-24-1v2l-496 3z" fill="url(#trail)"/>'
            '<path d="M22 0 14-3H7L0-26h-6l1 23-11 1-4-8h-4l1 10-1 10h4l4-8 11 1-1 23h6L7 3h7z" fill="#0f1726"/></g>')


def background():
    chance = random.Random(7)
    stars = "".join(f'<circle cx="{chance.randrange(WIDTH)}" cy="{y}" r="{chance.uniform(0.6, 1.7):.1f}" fill="#eef2f8" '
                    f'opacity="{chance.uniform(0.3, 1) * (1 - y / 520):.2f}"/>' for y in range(0, 500, 3))
    clouds = "".join(f'<ellipse cx="{chance.randrange(WIDTH)}" cy="{y}" rx="{chance.randrange(110, 260)}" ry="{chance.randrange(5, 12)}" '
                     f'fill="#ffc9a0" opacity="{(y - 400) / 620:.2f}" filter="url(#soft)"/>' for y in range(470, 650, 14))
    return f"""<svg viewBox="0 0 {WIDTH} {HEIGHT}">{DEFS}<rect width="{WIDTH}" height="{HEIGHT}" fill="url(#sky)"/>{stars}
<circle cx="1180" cy="672" r="520" fill="url(#sun)"/>{clouds}{plane(1380, 330, 1)}{plane(1300, 420, 0.7)}{plane(1440, 410, 0.6)}
{ridge(chance, 712, 150, "#6b6488")}{ridge(chance, 740, 120, "#454c73")}{town(chance)}
<rect y="660" width="{WIDTH}" height="{HEIGHT - 660}" fill="url(#mist)"/>{train(chance)}{viaduct()}</svg>"""


builtin.sprite("Login/Background", background())
