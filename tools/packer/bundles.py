"""Bundles of assets: the downloaded ones, the app's own and the tests'."""

import gzip

from .archive import Archive
from .atlas import Drawing, lay_out
from .project import PackError, caller, relative, to_json

_NOT_ASSETS = {".py", ".pyc", ".cpp", ".h", ".md"}


class Bundle:
    def __init__(self, name):
        self.archive = Archive(name)
        self.lossy = False  # For large paintings; it would soften the edges of interface art.
        self._sprites = {}
        self._fallbacks = {}

    def sprite(self, name, svg, group=None, scale=None):
        """Sprites of one `group` are the parts of the multi-part asset of that name."""
        drawing = Drawing.parse(svg, f"{caller()} ({name})")
        drawing.scale = scale or drawing.scale
        self._add_drawing(name, drawing, group)

    def fallback_sprite(self, name, svg):
        """A sprite that is packed only if no module draws one of that name."""
        self._fallbacks[name] = (Drawing.parse(svg, f"{caller()} ({name})"), None, False)

    def text(self, name, content):
        """A text asset; anything but a string is written as JSON."""
        self.archive.add(name, "txt", content.encode() if isinstance(content, str) else to_json(content), caller())

    def template(self, name, xml, source=None):
        source = source or f"{caller()} ({name})"
        self.archive.add(name, "xml", xml.encode(), source)

    def skeleton(self, name, rig):
        source = f"{caller()} ({name})"
        document, parts = rig.export(name, source)
        for part, drawing in parts.items():
            self._add_drawing(part, drawing, None, hidden=True)
        self.archive.add(name, "skeleton", gzip.compress(to_json(document), 6, mtime=0), source)

    def file(self, name, kind, data):
        """An asset of a type whose decoder the game registers itself."""
        self.archive.add(name, kind, data, caller())

    def add_folder(self, folder, skip=()):
        """Adds every file under its path without the extension. Pictures lose a leading "Art/"."""
        for path in sorted(folder.rglob("*")):
            inside = path.relative_to(folder)
            if not path.is_file() or path.suffix in _NOT_ASSETS or path.name[0] == "." or inside.parts[0] in skip:
                continue
            name, source = inside.with_suffix("").as_posix(), relative(path)
            if path.suffix == ".svg":
                self._add_svg(name.removeprefix("Art/"), path.read_text(encoding="utf-8"), source)
            else:
                self.archive.add(name, path.suffix[1:], path.read_bytes(), source)

    def _add_svg(self, name, svg, source):
        symbols = Drawing.symbols(svg, source)
        for symbol, drawing in symbols.items():
            # Downloaded assets are asked for by bare name; built-in ones by path.
            self._add_drawing(f"{name}/{symbol}" if self in (builtin, fixtures) else symbol, drawing, name)
        if not symbols:
            self._add_drawing(name, Drawing.parse(svg, source), None)

    def _add_drawing(self, name, drawing, group, hidden=False):
        if name in self._sprites:
            first = self._sprites[name][0].source
            raise PackError(f'{drawing.source}: {self.archive.name} already has the sprite "{name}" (from {first})')
        self._sprites[name] = (drawing, group, hidden)

    def finish(self):
        """Starts rasterising. Each top folder has its own pages, so a screen loads only the art near its own."""
        self._sprites = self._fallbacks | self._sprites
        folders = {}
        for name, (drawing, _, _) in self._sprites.items():
            folders.setdefault(name.split("/")[0] if "/" in name else "", {})[name] = drawing
        for folder, drawings in folders.items():
            for number, page in enumerate(lay_out(drawings)):
                texture = f"{folder}#{number}"
                self.archive.add(texture, "page", page.encode(self.lossy), size_px=[page.width, page.height])
                for name, drawing, x, y in page.places:
                    _, group, hidden = self._sprites[name]
                    self.archive.add(name, "part" if hidden else "sprite", group=group, page=texture,
                                     rect=[x, y, *drawing.pixels], units=drawing.size, border=drawing.border,
                                     pivot=drawing.pivot)
        return self.archive


builtin = Bundle("the app")
fixtures = Bundle("the fixtures")
downloads = {}


def bundle(name):
    """The downloadable bundle of that name; any module may add to it."""
    return downloads.setdefault(name, Bundle(name))
