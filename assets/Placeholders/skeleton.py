"""The figure that stands in for a skeleton that has not been downloaded: a silhouette that can do all a unit can."""

from packer import Rig, builtin

STYLE = 'fill="#3a4c6b" stroke="#93a1b8" stroke-width="2" stroke-linejoin="round"'

rig = Rig(origin=(0, 0))
rig.bone("enemy_root", at=(90, 0))
rig.bone("body", at=(0, -40))
rig.part("legs", "root", (0, 0), f'<path d="M-18-44h14V0h-14zM4-44h14V0H4z" {STYLE}/>')
rig.slot("coat", "body", f'<path d="M-18-92h36l14 56h-64z" {STYLE}/>')
rig.part("head", "body", (0, -92), f'<circle cy="-122" r="34" {STYLE}/>')

rig.animation("hold", 1.6).key("body", y=[0, -2, 0]).key("head", rotation=[0, 2, 0])
rig.alias("hold", "march", "Melee0Loop", "Melee1Loop", "underattackH2", "underattackM2", "underattackDLoop", "missH2",
          "missM2", "missA2", "underattackHC2", "underattackHLoop")
rig.animation("underattackH1", 0.3).key("body", rotation=[0, 8, 0])
rig.alias("underattackH1", "underattackH3", "underattackM1", "underattackM3", "underattackD", "underattackDR",
          "underattackH", "underattackHR", "underattackHC1", "underattackHC3", "Melee0Act", "Melee1Act", "Melee2Act",
          "Melee2ActC", *[f"miss{stance}{step}" for stance in "HMA" for step in "13"],
          *[f"Melee2{a}{result}{c}" for a in ("", "A") for result in ("win", "lose") for c in ("", "C")])
rig.animation("dead", 0.5).key("root", rotation=[0, 80])
rig.alias("dead", "deadH", "deadM")
rig.animation("SubshakeAct", 0.2)
rig.alias("SubshakeAct", "SubshakeLoop", "SubshakeEnd", "SubshakeOff", "SubengineSlow", "SubengineFast")

builtin.skeleton("Dolls_Null/ARM_Null/F4U_SkeletonData", rig)
