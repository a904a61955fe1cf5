"""The church's own pictures: the letters of a draw in the three rarities, the envelopes, word and seal of its
transition, and the settlement's background."""

from packer import builtin

INK, PANEL, RAISED, LINE, WHITE, GOLD, BLUE, STEEL = "#0C111B", "#172132", "#22304A", "#3A4C6B", "#EEF2F8", "#FFC000", "#54B1FF", "#8794AB"
RARITY = {1: STEEL, 2: BLUE, 3: GOLD}
PAPER, PAPER_SHADE = "#F3E6C8", "#D9C59C"


def svg(width, height, body, scale=None):
    extra = f' data-scale="{scale}"' if scale else ""
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}"{extra}>{body}</svg>'


def seal(x, y, radius, colour):
    return (f'<circle cx="{x}" cy="{y}" r="{radius}" fill="{colour}"/>'
            f'<circle cx="{x}" cy="{y}" r="{radius * 0.72}" fill="none" stroke="{WHITE}" stroke-opacity="0.5" stroke-width="2"/>'
            f'<path d="M{x} {y - radius * 0.45}L{x + radius * 0.14} {y - radius * 0.1}L{x + radius * 0.45} {y}'
            f'L{x + radius * 0.14} {y + radius * 0.1}L{x} {y + radius * 0.45}L{x - radius * 0.14} {y + radius * 0.1}'
            f'L{x - radius * 0.45} {y}L{x - radius * 0.14} {y - radius * 0.1}Z" fill="{WHITE}" fill-opacity="0.8"/>')


def letter_closed(colour):
    return svg(160, 208, f'<rect x="4" y="4" width="152" height="200" rx="10" fill="{PAPER}" stroke="{colour}" stroke-width="4"/>'
               f'<path d="M4 14L80 96L156 14" fill="{PAPER_SHADE}" stroke="{colour}" stroke-width="3"/>'
               f'<path d="M12 196L80 130L148 196" fill="none" stroke="{PAPER_SHADE}" stroke-width="3"/>'
               + seal(80, 96, 24, colour))


def letter_open(colour):
    return svg(160, 208, f'<path d="M4 80L80 4L156 80Z" fill="{PAPER_SHADE}" stroke="{colour}" stroke-width="3"/>'
               f'<rect x="4" y="80" width="152" height="124" rx="8" fill="{PAPER}" stroke="{colour}" stroke-width="4"/>')


def letter_bottom(colour):
    return svg(160, 60, f'<path d="M6 6H154L142 54H18Z" fill="{colour}"/><path d="M24 18H136" stroke="{WHITE}" '
               'stroke-opacity="0.6" stroke-width="3"/>')


def letter_glow(colour, strength):
    return svg(260, 260, f'<defs><radialGradient id="g"><stop offset="0" stop-color="{colour}" stop-opacity="{strength}"/>'
               f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient></defs>'
               '<circle cx="130" cy="130" r="130" fill="url(#g)"/>')


def stars(count, colour):
    points = "".join(f'<path transform="translate({14 + index * 24} 12)" d="M0-10L3-3L10-3L4 2L6 10L0 5L-6 10L-4 2L-10-3L-3-3Z" '
                     f'fill="{colour}"/>' for index in range(count))
    return svg(100, 24, points)


for rarity, colour in RARITY.items():
    builtin.sprite(f"Church/LetterClose{rarity}", letter_closed(colour))
    builtin.sprite(f"Church/LetterOpen{rarity}", letter_open(colour))
    builtin.sprite(f"Church/LetterBtm{rarity}", letter_bottom(colour))
    builtin.sprite(f"Church/LetterGlow{rarity}", letter_glow(colour, 0.0 if rarity == 1 else 0.5 + 0.2 * rarity))
    builtin.sprite(f"Church/Rare{rarity}", stars(rarity, colour))

builtin.sprite("Church/Envelope", svg(300, 200, f'<rect x="4" y="4" width="292" height="192" rx="10" fill="{PAPER}" '
                                      f'stroke="{PAPER_SHADE}" stroke-width="4"/><path d="M4 10L150 120L296 10" fill="{PAPER_SHADE}"/>'
                                      f'<path d="M4 10L150 112L296 10" fill="none" stroke="#B59A6A" stroke-width="3"/>'))
builtin.sprite("Church/Seal", svg(140, 140, seal(70, 70, 62, "#B3262E")))
builtin.sprite("Church/Word", svg(420, 140, '<text x="210" y="100" text-anchor="middle" font-family="Noto Sans CJK JP" '
                                  f'font-weight="bold" font-size="92" letter-spacing="24" fill="{GOLD}" stroke="{INK}" '
                                  'stroke-width="4" paint-order="stroke">召集</text>'))
builtin.sprite("Church/NewMark", svg(64, 28, f'<path d="M8 0H64L56 28H0Z" fill="#FF5A52"/><text x="32" y="21" '
                                     'text-anchor="middle" font-family="Noto Sans CJK JP" font-weight="bold" font-size="17" '
                                     f'fill="{WHITE}">新</text>'))
builtin.sprite("Church/ResultTitle", svg(280, 48, f'<rect x="0" y="10" width="8" height="30" fill="{GOLD}"/>'
                                         '<text x="22" y="37" font-family="Noto Sans CJK JP" font-weight="bold" '
                                         f'font-size="30" fill="{WHITE}">召集結果</text>'))
builtin.sprite("Church/Vignette", svg(640, 360, '<defs><radialGradient id="v" r="0.75"><stop offset="0.55" '
                                      'stop-color="#000" stop-opacity="0"/><stop offset="1" stop-color="#000" '
                                      'stop-opacity="0.85"/></radialGradient></defs><rect width="640" height="360" fill="url(#v)"/>'))
arches = "".join(f'<path d="M{x} 720V300Q{x} 180 {x + 90} 180Q{x + 180} 180 {x + 180} 300V720Z" fill="{RAISED}" '
                 f'fill-opacity="0.55"/><path d="M{x + 30} 720V320Q{x + 30} 230 {x + 90} 230Q{x + 150} 230 {x + 150} 320V720Z" '
                 f'fill="{PANEL}"/>' for x in (30, 300, 570, 840, 1080))
builtin.sprite("Church/SettlementBg", svg(1280, 720, f'<defs><linearGradient id="s" x2="0" y2="1"><stop offset="0" '
                                          f'stop-color="#1B2236"/><stop offset="1" stop-color="{INK}"/></linearGradient>'
                                          f'</defs><rect width="1280" height="720" fill="url(#s)"/>{arches}', 0.5))


def bar(fill_colour, edge, glow=""):
    return svg(760, 151, f'<path d="M16 4H756V131L740 147H4V20Z" fill="{fill_colour}" stroke="{edge}" stroke-width="3"/>'
               f'<path d="M4 20L16 4H92V147H4Z" fill="{edge}" fill-opacity="0.25"/>{glow}')


builtin.sprite("Church/BarIdle", bar(PANEL, LINE))
builtin.sprite("Church/BarBuilding", bar(RAISED, GOLD))
builtin.sprite("Church/BarDone", bar("#1E3326", "#5BD69B"))
builtin.sprite("Church/BarMidBuilding", svg(448, 123, f'<rect width="448" height="123" rx="6" fill="{INK}" fill-opacity="0.55"/>'))
builtin.sprite("Church/BarMidDone", svg(448, 123, '<rect width="448" height="123" rx="6" fill="#0E2418" fill-opacity="0.7"/>'))
for number in range(1, 5):
    builtin.sprite(f"Church/BarNum{number}", svg(56, 56, f'<circle cx="28" cy="28" r="26" fill="{INK}" stroke="{GOLD}" '
                                                 'stroke-width="3"/><text x="28" y="39" text-anchor="middle" '
                                                 'font-family="Noto Sans CJK JP" font-weight="bold" font-size="30" '
                                                 f'fill="{WHITE}">{number}</text>'))
for name, text, colour in (("InfoBuilding", "建造中", GOLD), ("InfoDone", "建造完了", "#5BD69B")):
    builtin.sprite(f"Church/{name}", svg(120, 28, f'<path d="M8 0H120L112 28H0Z" fill="{colour}"/><text x="60" y="21" '
                                         'text-anchor="middle" font-family="Noto Sans CJK JP" font-weight="bold" '
                                         f'font-size="17" fill="{INK}">{text}</text>'))
gears = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="none" stroke="{LINE}" stroke-opacity="0.5" stroke-width="10" '
                f'stroke-dasharray="14 10"/>' for x, y, r in ((180, 560, 140), (420, 640, 90), (1140, 120, 120)))
builtin.sprite("Church/WorkshopBg", svg(1280, 720, '<defs><linearGradient id="w" x2="1" y2="1"><stop offset="0" '
                                        f'stop-color="#1A2438"/><stop offset="1" stop-color="{INK}"/></linearGradient>'
                                        f'</defs><rect width="1280" height="720" fill="url(#w)"/>{gears}', 0.5))


def plate(text, colour):
    return svg(320, 64, f'<path d="M12 0H320V52L308 64H0V12Z" fill="{PANEL}" stroke="{colour}" stroke-width="3"/>'
               '<text x="160" y="42" text-anchor="middle" font-family="Noto Sans CJK JP" font-weight="bold" '
               f'font-size="26" fill="{colour}">{text}</text>')


builtin.sprite("Church/GachaLocked", plate("まだ開いていない箱です", STEEL))
builtin.sprite("Church/GachaEmpty", plate("この箱は空になりました", "#5BD69B"))
# The locked ball is light enough for its dark number to read.
for name, colour in (("BallLocked", STEEL), ("BallOpen", GOLD), ("BallDone", "#5BD69B")):
    builtin.sprite(f"Church/{name}", svg(32, 32, f'<circle cx="16" cy="16" r="15" fill="{colour}"/>'
                                         f'<circle cx="11" cy="10" r="4" fill="{WHITE}" fill-opacity="0.45"/>'))
builtin.sprite("Church/SlotDown", svg(108, 128, f'<path d="M8 0H108V120L100 128H0V8Z" fill="{PANEL}" stroke="{LINE}" '
                                      'stroke-width="2"/>'))
builtin.sprite("Church/SlotUp", svg(96, 96, f'<rect x="2" y="2" width="92" height="92" rx="8" fill="{RAISED}"/>'))
builtin.sprite("Church/SlotEmpty", svg(96, 96, f'<rect x="2" y="2" width="92" height="92" rx="8" fill="{INK}" '
                                       'fill-opacity="0.55"/><text x="48" y="58" text-anchor="middle" '
                                       'font-family="Noto Sans CJK JP" font-weight="bold" font-size="22" '
                                       f'fill="{WHITE}" transform="rotate(-18 48 48)">済</text>'))
builtin.sprite("Church/GoalMark", svg(44, 22, f'<path d="M6 0H44L38 22H0Z" fill="#FF5A52"/><text x="22" y="16" '
                                      'text-anchor="middle" font-family="Noto Sans CJK JP" font-weight="bold" '
                                      f'font-size="13" fill="{WHITE}">目玉</text>'))
lanterns = "".join(f'<g transform="translate({x} {y})"><ellipse rx="28" ry="36" fill="#FF9440" fill-opacity="0.85"/>'
                   f'<ellipse rx="44" ry="54" fill="#FFC46B" fill-opacity="0.12"/></g>'
                   for x, y in ((180, 140), (420, 90), (640, 170), (880, 110), (1100, 150)))
builtin.sprite("Church/GachaBg", svg(1280, 720, '<defs><linearGradient id="gb" x2="0" y2="1"><stop offset="0" '
                                     'stop-color="#2A1D36"/><stop offset="1" stop-color="#0C111B"/></linearGradient>'
                                     f'</defs><rect width="1280" height="720" fill="url(#gb)"/>{lanterns}', 0.5))
# A place of the tab column with no pool group: the tab's shape in outline, with a sealed letter waiting in it.
builtin.sprite("Church/TabEmpty", svg(240, 124, f'<path d="M18 1H239V106L221 123H1V18Z" fill="{INK}" fill-opacity="0.6" '
                                      f'stroke="{LINE}" stroke-width="2" stroke-dasharray="10 6"/>'
                                      f'<g transform="translate(190 78) scale(0.32)" opacity="0.35">'
                                      f'<path d="M-90-60H90V60H-90Z" fill="{STEEL}"/>'
                                      f'<path d="M-90-60L0 10L90-60" fill="none" stroke="{INK}" stroke-width="6"/></g>'))
# The remodel stage of an arms in the tabbed doll preview, chosen and not.
for number, text in enumerate(("原型", "改修一", "改修二")):
    for state, fill, ink in (("On", GOLD, INK), ("Off", RAISED, WHITE)):
        builtin.sprite(f"Church/ArmsType{number}{state}",
                       svg(120, 52, f'<path d="M10 0H120V42L110 52H0V10Z" fill="{fill}" stroke="{LINE}" '
                           'stroke-width="2"/><text x="60" y="34" text-anchor="middle" font-family="Noto Sans CJK JP" '
                           f'font-weight="bold" font-size="22" fill="{ink}">{text}</text>'))
