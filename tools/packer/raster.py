"""SVG rasterising through librsvg and cairo. In-process, because a movie alone has hundreds of frames."""

import contextlib
import ctypes
import functools
from ctypes import POINTER, byref, c_char_p, c_double, c_int, c_size_t, c_uint, c_void_p

from .project import PackError

_Box = c_double * 4
_Writer = ctypes.CFUNCTYPE(c_int, c_void_p, c_void_p, c_uint)


class _Error(ctypes.Structure):
    _fields_ = [("domain", c_uint), ("code", c_int), ("message", c_char_p)]


@functools.cache
def _library():
    # Looking symbols up in librsvg also finds those of cairo and GObject, which it links.
    library = ctypes.CDLL("librsvg-2.so.2")
    for name, result, arguments in [
        ("rsvg_handle_new_from_data", c_void_p, [c_char_p, c_size_t, c_void_p]),
        ("rsvg_handle_render_document", c_int, [c_void_p] * 4),
        ("rsvg_handle_get_geometry_for_layer", c_int, [c_void_p] * 6),
        ("g_object_unref", None, [c_void_p]),
        ("cairo_image_surface_create_for_data", c_void_p, [c_void_p] + [c_int] * 4),
        ("cairo_surface_write_to_png_stream", c_int, [c_void_p, _Writer, c_void_p]),
        ("cairo_surface_destroy", None, [c_void_p]),
        ("cairo_create", c_void_p, [c_void_p]),
        ("cairo_destroy", None, [c_void_p]),
    ]:
        function = getattr(library, name)
        function.restype, function.argtypes = result, arguments
    return library


@contextlib.contextmanager
def _document(svg, source):
    error, data = POINTER(_Error)(), svg.encode()
    handle = _library().rsvg_handle_new_from_data(data, len(data), byref(error))
    if handle:
        yield handle, byref(error)
        _library().g_object_unref(handle)
    if error:
        raise PackError(f"{source}: {error.contents.message.decode()}")


def ink_box(body, source):
    """The x, y, width and height that an SVG fragment paints."""
    svg = f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink">{body}</svg>'
    ink = _Box()
    with _document(svg, source) as (handle, error):
        _library().rsvg_handle_get_geometry_for_layer(handle, None, _Box(0, 0, 4096, 4096), ink, _Box(), error)
    return list(ink)


class Bitmap:
    """Premultiplied BGRA pixels, top row first."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.pixels = bytearray(width * height * 4)

    def _surface(self):
        memory = (ctypes.c_char * len(self.pixels)).from_buffer(self.pixels)
        return _library().cairo_image_surface_create_for_data(memory, 0, self.width, self.height, self.width * 4)

    def draw(self, svg, source):
        library = _library()
        with _document(svg, source) as (handle, error):
            surface = self._surface()
            context = library.cairo_create(surface)
            library.rsvg_handle_render_document(handle, context, _Box(0, 0, self.width, self.height), error)
            library.cairo_destroy(context)
            library.cairo_surface_destroy(surface)
        return self

    def paste_extruded(self, other, x, y, margin):
        """Repeats the edge pixels outwards, so that filtering never blends a sprite with its neighbours."""
        stride = other.width * 4
        for line in range(-margin, other.height + margin):
            start = min(max(line, 0), other.height - 1) * stride
            row = other.pixels[start:start + stride]
            row = row[:4] * margin + row + row[-4:] * margin
            target = ((y + line) * self.width + x - margin) * 4
            self.pixels[target:target + len(row)] = row

    def png(self):
        chunks = []
        surface = self._surface()
        writer = _Writer(lambda _, data, size: chunks.append(ctypes.string_at(data, size)) or 0)
        _library().cairo_surface_write_to_png_stream(surface, writer, None)
        _library().cairo_surface_destroy(surface)
        return b"".join(chunks)
