"""The music of the stages, and the two endings that the result screen switches to."""
from packer import cue_sheet
from packer.synth import music

cue_sheet("BGM_Main").cue("BGM_Battle", music("ironfront", "battle"))
cue_sheet("BGM_Main").cue("205_Battle_Win", music("homeward", "bright", bars=4))
cue_sheet("BGM_Main").cue("206_Battle_Lose", music("ashfall", "sad", bars=4))
