"""The contact sheets' routes reach every scene, and their scripts differ by size only where a line says so."""

import importlib.machinery
import importlib.util
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
loader = importlib.machinery.SourceFileLoader("contact_sheet", str(ROOT / "tools/contact_sheet/run"))
spec = importlib.util.spec_from_loader("contact_sheet", loader)
sheet = importlib.util.module_from_spec(spec)
loader.exec_module(sheet)


class RoutesTest(unittest.TestCase):
    def test_every_scene_is_shot_and_every_shot_names_a_scene(self):
        routes = sheet.read_routes(ROOT / "tools/contact_sheet/routes")
        scenes = {path.stem for path in (ROOT / "assets/Scenes").glob("*.xml")}
        shown = {caption.split()[0] for route in routes for caption, _ in route.shots}
        self.assertEqual(sorted(scenes - shown), [])
        self.assertEqual(sorted(shown - scenes), [])
        names = [route.name for route in routes]
        self.assertEqual(len(names), len(set(names)))


class ScriptTest(unittest.TestCase):
    def test_a_sized_line_is_played_at_its_size_and_an_audit_comes_before_each_shot(self):
        with tempfile.NamedTemporaryFile("w", suffix=".routes", delete=False) as file:
            file.write("# a comment\n== one --account veteran\nhome\n@1024x768 tap 10 20\nshot MainScene home => h\n")
        (route,) = sheet.read_routes(file.name)
        Path(file.name).unlink()
        self.assertEqual((route.options, route.shots), (["--account", "veteran"], [("MainScene home", "h")]))
        wide = sheet.script(route, "2520x1080", False).splitlines()
        self.assertEqual(wide, ["home", "wait 1", "shot one-00-2520x1080.png"])
        square = sheet.script(route, "1024x768", True).splitlines()
        self.assertEqual(square, ["home", "tap 10 20", "wait 1", "audit", "shot audit-one-00-1024x768.png"])


if __name__ == "__main__":
    sys.exit(unittest.main())
