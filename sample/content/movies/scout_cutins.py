"""The scout's cut-ins: a band across the screen, the aircraft streaking over it and its pilot's call sign."""
from content.art.draw import INK, box, fade, fill, glow, line, place, polygon, svg
from packer import movie_archive

SECONDS = 1.6
WIDTH, HEIGHT = 640, 360
# (file, colour of the band, the aircraft's outline, call sign)
CUTINS = (("CUTIN_1_Fi156", "#C8503C", "M-60 0L40-6L60 0L40 6ZM-10-4L-4-40H8L4-4ZM-10 4L-4 40H8L4 4Z", "ツバメ"),
          ("CUTIN_2_Bv194", "#3E7EB8", "M-70 4Q-60-12 0-12Q60-12 70 4Q0 16-70 4ZM-30-10L-20-50H-8L-12-10Z", "クジラ"),
          ("CUTIN_3_Sr71", "#3A3A48", "M-90 0L50-5L90 0L50 5ZM-30 0L20-34L30-34L14 0L30 34L20 34Z", "フクロウ"))


def frame(colour, outline, sign):
    def draw(time):
        share = min(time / SECONDS, 1)
        width = WIDTH * min(share * 4, 1)
        band = fill(polygon([(0, 120), (width, 100), (width, 260), (0, 280)]), colour, 0.85)
        band += line(f"M0 118L{width:.0f} 98M0 282L{width:.0f} 262", "#FFE7A0", 3, 0.8)
        x = -120 + (WIDTH + 240) * share
        streak = "".join(line(f"M{x - 40 - 60 * at:.0f} {176 + 10 * at}H{x - 160 - 60 * at:.0f}", "#EEF2F8", 3, 0.6)
                         for at in range(3))
        craft = place(fill(outline, "#EEF2F8") + line(outline, INK, 3), round(x, 1), 180, 1.2, -6)
        words = (f'<text x="{WIDTH - 40}" y="250" font-family="Noto Sans CJK JP" font-weight="bold" font-size="48" '
                 f'text-anchor="end" fill="#EEF2F8">{sign}</text>')
        return svg((0, 0, WIDTH, HEIGHT), band
                   + glow(x, 180, 120, "#FFE7A0", 0.35) + streak + craft + fade(words, round(min(share * 3, 1), 2)))
    return draw


for name, colour, outline, sign in CUTINS:
    movie_archive("ScoutScene").movie(name, frame(colour, outline, sign), SECONDS, size=(WIDTH, HEIGHT), fps=10,
                                      alpha=True, quality=36)
