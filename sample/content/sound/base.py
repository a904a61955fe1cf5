"""The sound project, the effects that every screen uses, and a first cue for each of the standing sheets."""

from packer import cue_sheet, sound_project
from packer.synth import effect, music

sound_project("Velkaras", {
    "Category_BGM": {},
    "Category_SE": {"limit": 12},
    "Category_Voice": {},
    # The control is the game speed divided by 3.
    "Category_limit_SE": {"limit": 8, "controls": {"AisacControl_playback_rate": [[1 / 3, 1], [1, 1.6]]}},
})

# A family's variants are one effect at rising pitches.
BUTTONS = {
    "normal": ("tap", " ABC"),
    "back": ("cancel", " ABC"),
    "check": ("confirm", " ABC"),
    "selection": ("tap", "AB"),
    "flip": ("flip", " ABC"),
    "unlock": ("unlock", " ABCF"),
    "build": ("clank", "ABC"),
    "delete": ("whoosh", " "),
    "inlay": ("clank", " "),
    "error": ("error", " "),
    "popup": ("popup", " "),
}
for family, (kind, variants) in BUTTONS.items():
    for number, variant in enumerate(variants):
        cue_sheet("SE_Base").cue(f"Button_{family}_{variant}".removesuffix("_ "), effect(kind, 2 * number))

DRAWS = {
    "Begin_CN": effect("charge"),
    "One_CN": effect("unlock"),
    "Ten_CN": effect("fanfare"),
    "Effect": effect("whoosh", 5),
    "One": effect("unlock"),
    "Ten": effect("fanfare"),
    "Open": effect("clank", -12).then(effect("whoosh")),
    "ShingA": effect("sparkle"),
    "ShingB": effect("sparkle", 4),
    "Star": effect("coin"),
}
for name, sound in DRAWS.items():
    cue_sheet("SE_UI").cue(f"ChouKa_{name}", sound)

for kind in ("shot", "hit", "blast"):
    cue_sheet("SE_Battle").cue(f"Battle_{kind}", effect(kind), category="Category_limit_SE")
for kind in ("alarm", "step", "blast"):
    cue_sheet("SE_AVG").cue(f"AVG_{kind}", effect(kind))

cue_sheet("BGM_Main").cue("100_Login", music("lighthouse", "calm"))
cue_sheet("BGM_Main").cue("101_MainScreen", music("harbour", "bright"))
cue_sheet("BGM_AVG").cue("AVG_Quiet", music("letters", "sad", bars=4))
