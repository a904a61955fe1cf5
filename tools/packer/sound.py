"""Cue sheets and the sound project."""

from .archive import Archive
from .project import PackError, caller, to_json

_sheets = {}
_projects = {}


class CueSheet:
    def __init__(self, name):
        self.name = name
        self.sheet = Archive(f"{name}.acb")
        # Music sheets keep their wave data in a file of its own.
        self.waves = Archive(f"{name}.awb") if "BGM" in name else self.sheet
        self.categories = {}

    def cue(self, name, sound, category=None, loop=None, volume=1):
        """Adds a cue. By default the sheet's name decides: "BGM" loops as music, "cv_" is voice, the rest effects."""
        is_music = self.waves is not self.sheet
        category = category or (
            "Category_BGM" if is_music else "Category_Voice" if self.name.startswith("cv_") else "Category_SE")
        self.categories.setdefault(category, caller())
        self.sheet.add(name, "cue", source=caller(), milliseconds=round(sound.seconds * 1000), category=category,
                       loop=is_music if loop is None else loop, volume=volume)
        self.waves.add(name, "ogg", sound.ogg(), caller())


def cue_sheet(name):
    """The sheet `name`.acb; any module may add to it."""
    return _sheets.setdefault(name, CueSheet(name))


def sound_project(name, categories):
    """The project `name`.acf. A category is {"bus": name, "limit": playbacks, "controls": {name: rate curve}}."""
    _projects[name] = categories


def finish():
    archives = {}
    for name, categories in _projects.items():
        project = archives[f"{name}.acf"] = Archive(f"{name}.acf")
        project.add("categories", "json", to_json(categories))
    known = {category for categories in _projects.values() for category in categories}
    for sheet in _sheets.values():
        for category in sheet.categories.keys() - known:
            raise PackError(f'{sheet.categories[category]}: no sound project has the category "{category}"')
        archives |= {sheet.sheet.name: sheet.sheet, sheet.waves.name: sheet.waves}
    return archives
