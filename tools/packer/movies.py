"""Movie archives: WebM VP9 rendered from a function of time."""

import tempfile
from pathlib import Path

from .archive import Archive
from .atlas import Drawing
from .project import cached, caller, run

_archives = {}


class MovieArchive:
    def __init__(self, name):
        self.archive = Archive(f"{name}.cpk")

    def movie(self, name, draw, seconds, size=(640, 360), fps=15, alpha=False, sound=None, quality=36):
        """Adds `name`.usm. draw(time) returns a frame's SVG; a lower `quality` number is finer."""
        source = f"{caller()} ({name})"
        frames = [draw(number / fps) for number in range(max(1, round(seconds * fps)))]
        video = cached(("movie", frames, size, fps, alpha, quality),
                       lambda: _encode(frames, size, fps, alpha, quality, source))
        self.archive.add(f"{name}.usm", "webm", video, source, size_px=size, fps=fps, frames=len(frames))
        if sound:
            self.archive.add(f"{name}.usm", "ogg", sound.ogg(), source,
                             milliseconds=round(sound.seconds * 1000))


def _encode(frames, size, fps, alpha, quality, source):
    with tempfile.TemporaryDirectory() as folder:
        movie = Path(folder, "movie.webm")
        pixels = (Drawing.parse(frame, source).render(*size).pixels for frame in frames)
        colour = ["-vf", "unpremultiply=inplace=1", "-pix_fmt", "yuva420p"] if alpha else ["-pix_fmt", "yuv420p"]
        run(["ffmpeg", "-v", "error", "-f", "rawvideo", "-pix_fmt", "bgra", "-s", "{}x{}".format(*size), "-r", fps,
             "-i", "-", *colour, "-c:v", "libvpx-vp9", "-deadline", "realtime", "-cpu-used", 7, "-crf", quality,
             "-b:v", 0, "-g", 2 * fps, "-threads", 1, "-fflags", "+bitexact", movie], pixels)
        return movie.read_bytes()


def movie_archive(name):
    """The archive `name`.cpk; any module may add to it."""
    return _archives.setdefault(name, MovieArchive(name))


def finish():
    return {movies.archive.name: movies.archive for movies in _archives.values()}
