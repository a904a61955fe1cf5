"""The hangar behind the team screens, and the two stands that the figures wait on."""

from packer import builtin

WIDTH, HEIGHT, FLOOR = 1720, 1000, 660


def picture(width, height, stops, body, scale):
    ramp = "".join(f'<stop offset="{at}" stop-color="{colour}"/>' for at, colour in stops)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}" data-scale="{scale}"><defs>'
            f'<linearGradient id="wall" x2="0" y2="1">{ramp}</linearGradient><linearGradient id="beam" x2="0" y2="1">'
            '<stop stop-color="#54b1ff" stop-opacity=".16"/><stop offset="1" stop-color="#54b1ff" stop-opacity="0"/>'
            f'</linearGradient></defs>{body}</svg>')


def hangar():
    bays = "".join(f'<path d="M{x} 140h28V{FLOOR}h-28Z" fill="#0f1726"/>'
                   f'<path d="M{x + 60} 280h194v150h-194ZM{x + 157} 280v150M{x + 60} 355h194" fill="#22355a" stroke="#111a2b" stroke-width="8"/>'
                   f'<path d="M{x + 28} 230l129-80l129 80Z" fill="none" stroke="#0f1726" stroke-width="10"/>'
                   f'<path d="M{x + 137} 236h40l150 560h-340Z" fill="url(#beam)"/>' for x in range(-12, WIDTH, 286))
    seams = "".join(f"M{860 + step * 143} {FLOOR}L{860 + step * 330} {HEIGHT}" for step in range(-6, 7))
    seams += "".join(f"M0 {FLOOR + depth}H{WIDTH}" for depth in (0, 36, 88, 164, 270))
    body = (f'<rect width="{WIDTH}" height="{HEIGHT}" fill="url(#wall)"/>{bays}'
            f'<path d="{seams}" stroke="#3a4c6b" stroke-opacity=".35" stroke-width="2"/>')
    return picture(WIDTH, HEIGHT, ((0, "#0c111b"), (0.65, "#1a2740"), (0.66, "#141d30"), (1, "#0c111b")), body, 0.75)


def stand(top, bottom, scenery):
    outline = "M12 1H331V236L320 247H1V12Z"
    return picture(332, 248, ((0, top), (1, bottom)), f'<clipPath id="c"><path d="{outline}"/></clipPath>'
                   f'<g clip-path="url(#c)"><rect width="332" height="248" fill="url(#wall)"/>{scenery}</g>'
                   f'<path d="{outline}" fill="none" stroke="#3a4c6b" stroke-width="2"/>', 1.5)


CLOUDS = "".join(f'<path d="M{x} {y}q8-18 30-12q16-22 42-8q26-6 34 20Z" fill="#a5d0f0" opacity=".18"/>'
                 for x, y in ((-20, 90), (220, 60), (190, 220), (10, 240)))
FIELD = ('<path d="M0 96Q70 60 150 88T332 76V248H0Z" fill="#22384a"/><path d="M0 104H332V248H0Z" fill="#27443f"/>'
         '<path d="M0 130H332M0 170H332M0 222H332M110 104L20 248M222 104L312 248" stroke="#5bd69b" stroke-opacity=".12" stroke-width="2"/>')

builtin.sprite("Team/Hangar", hangar())
builtin.sprite("Team/SkyStand", stand("#16264a", "#35588c", CLOUDS))
builtin.sprite("Team/GroundStand", stand("#16264a", "#6f86ad", FIELD))
