"""Turns assets/, sample/content/ and tests/fixtures/ into what the client reads. See docs/content.md."""

import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path[0] = str(Path(__file__).resolve().parent.parent)

from packer.pack import main

sys.exit(main())
