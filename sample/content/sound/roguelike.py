"""The run's two map musics and the bomb."""
from packer import cue_sheet
from packer.synth import effect, music

cue_sheet("BGM_Main").cue("108_MainScreen_Nightmare", music("fogline", "tense", bars=4))
cue_sheet("BGM_Main").cue("304_BGM_Crystal_Throne_B", music("glasshall", "bright", bars=4))
cue_sheet("SE_UI").cue("Map_bomb", effect("blast", pitch=-5))
