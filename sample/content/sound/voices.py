"""A voice bank for each doll. Her lines share a few takes, chosen by length, which keeps the banks small."""

from content.data.roster import DOLLS
from content.data.voice_texts import LINES
from packer import cue_sheet
from packer.synth import voice

TAKES = ["はいっ", "いきます", "まかせて、ください", "おかえりなさい、だいりにん", "きょうも、いっしょに、がんばりましょうね"]

for number, doll in enumerate(DOLLS):
    takes = {len(text): voice(text, pitch=235 + number * 37 % 110) for text in TAKES}
    for kind, (_, text) in LINES.items():
        nearest = min(takes, key=lambda length: abs(length - len(text)))
        cue_sheet(f"cv_dolls{doll.key}").cue(f"{doll.arms[0].skins[0].id}_CV_{kind}", takes[nearest])
