"""The enemies' bodies, facing right, about 600 wide, standing on the origin."""
from dataclasses import dataclass

from content.art.draw import *
from content.art.gear import barrel, rivets, tracks, vents

BONE, FRAME = "#C9C4B8", "#262B3C"


@dataclass(frozen=True)
class Piece:
    role: str  # hull, leg, gun, wing, tail, shell or core: how it moves
    joint: tuple
    svg: str


@dataclass(frozen=True)
class Machine:
    eye: tuple
    muzzle: tuple
    pieces: list


def plate(outline, colour, inside=""):
    return metal(outline, colour, 16, ramp(outline, (light(colour), 0.3), (colour, 0), (INK, 0.45)) + inside, 4)


def seam(outline, colour):
    return line(outline, colour, 12, 0.25) + line(outline, colour, 5) + line(outline, light(colour, 0.7), 1.6)


def eye(x, y, radius, colour):
    return (metal(oval(x, y, radius * 1.4), FRAME) + glow(x, y, radius * 3.2, colour, 0.65)
            + ramp(oval(x, y, radius), colour, light(colour, 0.7))
            + fill(oval(x + radius * 0.15, y, radius * 0.2, radius * 0.8), INK)
            + place(metal("M-34-34L-6-38L38-8L30 2L-32-20Z", IRON, 3, edge=2), x, y, radius / 22))


def spike(x, y, length, turn, colour=BONE):
    return place(metal(f"M{-length * 0.17:.0f} 0Q{-length * 0.12:.0f} {-length * 0.6:.0f} {length * 0.1:.0f} {-length}L{length * 0.17:.0f} 0Z", colour, 6, edge=3), x, y, turn=turn)


def leg(hip, knee, foot, colour, width=22):
    shin = taper((knee[0], knee[1] - 24, width * 0.5), (knee[0] * 0.75 + foot[0] * 0.25, knee[1] * 0.75, width),
                 (*foot, 1))
    return Piece("leg", hip, cord(curve(hip, knee), FRAME, width) + line(curve(hip, knee), STEEL, 4)
                 + plate(shin, colour)
                 + metal(oval(*knee, width * 0.62), IRON) + fill(oval(*knee, 4), STEEL))


def crawler(paint, fire):
    far = [leg((x, -120), (x + reach * 0.6, -170), (x + reach, -8), dark(paint, 0.5))
           for x, reach in ((-90, -90), (0, 20), (70, 130))]
    near = [leg((x, -110), (x + reach * 0.6, -150), (x + reach, 0), paint)
            for x, reach in ((-120, -130), (-30, -50), (50, 70))]
    shells = "".join(place(spike(-10, -96, 84, -34) + plate("M-80 40C-96-60-20-122 72-100L50-40L70 46Z", paint,
                                                            seam("M52-92L32-40L50 40", fire) + rivets(-54, 22, 4)),
                           x, y, size) for x, y, size in ((-180, -140, 0.74), (-100, -160, 1), (0, -166, 1.1)))
    skull = (plate("M60-250L160-238L236-170L222-130L130-100L66-130Z", dark(paint, 0.15), vents(86, -226, 4, 26))
             + spike(150, -232, 110, 32)
             + eye(176, -176, 19, fire) + lamp(130, -186, 8, fire) + lamp(138, -152, 6, fire))
    jaws = (plate("M200-140Q290-170 310-84L280-112L268-98L252-116L206-108Z", BONE)
            + plate("M160-110Q210-30 290-52L252-68L246-84L226-78L200-116Z", BONE))
    return Machine((160, -175), (290, -100),
                   far + [Piece("hull", (0, -140), plate(oval(-40, -126, 190, 52), FRAME) + shells),
                                                    Piece("gun", (90, -160), jaws + skull)] + near)


def walker(paint, fire):
    def stilt(x, colour):
        return Piece("leg", (x, -300), plate(taper((x, -310, 34), (x - 50, -240, 28), (x - 96, -170, 14)), colour)
                     + spike(x - 96, -176, 70, -70)
                     + plate(taper((x - 96, -176, 14), (x - 50, -100, 20), (x - 10, -20, 8)), colour)
                     + plate(f"M{x - 60} 0l44-36l90 36Z", FRAME)
                     + metal(oval(x - 96, -174, 18), IRON) + lamp(x - 96, -174, 5, fire))

    hull = (spike(-90, -420, 100, -48, paint) + spike(-40, -440, 70, -36, paint)
            + plate("M-130-380L-70-456L70-446L170-384L120-340L40-286L-80-300Z", paint,
                    seam("M-100-370L-40-400H40", fire) + vents(-70, -360, 6, 34))
            + plate("M40-420L150-388L116-352L50-356Z", FRAME) + eye(100, -382, 19, fire))
    lance = (plate("M120-312L330-296L120-278Z", BONE)
             + plate("M-30-326H150L176-296L150-264H-10Z", IRON, seam("M20-296H150", fire))
             + metal(oval(0, -296, 24), STEEL))
    return Machine((70, -375), (320, -296), [stilt(60, dark(paint, 0.5)), Piece("hull", (0, -320), hull),
                                             stilt(-30, paint), Piece("gun", (0, -296), lance)])


def turret(paint, fire):
    needles = "".join(place(plate("M200-7L300 0L200 7Z", BONE) + barrel(220, 12, band=fire), 10, -220, turn=angle)
                      for angle in (-72, -54, -36))
    dome = ("".join(spike(x, y, 84, turn) for x, y, turn in ((-140, -170, -74), (-116, -240, -50), (-60, -290, -24)))
            + plate("M-160-110C-170-350 150-350 160-110Z", paint, seam("M-150-160Q0-196 150-160M-50-290L-70-180", fire)
                    + vents(-124, -226, 4, 30)) + eye(66, -200, 30, fire))
    base = plate("M-190-130H190L150-56H-150Z", FRAME,
                 fill("".join(f"M{x}-130h24l-26 30h-24Z" for x in range(-160, 200, 54)), fire, 0.85)
                 + rivets(-120, -76, 14))
    return Machine((40, -205), (200, -440), [Piece("gun", (10, -220), needles), Piece("hull", (0, -120), dome + base)]
                   + [leg((x, -90), (x * 1.6, -110), (x * 2.1, 0), paint, 28) for x in (-120, 120, 26)])


def mortar(paint, fire):
    tube = place(plate("M-40-62H170L190-80H250V80H190L170 62H-40Z", IRON, seam("M60-60V60M100-60V60M140-60V60", fire))
                 + fill(oval(250, 0, 20, 72), INK) + glow(254, 0, 70, fire, 0.9, 90)
                 + fill(oval(250, 0, 10, 50), light(fire, 0.5)), -10, -230, turn=-52)
    stacks = "".join(glow(x - 20, top - 40, 56, "#11131C", 0.8)
                     + plate(f"M{x - 18}-200V{top + 24}l-10-24h56l-10 24V-200Z", FRAME,
                             seam(f"M{x - 18} {top + 30}h36", fire))
                     for x, top in ((-170, -350), (-112, -400)))
    grate = (ramp("M60-150L190-140L170-84H70Z", light(fire, 0.6), fire)
             + "".join(spike(x, -152, 52, 180, FRAME) for x in range(80, 190, 26)))
    hull = (stacks + plate("M-220-110C-230-300 110-330 206-170L196-70H-180Z", paint,
                           line("M-120-280V-70M-20-290V-70", dark(paint, 0.6), 4) + rivets(-190, -120, 12) + grate))
    return Machine((110, -190), (150, -430), [leg((x, -100), (x + 40, -90), (x + 60, -6), dark(paint, 0.5), 30)
                                              for x in (-90, 150)]
                   + [Piece("gun", (-10, -230), tube),
                      Piece("hull", (0, -120), hull + eye(130, -200, 20, fire) + lamp(84, -214, 9, fire))]
                   + [leg((x, -110), (x - 50, -100), (x - 70, 0), paint, 34) for x in (-150, 50)])


def drone(paint, fire):
    def wing(turn):
        blade = "M0 0L-60-60L-290-70L-320-40L-110 10Z"
        return Piece("wing", (20, -290), place(ramp(blade, (fire, 0.15), (fire, 0.6), across=True)
                                               + line(blade + "M-60-60L-110 10M-170-64L-200-12", light(fire), 2.5)
                                               + cord("M0 0L-60-60L-290-70", FRAME, 8), 20, -290, turn=turn))

    sting = plate("M-90-90L110-40L-76-50Z",
                  BONE) + plate(taper((-30, -250, 24), (-130, -210, 62), (-140, -120, 54), (-60, -62, 12)), paint,
                                                         line("M-200-230L-70-190M-210-150L-70-150M-170-70L-80-120",
                                                              FRAME, 22) + seam("M-200-210L-70-176", fire))
    hull = (cord("M40-210L70-160L44-120M80-220L124-176L110-130", FRAME, 9)
            + plate("M-50-270L0-320L90-310L120-250L70-196L-20-206Z", paint, vents(0, -280, 6, 40))
            + cord("M160-310L200-380L270-390", FRAME, 5) + plate("M190-220L230-160L170-200Z", BONE)
            + plate("M100-300L170-320L236-262L206-206L126-214Z", FRAME) + eye(180, -264, 25, fire))
    return Machine((130, -265), (110, -40),
                   [wing(42), Piece("gun", (-20, -240), sting), Piece("hull", (20, -250), hull), wing(10)])


def wing(paint, fire):
    far = plate("M120-250Q40-400-150-450Q-70-350-110-240Z", dark(paint, 0.35), seam("M60-280Q0-370-100-424", fire))
    near = plate("M150-226Q60-80-220-30Q-110-130-130-226Z", paint, seam("M100-200Q20-100-160-58", fire)
                 + line("M-80-210L-110-90M-10-210L-40-110", dark(paint, 0.6), 3))
    tail = (plate(taper((-130, -236, 24), (-230, -226, 12), (-290, -270, 6), (-310, -330, 2)), FRAME)
            + spike(-306, -316, 70, -10, fire))
    hull = ("".join(spike(x, -276, 64, -52) for x in (-70, -10, 50)) + plate("M190-270Q280-290 310-250L220-244Z", BONE)
            + plate("M-170-236Q-20-320 170-280L250-230L170-190Q-10-170-170-236Z", paint, seam("M-120-236H90", fire))
            + eye(170, -238, 21, fire) + lamp(120, -256, 7, fire))
    return Machine((140, -238), (290, -190),
                   [Piece("wing", (0, -250), far), Piece("tail", (-130, -236), tail), Piece("hull", (0, -236), hull),
                                              Piece("wing", (0, -226), near),
                    Piece("gun", (170, -200), plate("M160-210Q250-220 304-180Q230-170 150-186Z", BONE))])


def fortress(paint, fire):
    boiler = (glow(90, -470, 70, "#11131C", 0.85)
              + plate("M100-290V-390L78-430H182L160-390V-290Z", FRAME, seam("M96-392H164", fire))
              + plate("M-280-110V-350L-300-376H-130L-120-110Z", dark(paint, 0.25),
                      ramp(box(-250, -330, 90, 50), fire, light(fire)) + vents(-238, -330, 9, 50))
              + plate("M-140-310H190Q260-300 260-210Q260-120 190-110H-140Z", FRAME,
                      seam("M-100-300V-110M130-300V-110", fire))
              + "".join(spike(x, -370, 70, -20) for x in (-270, -220, -170)))
    front = (plate("M160-320L250-300L286-210L256-130H160Z", paint) + eye(226, -226, 34, fire) + lamp(190, -290, 8, fire)
             + "".join(spike(x, y, 76, 72) for x, y in ((258, -104), (272, -66), (284, -28)))
             + plate("M190-140H260L306-6H200Z", IRON, vents(222, -120, 6, 100)))
    cannon = place(barrel(300, 22, band=fire)
                   + plate("M-70-30L-40-56H60L84-20V40H-70Z", paint, vents(-30, -30, 6, 30)), -60, -350, turn=-10)
    shells = [Piece("shell", (x - 60, -310), plate(f"M{x - 66}-320h120l14 30v130l-30 40h-104Z", paint,
                                                   rivets(x - 50, -300, 6) + rivets(x - 50, -140, 5)
                                                   + seam(f"M{x - 40}-250h80m-80 28h80m-80 28h80", fire)))
              for x in (80, -54)]
    return Machine((190, -235), (240, -400),
                   [Piece("gun", (-60, -350), cannon),
                    Piece("hull", (0, -120), boiler + place(tracks(dark(paint), fire), -130, -58, 1.3)
                                                                                    + place(tracks(dark(paint), fire),
                                                                                            110, -44, 0.95) + front),
                                              Piece("core", (14, -214), eye(14, -214, 56, light(fire, 0.15)))] + shells)


def leviathan(paint, fire):
    tail = plate("M-250-300L-340-400L-316-300L-350-220Z", dark(paint), seam("M-270-300L-322-364", fire)) + plate(
        taper((-60, -250, 88), (-170, -236, 56), (-240, -270, 28), (-280, -310, 10)), paint,
        line("M-150-310V-170M-210-300L-230-210", dark(paint, 0.6), 4) + seam("M-80-240Q-190-216-260-290", fire))
    teeth = "".join(spike(x, -218, 42, 180) for x in range(140, 300, 26))
    hull = ("".join(spike(x, y, size, -42, light(paint, 0.15))
                    for x, y, size in ((-80, -320, 100), (-10, -346, 140), (70, -350, 120))) + spike(200, -320, 150, 52)
            + ramp("M90-230H280L250-140H90Z", light(fire, 0.7), dark(fire)) + teeth
            + plate("M-110-310Q40-400 220-334Q300-300 316-214L130-216L90-140Q-20-120-110-180Z", paint,
                    seam("M-90-250H60L100-290M-50-220l-10 50M-10-220l-10 56M30-220l-10 60", fire)
                    + line("M-30-360L0-270M110-370L130-310", dark(paint, 0.6), 4))
            + eye(176, -272, 22, fire) + lamp(226, -268, 8, fire) + lamp(254, -256, 6, fire))
    jaw = ("".join(spike(x, -150 + (x - 130) * 0.1, 40, 0) for x in range(150, 280, 26))
           + plate("M80-200L130-156L290-136Q240-80 90-124Z", dark(paint, 0.2)))
    fin = plate("M50-180Q10-60-150-20L-100-80L-130-90L-70-130L-50-190Z", light(paint, 0.08),
                seam("M10-160Q-20-80-100-48", fire))
    return Machine((170, -255), (300, -180), [Piece("tail", (-70, -250), tail), Piece("hull", (0, -250), hull),
                                              Piece("gun", (90, -170), jaw), Piece("wing", (0, -180), fin)])


SHAPES = {shape.__name__: shape for shape in (crawler, walker, turret, mortar, drone, wing, fortress, leviathan)}


def machine(enemy):
    return SHAPES[enemy.shape](enemy.body, enemy.glow)
