"""The church's music, which a draw pauses while its own cues play."""
from packer import cue_sheet
from packer.synth import music

cue_sheet("BGM_Main").cue("106_Gacha_B", music("chapel", "calm"))
