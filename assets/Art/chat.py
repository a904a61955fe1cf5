"""The chat's type marks, and its emoticons: a signal lamp with six moods, in eight frames each."""

import math

from packer import builtin

INK, TEXT, ACCENT, LINK, GOOD, BAD, PINK = "#0C111B", "#EEF2F8", "#FFC000", "#54B1FF", "#5BD69B", "#FF5A52", "#FF7FA8"
FRAMES = 8


def svg(size, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {size} {size}">{body}</svg>'


def stroke(path, colour=INK, width=4):
    return (f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round" '
            'stroke-linejoin="round"/>')


def eyes(radius):
    return "".join(f'<circle cx="{x}" cy="52" r="{radius}" fill="{INK}"/>' for x in (47, 73))


SMILING = stroke("M41 54Q47 45 53 54M67 54Q73 45 79 54")
OPEN = f'<path d="M51 63H69Q68 75 60 75T51 63Z" fill="{INK}"/>'
MOODS = dict(
    Hello=("やっほー", ACCENT, eyes(4.5) + OPEN),
    Thanks=("ありがとう", PINK, SMILING + stroke("M53 66Q60 73 67 66")),
    Roger=("了解！", GOOD, eyes(4) + stroke("M40 42L52 46M80 42L68 46M54 68H66")),
    Cheer=("がんばれ", BAD, stroke("M42 47L52 52L42 57M78 47L68 52L78 57") + OPEN),
    Shock=("えっ！？", LINK, eyes(6.5) + f'<ellipse cx="60" cy="70" rx="5" ry="7" fill="{INK}"/>'),
    Sleepy=("おやすみ", "#B39DFF", stroke("M41 52Q47 58 53 52M67 52Q73 58 79 52M57 69H63")))

for name, (caption, colour, face) in MOODS.items():
    for frame in range(FRAMES):
        swing = math.sin(frame / FRAMES * math.tau)
        builtin.sprite(f"Chat/{name}/{frame}", svg(120, f"""
            <g transform="rotate({swing * 6:.1f} 60 8)">
              <circle cx="60" cy="56" r="{44 + swing * 3:.1f}" fill="{colour}" opacity=".18"/>
              {stroke("M48 18Q60 -4 72 18", "#93A1B8")}
              <rect x="27" y="24" width="66" height="62" rx="24" fill="{colour}" stroke="{INK}" stroke-width="3"/>
              <path d="M34 30L44 16H76L86 30Z" fill="#3A4C6B" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>
              {stroke("M34 48Q34 39 40 36", "#FFFFFF", 3)}{face}
            </g>
            <text x="60" y="111" font-family="Noto Sans CJK JP" font-weight="bold" font-size="21" text-anchor="middle"
                  fill="{TEXT}" stroke="{INK}" stroke-width="5" paint-order="stroke">{caption}</text>"""))

builtin.sprite("Chat/MarkWorld", svg(20, stroke("M2 3H18V14H9L5 18V14H2ZM6 8.5H14", LINK, 2)))
builtin.sprite("Chat/MarkSystem", svg(20, stroke("M2 7H7L14 3V17L7 13H2ZM18 7V13", ACCENT, 2)))
