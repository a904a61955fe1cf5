class Rig: pass
