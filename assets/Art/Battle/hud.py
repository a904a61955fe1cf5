"""The battle's loading picture and its selection marks."""
from content.art.draw import WHITE, box, fill, line, ramp, svg
from content.art.scenery import airship, rail_yard
from packer import builtin

ARROW = "M-16-26H16L0 0Z"

builtin.sprite("Battle/Loading", svg((0, 0, 1280, 720), rail_yard(), 1))
builtin.sprite("Battle/LoadingShip", svg((-130, -56, 260, 114), airship(0, 0, 1, "#93A1B8")))
builtin.sprite("Battle/SelectArrow", svg((-20, -30, 40, 34), fill(ARROW, WHITE) + line(ARROW, "#0C111B", 2)))
builtin.sprite("Battle/SelectWall", '<svg viewBox="0 0 100 80" data-pivot="0.5 0">'
               + ramp(box(0, 0, 100, 80), (WHITE, 0), WHITE) + "</svg>")

# A unit card's frame, and the frame of the chosen one.
builtin.sprite("Battle/CardFrame", '<svg viewBox="0 0 32 32" data-border="12 12 12 12"><path '
               'd="M10.3105 0.75H31.25V21.6895L21.6895 31.25H0.75V10.3105Z" fill="none" stroke="#3A4C6B" '
               'stroke-width="1.5"/></svg>')
builtin.sprite("Battle/CardFrameChosen", '<svg viewBox="0 0 32 32" data-border="12 12 12 12"><path '
               'd="M10.621 1.5H30.5V21.379L21.379 30.5H1.5V10.621Z" fill="none" stroke="#FFC000" '
               'stroke-width="3"/></svg>')
