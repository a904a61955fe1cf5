"""What content modules import. See docs/content.md."""

import os

from .bundles import builtin, bundle, fixtures
from .data import data_file, declare, raw, ref
from .files import download_file, package, served_picture, signed_script
from .movies import movie_archive
from .project import PackError, game_day
from .raster import ink_box
from .rig import Rig
from .sound import cue_sheet, sound_project

# Benchmarks multiply the sample's row counts by this.
SCALE = int(os.environ.get("VELKARS_PACK_SCALE", "1"))
