"""The doll card's frames and marks, the digit pictures, the skill preview's marks and the emoji."""

from packer import builtin

INK, TEXT, ACCENT, LINK, GOOD, BAD, PINK = "#0C111B", "#EEF2F8", "#FFC000", "#54B1FF", "#5BD69B", "#FF5A52", "#FF7FA8"
HEART = "M16 28C4 19 1 14 1 9.5a7.8 7.8 0 0 1 15-3a7.8 7.8 0 0 1 15 3C31 14 28 19 16 28Z"


def svg(width, height, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}">{body}</svg>'


def label(text, x, y, size, colour=TEXT):
    return (f'<text x="{x}" y="{y}" font-family="Noto Sans CJK JP" font-weight="bold" font-size="{size}" '
            f'text-anchor="middle" fill="{colour}">{text}</text>')


def stroke(path, colour=INK, width=4):
    return f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round"/>'


for rarity, (edge, top, bottom) in enumerate([("#93A1B8", "#46536E", "#232D42"), (LINK, "#2F5F8F", "#1A2F4F"),
                                              (ACCENT, "#77683A", "#35332E")], 1):
    builtin.sprite(f"Card/Back{rarity}", svg(160, 232, f"""
        <linearGradient id="g" x2="0" y2=".7"><stop stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>
        <path d="M12 0H160V220L148 232H0V12Z" fill="url(#g)"/>
        <path d="M0 120L120 0H150L0 150ZM0 164L160 4V14L0 174Z" fill="#fff" opacity=".06"/>"""))
    builtin.sprite(f"Card/Frame{rarity}", svg(160, 232, f"""
        <path d="M0 164H160V220L148 232H0Z" fill="#172132"/><path d="M0 163H160V166H0Z" fill="{edge}"/>
        <path d="M12.4 1H159V219.6L147.6 231H1V12.4Z" fill="none" stroke="{edge}" stroke-width="2" opacity="{0.25 + rarity / 4}"/>"""))

for level in range(11):
    builtin.sprite(f"Card/Favor{level}", svg(60, 28, f'<path transform="translate(2 2) scale(.8)" d="{HEART}" '
                                                     f'fill="{PINK if level else "#5C6A84"}"/>' + label(level, 44, 22, 20)))
builtin.sprite("Card/Married", svg(32, 32, f'<circle cx="16" cy="20" r="9" fill="none" stroke="{ACCENT}" stroke-width="3.5"/>'
                                           f'<path d="M12 2H20L23 6L16 13L9 6Z" fill="{PINK}" stroke="{TEXT}"/>'))
builtin.sprite("Card/New", svg(56, 24, f'<path d="M6 0H56V18L50 24H0V6Z" fill="{BAD}"/>' + label("新", 28, 18, 16)))

for name, digit in [*((str(number), number) for number in range(10)), ("None", "-")]:
    builtin.sprite(f"Digits/{name}", svg(24, 36, label(digit, 12, 31, 36)))

# One target, many targets, help, a move and a blow.
MARKS = [(BAD, '<circle cx="24" cy="16" r="7" fill="none" stroke="#fff" stroke-width="2"/>' + stroke("M24 5V11M24 21V27M13 16H19M29 16H35", "#fff", 2)),
         (BAD, stroke("M24 6V26M14 16H34M17 9L31 23M31 9L17 23", "#fff", 2.5)),
         (GOOD, stroke("M24 8V24M16 16H32", "#fff")),
         (LINK, stroke("M16 9L23 16L16 23M25 9L32 16L25 23", "#fff", 3)),
         (ACCENT, stroke("M16 8L32 24M32 8L16 24", "#fff", 3.5))]
for index, (colour, sign) in enumerate(MARKS):
    builtin.sprite(f"SkillRange/Mark{index}", svg(48, 32, f'<path d="M6 0H48V26L42 32H0V6Z" fill="{colour}" opacity=".8"/>{sign}'))


def face(features, colour="#FFD24A"):
    return f'<circle cx="32" cy="32" r="28" fill="{colour}"/>{features}'


EYES = f'<circle cx="22" cy="26" r="3.5" fill="{INK}"/><circle cx="42" cy="26" r="3.5" fill="{INK}"/>'
EMOJI = {
    "smile": face(EYES + stroke("M20 38Q32 51 44 38")),
    "laugh": face(stroke("M16 27Q22 19 28 27M36 27Q42 19 48 27") + f'<path d="M18 36H46A14 15 0 0 1 18 36Z" fill="{INK}"/>'),
    "wink": face(f'<circle cx="22" cy="26" r="3.5" fill="{INK}"/>' + stroke("M37 26H47M22 40Q34 49 44 38")),
    "cry": face(EYES + stroke("M22 47Q32 37 42 47") + f'<path d="M48 31Q56 44 48 45Q40 44 48 31Z" fill="{LINK}"/>'),
    "angry": face(EYES + stroke("M15 16L27 22M49 16L37 22M22 46Q32 38 42 46"), "#FF8068"),
    "wow": face(EYES + f'<ellipse cx="32" cy="44" rx="6" ry="8" fill="{INK}"/>'),
    "heart": f'<path transform="translate(3 6) scale(1.8)" d="{HEART}" fill="{PINK}"/>',
    "star": f'<path d="M32 4L40 23L61 25L45 39L50 59L32 48L14 59L19 39L3 25L24 23Z" fill="{ACCENT}"/>',
}
SIDE = 4
CELLS = [(name, index % SIDE, index // SIDE) for index, name in enumerate(EMOJI)]
builtin.sprite("EmojiAtlas", svg(64 * SIDE, 64 * SIDE, "".join(
    f'<g transform="translate({64 * column} {64 * row})">{EMOJI[name]}</g>' for name, column, row in CELLS)))
builtin.text("emoji", "Name\tKey\tFrames\tX\tY\tSize\n" + "".join(
    f"{name}\t[{name}]\t1\t{column / SIDE}\t{1 - (row + 1) / SIDE}\t{1 / SIDE}\n" for name, column, row in CELLS))
