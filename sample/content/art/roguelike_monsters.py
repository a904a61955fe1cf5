"""The monsters of the run's map: one model a kind, which appears, stands, strikes its room and falls."""
from content.art.draw import svg
from packer import bundle

ART = bundle("rogue_res_1")
INK = "#0C111B"

# A hunched gnawer of rails: a low back of plates, a long jaw and three pale eyes.
GNAWER = svg((-70, -120, 140, 128), (
    f'<ellipse cx="0" cy="0" rx="50" ry="8" fill="{INK}" opacity="0.35"/>'
    f'<path d="M-52 -6Q-58 -60 -18 -78Q20 -92 44 -62Q58 -44 52 -6Z" fill="#5B3A5E" stroke="{INK}" stroke-width="3"/>'
    f'<path d="M-40 -58L-30 -82L-16 -66L-4 -92L8 -70L22 -88L30 -64" fill="#8E5A8C" stroke="{INK}" stroke-width="3" '
    f'stroke-linejoin="round"/>'
    f'<path d="M20 -40Q62 -44 66 -24Q58 -8 22 -14Z" fill="#74476F" stroke="{INK}" stroke-width="3"/>'
    f'<path d="M30 -16L36 -8L42 -16L48 -8L54 -17" fill="none" stroke="#F1E6D2" stroke-width="3"/>'
    f'<circle cx="18" cy="-48" r="5" fill="#D7F36A"/><circle cx="30" cy="-52" r="4" fill="#D7F36A"/>'
    f'<circle cx="8" cy="-44" r="3" fill="#D7F36A"/>'
    f'<path d="M-40 -6V4M-16 -6V6M14 -6V6M38 -6V4" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>'))
ART.sprite("Monster_Gnawer", GNAWER)

# StartStatus: 0 not shown yet, 1 appearing, 2 standing. The strike's hit calls EnemyAttack, which ends the turn's wait,
# so a monster not shown yet strikes too.
MODEL = """<Node script="Animator Roguelike_EnemyAnimEvent" play="Hidden">
  <SpriteRenderer id="Body" sprite="{sprite}" color="{color}" draw-size="{size}" pos="0 0.42 0" sorting-order="30"/>
  <Clip name="Hidden">
    <Track target="Body" active="0: false" scale="0: 1"/>
    <To state="Appear" when="StartStatus=1"/>
    <To state="Stand" when="StartStatus=2"/>
    <To state="Attack" on="Attack"/>
  </Clip>
  <Clip name="Appear" length="0.5" ease="OutBack">
    <Track target="Body" active="0: true" scale="0: 0.2; 0.5: 1" local="0: 0 1.2 0; 0.5: 0 0.42 0"/>
    <To state="Stand"/>
  </Clip>
  <Clip name="Stand" length="1.6" loop="true">
    <Track target="Body" active="0: true" scale="0: 1; 0.8: 1.04; 1.6: 1"/>
    <To state="Attack" on="Attack"/>
  </Clip>
  <Clip name="Attack" length="0.6">
    <Track target="Body" local="0: 0 0.42 0; 0.25: 0.28 0.3 0; 0.6: 0 0.42 0" scale="0: 1; 0.25: 1.15; 0.6: 1"/>
    <Event time="0.25" call="EnemyAttack"/>
    <To state="Stand"/>
  </Clip>
  <Clip name="Death" length="0.8">
    <Track target="Body" scale="0: 1; 0.8: 0" local="0: 0 0.42 0; 0.8: 0 0.1 0"/>
  </Clip>
  <Any><To state="Death" on="Death"/></Any>
</Node>
"""
ART.template("Enemy_Gnawer", MODEL.format(sprite="Monster_Gnawer", color="#FFFFFF", size="1.1 1.0"))
# The warden of a nest: a gnawer grown huge and pale, that waits in the boss's room.
ART.template("Enemy_Warden", MODEL.format(sprite="Monster_Gnawer", color="#F2C8D8", size="1.6 1.45"))
# The warden's record names it by its skin id, whose looks are "Enemy_" and the id from its fourth character on.
ART.template("BSSWarden", MODEL.format(sprite="Monster_Gnawer", color="#F2C8D8", size="1.6 1.45"))

# The core that every nest guards, shown in the reward box until a boss of the run has a look of its own.
CORE = svg((-70, -150, 140, 158), (
    f'<ellipse cx="0" cy="0" rx="54" ry="9" fill="{INK}" opacity="0.35"/>'
    f'<path d="M-44 -4L-30 -30H30L44 -4Z" fill="#3A2F48" stroke="{INK}" stroke-width="3"/>'
    f'<path d="M0 -144L30 -84L0 -30L-30 -84Z" fill="#B57BFF" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
    f'<path d="M0 -144L10 -84L0 -30L-12 -84Z" fill="#E4CCFF" opacity="0.8"/>'
    f'<path d="M-30 -84H30" stroke="{INK}" stroke-width="2"/>'
    f'<circle cx="0" cy="-86" r="7" fill="#FFFFFF" opacity="0.85"/>'))
ART.sprite("Monster_Core", CORE)
ART.template("Enemy_C", MODEL.format(sprite="Monster_Core", color="#FFFFFF", size="1.0 1.1"))
