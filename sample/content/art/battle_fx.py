"""The close-up's hit effects and sounds, and the tables that tie them to skills and animations."""
from content.art.draw import *
from content.data.roster import DOLLS, ENEMIES
from content.data.skills import skills
from packer import bundle, cue_sheet, data_file
from packer.synth import effect, noise, silence, tone

FX = bundle("battle_fx")
FLIGHT = 0.28  # A figure flinches 0.3 seconds after its effect starts.
SHOT_COLOURS = {"No": "#FF7A8A", "HE": ORANGE, "AP": BLUE, "FI": RED}
SQUARE = (-50, -50, 100, 100)

FX.sprite("Flash", svg(SQUARE, glow(0, 0, 50, "#FFFFFF", 0.9) + fill(star(0, 0, 50, 12, 7), "#FFFFFF")))
FX.sprite("Puff", svg(SQUARE, "".join(fill(oval(x, y, radius), colour) for colour, shift in (("#B8B8C0", 0), ("#FFFFFF", -5))
                                      for x, y, radius in ((shift, shift, 30 + shift), (22 + shift, -12 + shift, 22 + shift),
                                                           (-22, 8 + shift, 21 + shift), (8 + shift, 24 + shift, 21 + shift), (-8, -22, 21 + shift)))))
FX.sprite("Ring", svg(SQUARE, line(oval(0, 0, 46), "#FFFFFF", 4)))
FX.sprite("Slash", svg(SQUARE, "".join(place(fill("M-40-40Q14-14 40 40Q0 0-40-40Z", "#FFFFFF"), shift, -shift) for shift in (-9, 0, 9))))


def particles(sprite, count, order, name="Particles", **attributes):
    settings = dict(name=name, sprite=sprite, loop="false", rate=0, burst=count, duration=0.05, speed="0 0", sorting_order=order) | attributes
    return "<WorldParticles " + " ".join(f'{key.replace("_", "-")}="{value}"' for key, value in settings.items()) + "/>"


def tracer(colour, size, delay=0, x=0, y=0, steep=False):
    start, direction = (f"{x - 3} {y + 6}", -63.4) if steep else (f"{x - 10} {y + 1}", -5.7)
    speed = (6.7 if steep else 10) / FLIGHT
    return particles("Battle/Stage/Streak", 2, 60, pos=start, delay=delay, direction=direction, spread=0, speed=f"{speed:.1f} {speed:.1f}",
                     lifetime=f"{FLIGHT} {FLIGHT}", particle_size=f"{size} {size}", align_to_motion="true", blend="additive", colors=f"{light(colour, 0.5)}")


def blast(colour, size, delay=FLIGHT, x=0, y=0, tinted="Particles"):
    def between(low, high):
        return f"{low * size:.2f} {high * size:.2f}"

    at = dict(pos=f"{x} {y}", delay=delay)
    return (particles("Puff", 6, 50, **at, speed=between(0.8, 2.2), drag=2.5, gravity="0 1.2", lifetime="0.5 0.8", angle="0 360",
                      particle_size=between(0.7, 1.2), sizes="0.5 1 1.2", colors="#4A4452 0.7|#3A3846 0.4|#3A3846 0")
            + particles("Puff", 7, 52, **at, speed=between(1, 3), drag=5, lifetime="0.3 0.5", angle="0 360", particle_size=between(0.6, 1.1),
                        sizes="0.5 1.1 0.7", colors=f"white|#FFF0B0|{colour}|{dark(colour, 0.3)} 0")
            + particles("Ring", 1, 54, tinted, **at, lifetime="0.3 0.3", particle_size=between(3, 3), sizes="0.2 0.8 1", blend="additive", colors=f"{colour}|{colour} 0")
            + particles("Flash", 1, 56, **at, lifetime="0.16 0.16", angle="0 360", particle_size=between(2.8, 2.8), sizes="0.6 1 0.4", blend="additive", colors=f"white|{colour}")
            + particles("Battle/Stage/Streak", 12, 58, tinted, **at, speed=between(4, 9), drag=3, gravity="0 -6", lifetime="0.3 0.6",
                        particle_size=between(0.4, 0.9), align_to_motion="true", blend="additive", colors=f"white|{colour}|{colour} 0"))


def barrage(colour, tinted, is_flak):
    spots = ((-1.6, -0.3), (1.2, 0.2), (-0.1, -1.1), (2, -0.8), (-0.7, 0.5), (0.4, -0.3))
    return "".join(("" if is_flak else tracer(colour, 2, 0.13 * index, x, y, steep=True))
                   + blast(colour, 0.75 if is_flak else 1.05, round(FLIGHT + 0.13 * index, 2), x, y, tinted) for index, (x, y) in enumerate(spots))


def add(name, body, sound, seconds=0.6, shakes=0, power=0.1):
    FX.template(name, f'<Node script="AttackEffect BattleSound" OverTime="{seconds}" Count="8" Time="0.02" Power="{power}" '
                      f'Shake_Count="{shakes}" Shake_IntervalTime="0.13">{body}</Node>')
    cue_sheet("SE_Battle").cue(name, silence(FLIGHT).then(sound), category="Category_limit_SE")


RUMBLE = effect("blast") + silence(0.25).then(effect("blast", pitch=3))
for kind, colour in SHOT_COLOURS.items():
    # Enemies fire plain shots, which take their colour.
    tinted = "color_Glow" if kind == "No" else "Particles"
    add(f"U_Shell_{kind}", tracer(colour, 4) + blast(colour, 1.4, tinted=tinted), effect("blast", pitch=4), shakes=1)
    add(f"U_Rocket_{kind}", tracer(colour, 4, steep=True) + blast(colour, 1.7, tinted=tinted), effect("blast", pitch=4), shakes=1, power=0.14)
    add(f"U_Gun_{kind}", tracer(colour, 2.5) + blast(colour, 0.8, tinted=tinted), effect("hit"), shakes=1, power=0.04)
    add(f"Barrage_{kind}", barrage(colour, tinted, False), RUMBLE, 1.1, 6, 0.16)
    add(f"Flak_{kind}", barrage(colour, tinted, True), RUMBLE, 1.1, 6)
add("U_Claw", particles("Slash", 1, 60, "color_Slash", delay=FLIGHT - 0.08, lifetime="0.3 0.3", particle_size="3.4 3.4", sizes="0.6 1 1.1",
                        blend="additive", colors="white|bad|bad 0") + blast(RED, 0.7), effect("hit"), shakes=1)
for shot in ("Shell", "Rocket", "Gun", "Claw"):
    add(f"U_{shot}_miss", tracer(MUTED, 2.5) + particles("Puff", 4, 50, delay=FLIGHT, speed="0.6 1.6", drag=3, lifetime="0.4 0.7",
                                                         particle_size="0.6 1", colors="#C8CCD8 0.6|#C8CCD8 0"), effect("whoosh", pitch=7), 0.4)

cue_sheet("SE_Battle").cue("Battle_CutIn", effect("whoosh") + silence(0.2).then(effect("sparkle")))
for name, sound in dict(Charge=effect("charge"), Rush=effect("whoosh"), Clash=effect("clank") + effect("hit"),
                        Burst=effect("shot", pitch=4).then(effect("shot", pitch=4)), Ready=noise(0.08) + tone(420, 0.2, 640, "soft", 0.25)).items():
    cue_sheet("SE_Battle").cue(f"Battle_{name}", sound, category="Category_limit_SE")

ANIMATION_SOUNDS = dict(attack="shot", attack2="Burst", skill="shot", transform="Charge", transhold="Ready", transmarch="Ready", Melee1Act="Ready",
                        Melee2Act="Rush", Melee2ActC="Rush", Melee2win="Clash", Melee2Awin="Clash", Melee2winC="Clash", Melee2AwinC="Clash")
SKINS = ([(f"dolls{doll.key}", skin.id) for doll in DOLLS for skin in doll.skins] + [(f"enemy{enemy.key}", enemy.skin_id) for enemy in ENEMIES])
for home, skin in SKINS:
    bundle(home).text(f"{skin}_AnimSound", dict(ArmID=skin, SkillList=[
        dict(SpineAnimName=animation, SoundName=f"Battle_{cue}") for animation, cue in ANIMATION_SOUNDS.items()]))


def animation_of(skill):
    if skill["skillTarget"]["targetCount"] != 1:
        return "skill"
    return "attack2" if skill["shots"] > 1 else "attack"


@data_file("FX_Info")
def skill_animations():
    """Jobs and equipment lend skills to any unit, so every unit lists every attack."""
    rows = [dict(Skill_ID=skill["skillid"], Spine_Anim=animation_of(skill), Effect_ID=animation_of(skill)) for skill in skills() if skill["power"]]
    for unit_id in [arms.id for doll in DOLLS for arms in doll.arms] + [enemy.skin_id for enemy in ENEMIES]:
        yield dict(ArmID=unit_id, Skill_Info=rows)
