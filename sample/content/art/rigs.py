"""The battle skeletons. Dolls and machines share one set of motions, which drives their bones by role."""
from content.art.body import figures
from content.art.draw import *
from content.art.machines import machine
from content.art.small_figure import FACES, GUN_SCALE, HIP, NECK, SmallFigure
from content.data.roster import ARTILLERY, ATTACKER, BOMBER, DESTROYER, DOLLS, ENEMIES, FIGHTER, FLAK, TANK
from packer import Rig, builtin, bundle

HIT_EFFECTS = {FIGHTER: "Gun", ATTACKER: "Rocket", BOMBER: "Rocket", TANK: "Shell", DESTROYER: "Shell", FLAK: "Gun",
               ARTILLERY: "Shell"}
SHOT_COLOURS = {"HE": ORANGE, "AP": BLUE, "FI": RED, "No": GOLD}
LIMP = dict(leg=-14, wing=-16, tail=-12, head=10, gun=14)


def muzzle_flash(colour):
    return (glow(14, 0, 44, colour, 0.9) + fill("M-4 0L16-24L17-9L40-15L32-5L74 0L32 5L40 15L17 9L16 24Z",
                                                light(colour, 0.35))
            + fill("M0 0L14-8L44 0L14 8Z", "#FFFFFF"))


class Puppet:
    """A rig that is authored facing right at any size, and built facing either way."""

    def __init__(self, unit_class, facing=1, size=1):
        self.rig, self.flies, self.facing, self.size = Rig(scale=1.5), unit_class <= BOMBER, facing, size
        self.effect = HIT_EFFECTS[unit_class]
        self.area_event = ("AA", "Flak") if unit_class == FLAK else ("bomb", "Barrage")
        self.roles = {}
        self.stride = 24 if facing > 0 else 10
        self.rig.bone("shake").bone("move", "shake").bone("enemy_root", at=(130 * facing, 0))

    def point(self, at):
        return at[0] * self.size * self.facing, at[1] * self.size

    def drawn(self, fragment):
        return place(fragment, scale=(self.size * self.facing, self.size))

    def add(self, role, parent, at, fragment, **slot):
        bones = self.roles.setdefault(role, [])
        bones.append(f"{role}{len(bones) or ''}")
        pictures = {name: self.drawn(each)
                    for name, each in fragment.items()} if isinstance(fragment, dict) else self.drawn(fragment)
        self.rig.part(bones[-1], parent, self.point(at), pictures, **slot)

    def motion(self, name, seconds, *aliases):
        clip = self.rig.animation(name, seconds)
        self.rig.alias(name, *aliases)
        return Motion(self, clip)


def _times(keys, factor):
    if isinstance(keys, dict):
        return {time: value * factor for time, value in keys.items()}
    return [value * factor for value in keys] if isinstance(keys, list) else keys * factor


class Motion:
    def __init__(self, puppet, clip):
        self.puppet, self.clip = puppet, clip

    def key(self, role, alternate=False, **channels):
        """Keys every bone of a role that the puppet has; with `alternate`, every other one goes the opposite way."""
        bones = [role] if role in ("shake", "move", "body", "enemy_root") else self.puppet.roles.get(role, [])
        for index, bone in enumerate(bones):
            sign = self.puppet.facing * (-1 if alternate and index % 2 else 1)
            self.clip.key(bone, **{name: _times(keys, sign) if name in ("x", "rotation") else keys
                                   for name, keys in channels.items()})
        return self

    def face(self, keys):
        return self.key("head", show=keys)

    def tint(self, **channels):
        for slot, layer in self.puppet.rig.slots.items():
            if layer["alpha"]:
                self.clip.key(slot, **channels)
        return self

    def limp(self, keys):
        for role, angle in LIMP.items():
            self.key(role, rotation=_times(keys, angle))
        return self

    def event(self, *event):
        self.clip.event(*event)
        return self


def _marching(motion):
    motion.key("wing", True, rotation=[-5, 7, -5]).key("tail", rotation=[-9, -3, -9]).key("head",
            rotation=[1, -1, 1]).key("gun", rotation=[0, 2, 0])
    if motion.puppet.flies:
        return motion.key("move", y=[8, 18, 8], rotation=[-9, -7, -9]).key("leg", rotation=[-24, -14, -24])
    stride = motion.puppet.stride
    return motion.key("body", y=[0, 4, 0, 4, 0], rotation=-4).key("leg", True, rotation=[stride, -stride, stride])


def _stances(puppet):
    blink = {0: "calm", 1.9: "blink", 2.02: "calm"}
    puppet.motion("hold", 2.4).key("body", y=[0, -2.5, 0]).key("head", rotation=[0, 2, 0]).key("tail",
            rotation=[0, -4, 0]).key("gun", rotation=[0, 2, 0]).face(blink)
    _marching(puppet.motion("march", 1.2 if puppet.flies else 0.6, "Melee0Loop"))
    puppet.motion("transhold", 0.45).key("move", x=[0, 9, 0],
                                         rotation=[0, 6, 0]).key("body", y=[0, -8, 0]).key("gun", rotation=[0, 14, 0])
    puppet.motion("transmarch", 0.4).key("move", x=[0, -8, 0], y=[0, 9, 0]).key("body", rotation=[0, 4, -4])
    opened = dict(rotation=-20, x=-30, y=100)
    (puppet.motion("transform", 1.5).key("move", x=[0, -4, 4, -5, 5, -6, 0, 0, 0], scale=[1, 0.94, 1.14, 1.06])
     .event(0.8, "Screenshake")
     .key("shell", **{name: {0.7: 0, 0.9: value} for name, value in opened.items()})
     .key("core", scale={0.7: 1, 1: 1.5, 1.5: 1.1}))
    _marching(puppet.motion("marchT", 0.6)).key("shell", **opened).key("core", scale=[1.1, 1.3, 1.1]).key("move",
                                                                                                          scale=1.06)


def _layers(puppet):
    puppet.motion("SubshakeAct", 0.2).key("shake", y=[0, 1.5, 0])
    puppet.motion("SubshakeLoop", 0.14).key("shake", y=[0, 0.3 if puppet.flies else 0.9, 0])
    puppet.motion("SubshakeEnd", 0.2, "SubshakeOff").key("shake", y=[0, -1, 0])
    puppet.motion("SubengineSlow", 0.24).key("exhaust", scale=[0.85, 1.05, 0.85])
    puppet.motion("SubengineFast", 0.12).key("exhaust", scale=[1.3, 1.7, 1.3])


def _attack(puppet, name, shots, charged=False, aliases=()):
    """A charged attack hits an area."""
    first, hover = 0.5 if charged else 0.25, 10 * puppet.flies
    times = [first + 0.28 * shot for shot in range(shots)]
    end = times[-1] + 0.37

    def kicks(rest, peak, back=0.24):
        return {0: rest} | {at: value for time in times
                            for at, value in ((time - 0.02, rest), (time + 0.04, peak), (time + back, rest))}

    motion = (puppet.motion(name, end, *aliases).key("gun", x=kicks(0, -15))
              .key("flash", alpha=kicks(0, 1, 0.16), scale=kicks(0.5, 1.7 if charged else 1.1))
              .key("move", x=kicks(0, -22 if charged else -10, 0.25), y=[hover, hover * 3, hover])
              .key("tail", rotation=kicks(0, 10))
              .key("body", rotation=kicks(-5, 6) | {0: 0, end: 0}, y={0: 0, first - 0.1: -8 if charged else -3, end: 0})
              .key("leg", True, rotation={0: 0, 0.15: 12, end - 0.15: 12, end: 0})
              .face({0: "calm", first - 0.15: "shout", end - 0.2: "calm"}))
    motion.key("aura", alpha={0: 0, first - 0.1: int(charged), first + 0.1: 0}, scale={0: 1.6, first: 0.6})
    motion.event(0, "Subengine", "F")
    if charged or puppet.effect == "Shell":
        motion.event(first, "Screenshake")
    for shot, time in enumerate(times):
        motion.event(time, *(puppet.area_event if charged else (f"shoot{shot or ''}", puppet.effect)))
    motion.event(end - 0.1, "Subengine", "S")


def _reactions(puppet):
    def both_ways(stem, *others):
        return [stem.format(stance) for stance in "HM"] + list(others)

    def knocked(motion, keys):
        return motion.key("move", x=_times(keys, -18), rotation=_times(keys, 10)).limp(keys).face("hurt")

    def named(names, seconds):
        return puppet.motion(names[0], seconds, *names[1:])

    knocked(named(both_ways("underattack{}1", "underattackD", "underattackH", "underattackHC1"), 0.2),
            [0, 1.4, 1]).tint(green=[0.3, 1], blue=[0.3, 1])
    knocked(named(both_ways("underattack{}2", "underattackDLoop", "underattackHLoop", "underattackHC2"), 0.24),
            [1, 0.85, 1])
    knocked(named(both_ways("underattack{}3", "underattackDR", "underattackHR", "underattackHC3"), 0.3), [1, 0])
    for step, seconds, keys in (("1", 0.18, [0, 1]), ("2", 0.4, [1, 1.08, 1]), ("3", 0.25, [1, 0])):
        named(both_ways("miss{}" + step, "missA" + step), seconds).key("move", x=_times(keys, -44),
                y=_times(keys, 34 if puppet.flies else 4)).key("body", rotation=_times(keys, 9))
    fall = (dict(x=[-18, -70], y=[0, 10, -110], rotation=[10, 70]) if puppet.flies
            else dict(x=[-18, -44, -50], y=[0, 12, -6, -8], rotation=[10, 26, 22]))
    named(both_ways("dead{}", "dead"), 0.8).key("move", **fall).limp([1, 2]).face("hurt").tint(shade=[1, 0.35, 0.3],
                                                                                               alpha={0.45: 1, 0.8: 0})


def _melee(puppet):
    puppet.motion("Melee0Act", 0.5).key("move", x=[-50, -10, 0], rotation=[-12, -10, 0]).key("leg", True,
            rotation=[20, -20, 20, 0]).key("tail", rotation=[-20, 0])
    puppet.motion("Melee1Act", 0.35).key("move", x=[0, -20]).key("body", y=[0, -8], rotation=[0, -10]).face("shout")
    puppet.motion("Melee1Loop", 0.5).key("move", x=-20).key("body", y=[-8, -6, -8], rotation=-10)
    (puppet.motion("Melee2Act", 0.5, "Melee2ActC")
     .key("move", x={0: -20, 0.1: -34, 0.24: 50, 0.5: 0}, y={0.1: 0, 0.18: 22, 0.26: 0}, rotation=[0, -16, 0])
     .key("gun", rotation={0: 0, 0.12: 46, 0.26: -22, 0.5: 0}).key("tail", rotation=[0, -24, 0]).face("shout")
     .event(0.24, "Screenshake"))
    wins, losses = ([f"Melee2{side}{result}{centre}" for side in ("", "A") for centre in ("", "C")]
                    for result in ("win", "lose"))
    (puppet.motion(wins[0], 1.2, *wins[1:])
     .key("move", x={0: 0, 0.25: 40, 0.6: 30, 0.7: -10, 1.2: 0}, rotation={0: 0, 0.25: -12, 0.7: 8, 1.2: 0})
     .key("enemy_root", x={0.25: 0, 0.62: 30, 1: 150}, y={0.25: 0, 0.5: 46, 0.75: 70, 1.05: 0})
     .key("gun", x={0.6: 0, 0.66: -16, 0.9: 0})
     .key("flash", alpha={0.58: 0, 0.64: 1, 0.8: 0}, scale=1.8).face("shout").event(0.25, "JudgeUnderattack")
     .event(0.62, "Screenshake"))
    # The centre figure stays for the winner to seize; the others are gone.
    for names, alpha in ((losses[1::2], 1), (losses[::2], [1, 1, 0])):
        (puppet.motion(names[0], 0.6, *names[1:]).key("move", x=[0, -40, -18], rotation=[0, 18, 10]).limp([0, 1])
         .face("hurt")
         .tint(green=[1, 0.4, 1], blue=[1, 0.4, 1], alpha=alpha))


def animated(puppet, colour):
    aura, heart = glow(0, 0, 70, colour, 0.35) + line(oval(0, 0, 62), light(colour), 2), (0, -84 / puppet.size)
    puppet.add("aura", "body", heart, place(aura, *heart, 1 / puppet.size), alpha=0, additive=True)
    for add_motions in (_stances, _layers, _reactions, _melee):
        add_motions(puppet)
    # The monster vote's shot at its boss.
    _attack(puppet, "attack", 1, aliases=("shoot1",))
    _attack(puppet, "attack2", 2)
    _attack(puppet, "skill", 1, charged=True)
    puppet.motion("support", 1).key("aura", alpha=[0, 1, 0], scale=[0.4, 1.8]).key("move", y=[0, 14, 0]).key("gun",
            rotation=[0, 30, 0]).face("shout")
    return puppet.rig


def doll_rig(figure):
    small = SmallFigure(figure)
    flies = small.gear.flies
    puppet = Puppet(figure.doll.unit_class)
    puppet.rig.bone("body", "move", HIP)
    puppet.add("tail", "body", (0, -176), small.hair())
    puppet.add("wing" if flies else "pack", "body", (-4, -98), small.pack())
    if flies:
        puppet.add("exhaust", "move", (-57, -26), small.exhaust())
    puppet.add("drive", "move", (0, -20), small.drive())
    for x in (9, -8):
        puppet.add("leg", "move", (x, HIP[1]), small.leg(x))
    puppet.add("coat", "body", HIP, small.body())
    puppet.add("head", "body", NECK, {face: small.head(face) for face in FACES})
    puppet.add("gun", "body", small.mount, small.barrels() + small.housing())
    puppet.add("arm", "body", (-16, -106), small.arm(-16))

    def flash(colour):
        return place(place(muzzle_flash(colour), small.gear.reach * GUN_SCALE), *small.mount, turn=small.elevation)

    puppet.add("flash", "gun", small.muzzle(), flash(GOLD), alpha=0)
    for skin, colour in SHOT_COLOURS.items():
        puppet.rig.skin(skin, "flash", puppet.drawn(flash(colour)))
    return animated(puppet, figure.look.eyes)


def enemy_rig(enemy):
    shape = machine(enemy)
    puppet = Puppet(enemy.unit_class, -1, 0.62 if enemy.is_boss else 0.34 + 0.025 * enemy.weight)
    puppet.rig.bone("body", "move", puppet.point(next(piece.joint for piece in shape.pieces if piece.role == "hull")))
    if enemy.shape == "crawler":
        puppet.effect = "Claw"
    for piece in shape.pieces:
        puppet.add(piece.role, "move" if piece.role == "leg" else "body", piece.joint, piece.svg)
    puppet.add("flash", "gun", shape.muzzle, place(muzzle_flash(enemy.glow), *shape.muzzle, 1 / puppet.size), alpha=0)
    return animated(puppet, enemy.glow)


def placeholder_rig():
    """A silhouette for a unit whose own skeleton has not been downloaded."""
    puppet = Puppet(TANK)
    puppet.rig.bone("body", "move", HIP)
    for x in (11, -11):
        puppet.add("leg", "move", (x, HIP[1]), cel(box(x - 7, -60, 14, 60), LINE))
    puppet.add("coat", "body", HIP, cel("M-18-112h36l14 66h-64Z", LINE) + cel(oval(0, -144, 36), LINE))
    for skin in SHOT_COLOURS:
        puppet.rig.skin(skin, "coat", {})
    return animated(puppet, MUTED)


builtin.skeleton("Dolls_Null/ARM_Null/F4U_SkeletonData", placeholder_rig())
for each in figures(DOLLS):
    bundle(f"dolls{each.doll.key}").skeleton(f"{each.id}_SkeletonData", doll_rig(each))
for each in ENEMIES:
    bundle(f"enemy{each.key}").skeleton(f"{each.skin_id}_SkeletonData", enemy_rig(each))
