"""SVG drawings, and their layout on texture pages."""

import re

from .project import PackError, cached, run
from .raster import Bitmap

PAGE_SIZE = 2048
OWN_TEXTURE_ABOVE = 640
MARGIN = 2

_TO_WEBP = "ffmpeg -v error -f png_pipe -i - -pix_fmt bgra -c:v libwebp -quality 86 -f image2pipe -".split()
_ATTRIBUTE = re.compile(r"""([\w:-]+)\s*=\s*(["'])(.*?)\2""", re.S)
_ROOT = re.compile(r"<svg\b([^>]*)>(.*)</svg\s*>", re.S)
_SYMBOL = re.compile(r"<symbol\b([^>]*)>(.*?)</symbol\s*>", re.S)
_NAMESPACES = {"xmlns": "http://www.w3.org/2000/svg", "xmlns:xlink": "http://www.w3.org/1999/xlink"}


def _attributes(text):
    return {name: value for name, _, value in _ATTRIBUTE.findall(text)}


class Drawing:
    """One picture: its size in canvas units, and what the root element's data attributes say."""

    def __init__(self, attributes, body, source):
        self.attributes, self.body, self.source = attributes, body, source
        box = self._numbers("viewBox", 4)
        sized = "width" in attributes and "height" in attributes and "%" not in attributes["width"]
        if not box and not sized:
            raise PackError(f"{source}: a picture needs a viewBox, or a width and a height")
        self.size = self._numbers("width", 1) + self._numbers("height", 1) if sized else box[2:]
        self.box = box or [0, 0, *self.size]
        if min(self.size) <= 0:
            raise PackError(f"{source}: the picture is empty")
        self.border = self._numbers("data-border", 4)
        self.pivot = self._numbers("data-pivot", 2)
        self.scale = (self._numbers("data-scale", 1) or [min(2, PAGE_SIZE / max(self.size))])[0]

    @staticmethod
    def parse(svg, source):
        match = _ROOT.search(svg)
        if not match:
            raise PackError(f"{source}: no <svg> element")
        return Drawing(_attributes(match[1]), match[2], source)

    @staticmethod
    def symbols(svg, source):
        """Each symbol of a sheet as a drawing, by id. A symbol whose id starts with "_" is only there to be used."""
        drawings, root = {}, _ROOT.search(svg)
        for text, body in _SYMBOL.findall(svg) if root else []:
            attributes = _attributes(text)
            name = attributes.pop("id", "_")
            if not name.startswith("_"):
                inherited = _attributes(root[1])
                for key in ("width", "height") if "viewBox" in attributes else ():
                    inherited.pop(key, None)
                shared = root[2] if "<use" in body else _SYMBOL.sub("", root[2])
                drawings[name] = Drawing(inherited | attributes, f"<defs>{shared}</defs>{body}", f"{source}#{name}")
        return drawings

    def _numbers(self, name, count):
        if name not in self.attributes:
            return None
        try:
            numbers = [float(word.removesuffix("px")) for word in self.attributes[name].replace(",", " ").split()]
        except ValueError:
            numbers = []
        if len(numbers) != count:
            raise PackError(f"{self.source}: {name} must hold {count} number(s)")
        return numbers

    @property
    def pixels(self):
        return tuple(max(1, round(side * self.scale)) for side in self.size)

    def svg(self, width, height):
        attributes = _NAMESPACES | self.attributes | {
            "width": width, "height": height, "viewBox": " ".join(map(str, self.box)), "preserveAspectRatio": "none"}
        text = " ".join(f'{name}="{value}"' for name, value in attributes.items())
        return f"<svg {text}>{self.body}</svg>"

    def render(self, width, height):
        return Bitmap(width, height).draw(self.svg(width, height), self.source)


class Page:
    """One texture, filled shelf by shelf."""

    def __init__(self, margin):
        self.margin = margin
        self.places = []
        self.width = self.height = self._x = self._y = 0

    def place(self, name, drawing, limit):
        width, height = (side + 2 * self.margin for side in drawing.pixels)
        x, y = (self._x, self._y) if self._x + width <= limit else (0, self.height)
        if self.places and y + height > PAGE_SIZE:
            return False
        self.places.append((name, drawing, x + self.margin, y + self.margin))
        self._x, self._y = x + width, y
        self.width, self.height = max(self.width, x + width), max(self.height, y + height)
        return True

    def encode(self, lossy):
        """PNG, or the much smaller WebP."""
        def make():
            page = Bitmap(self.width, self.height)
            for _, drawing, x, y in self.places:
                page.paste_extruded(drawing.render(*drawing.pixels), x, y, self.margin)
            return run(_TO_WEBP, [page.png()]) if lossy else page.png()

        return cached((_TO_WEBP if lossy else "page", self.margin, [(d.svg(*d.pixels), x, y) for _, d, x, y in self.places]), make)


def lay_out(drawings):
    """Pages that hold the named drawings."""
    pages, shared = [], None
    for name, drawing in sorted(drawings.items(), key=lambda item: (-item[1].pixels[1], item[0])):
        if max(drawing.pixels) > OWN_TEXTURE_ABOVE or "data-own-texture" in drawing.attributes:
            pages.append(Page(0))
            pages[-1].place(name, drawing, PAGE_SIZE)
        elif not shared or not shared.place(name, drawing, PAGE_SIZE):
            shared = Page(MARGIN)
            shared.place(name, drawing, PAGE_SIZE)
            pages.append(shared)
    return pages
