"""The boss rush scene's own marks: area pictures, result stamps, the attack's plates and the word cards' edges."""

from packer import builtin

INK, PANEL, RAISED, LINE, TEXT, MUTED = "#0C111B", "#172132", "#22304A", "#3A4C6B", "#EEF2F8", "#93A1B8"
ACCENT, LINK, GOOD, BAD = "#FFC000", "#54B1FF", "#5BD69B", "#FF5A52"
# One colour and one skyline per area: the yard, the canal, the foundry and the storm front.
AREAS = [("#D9A23A", "M0 150h40v-40h30v60h50v-80h40v50h60v-30h40v70h60v-50h40v70"),
         ("#4FB8C9", "M0 160q60-30 120 0t120 0t120 0t120 0V220H0Z"),
         ("#E2683F", "M0 160h50v-90h20v90h60v-60h30v60h80v-110h24v110h96v-70h40v70h80"),
         ("#8E7BFF", "M0 120l60 30l50-50l60 60l70-40l60 50l80-60l60 40v90H0Z")]


def svg(width, height, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}">{body}</svg>'


def label(text, x, y, size, colour=TEXT):
    return (f'<text x="{x}" y="{y}" font-family="Noto Sans CJK JP" font-weight="bold" font-size="{size}" '
            f'text-anchor="middle" fill="{colour}">{text}</text>')


def plate(width, height, fill, edge):
    return f'<path d="M12 1H{width - 1}V{height - 12}L{width - 12} {height - 1}H1V12Z" fill="{fill}" stroke="{edge}" stroke-width="2"/>'


for index, (colour, skyline) in enumerate(AREAS):
    builtin.sprite(f"BossRush/Area{index}", svg(480, 220, f"""
        <linearGradient id="s" x2="0" y2="1"><stop stop-color="{INK}"/><stop offset="1" stop-color="{colour}" stop-opacity=".55"/></linearGradient>
        {plate(480, 220, "url(#s)", LINE)}<path d="{skyline}" fill="{PANEL}" stroke="{colour}" stroke-width="3"/>
        <circle cx="400" cy="56" r="22" fill="{colour}" opacity=".8"/>"""))

for name, text, colour in (("Lost", "撤退", MUTED), ("Clear", "踏破", ACCENT)):
    builtin.sprite(f"BossRush/Result{name}", svg(320, 140, f'<rect x="10" y="10" width="300" height="120" rx="8" fill="none" '
                                                          f'stroke="{colour}" stroke-width="8" transform="rotate(-6 160 70)"/>'
                                                          + label(text, 160, 96, 72, colour)))
    builtin.sprite(f"BossRush/Title{name}", svg(360, 64, plate(360, 64, RAISED, colour) + label(
        "作戦終了" if name == "Lost" else "全域踏破", 180, 44, 32, colour)))

for name, text, colour in (("Fail", "失敗", BAD), ("Win", "成功", GOOD)):
    builtin.sprite(f"BossRush/Attack{name}", svg(240, 80, plate(240, 80, PANEL, colour) + label(text, 120, 56, 44, colour)))
    builtin.sprite(f"BossRush/Stamp{name}", svg(120, 120, f'<circle cx="60" cy="60" r="52" fill="none" stroke="{colour}" '
                                                         f'stroke-width="6"/>' + label("奇" if name == "Win" else "×", 60, 78, 52, colour)))

for name, colour, path in (("Good", GOOD, "M16 4L28 20H20V30H12V20H4Z"), ("Bad", BAD, "M16 30L28 14H20V4H12V14H4Z")):
    builtin.sprite(f"BossRush/Arrow{name}", svg(32, 34, f'<path d="{path}" fill="{colour}" stroke="{INK}" stroke-width="2"/>'))
    builtin.sprite(f"BossRush/Word{name}", svg(120, 150, f'<linearGradient id="w" x2="0" y2="1"><stop stop-color="{RAISED}"/>'
                                                        f'<stop offset="1" stop-color="{colour}" stop-opacity=".35"/></linearGradient>'
                                                        + plate(120, 150, "url(#w)", colour)))

for name, colour in (("Find", LINK), ("Ambush", BAD)):
    mark = ('<circle cx="90" cy="80" r="44" fill="none" stroke="{0}" stroke-width="8"/><path d="M120 112l36 36" '
            'stroke="{0}" stroke-width="12" stroke-linecap="round"/>' if name == "Find" else
            '<path d="M40 140L100 20L160 140Z" fill="none" stroke="{0}" stroke-width="8" stroke-linejoin="round"/>'
            '<path d="M100 64V104M100 118V126" stroke="{0}" stroke-width="10" stroke-linecap="round"/>').format(colour)
    builtin.sprite(f"BossRush/Event{name}", svg(200, 160, mark))

for state, colour in enumerate((LINE, ACCENT)):
    builtin.sprite(f"BossRush/Step{state}", svg(28, 20, f'<path d="M2 2L14 10L2 18M14 2L26 10L14 18" fill="none" '
                                                       f'stroke="{colour}" stroke-width="4" stroke-linejoin="round"/>'))

for index, (name, (colour, _)) in enumerate(zip(("操車場", "運河", "鋳造所", "嵐の前線"), AREAS)):
    builtin.sprite(f"BossRush/AreaName{index}", svg(240, 48, f'<path d="M0 44H240" stroke="{colour}" stroke-width="4"/>'
                                                           + label(name, 120, 36, 32, colour)))

builtin.sprite("BossRush/TabOn", svg(120, 48, plate(120, 48, ACCENT, ACCENT)))
builtin.sprite("BossRush/TabOff", svg(70, 40, plate(70, 40, RAISED, LINE)))
# A stage not reached yet: a sunken, hatched plate, with no mark that would read as something to tap.
builtin.sprite("BossRush/PreviewEmpty", svg(160, 108, plate(160, 108, INK, LINE) + '<clipPath id="c"><rect x="10" y="10" '
                                            'width="140" height="88"/></clipPath><path clip-path="url(#c)" d="'
                                            + "".join(f"M{x} 98L{x + 88} 10" for x in range(-78, 150, 16))
                                            + f'" stroke="{PANEL}" stroke-width="4"/>'))
