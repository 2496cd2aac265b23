"""Every effect but the voices. `@effect` gives a recipe its file name, its loudness in decibels and its variants."""
from synth import *

RECIPES = []


def effect(name, level, variants=0):
    def register(recipe):
        RECIPES.append((name, variants, level, recipe))
        return recipe
    return register


def note(steps):
    """Semitones above the D that all the music is built on."""
    return 293.66 * 2 ** (steps / 12)


def run(steps, pace, instrument=bell):
    return mix(*[(instrument(note(step)), 1, index * pace) for index, step in enumerate(steps)])


def santur(hertz):
    return pluck(hertz, 1.4, 1.2, (1, 1.003, .998))


def horns(steps, seconds):
    chord = sum(saw(note(step) * detune * (1 + .003 * wander(seconds, 9))) for step in steps for detune in (.997, 1.003))
    return sweep(chord, (450, 1100, 900, 700, 350), 1.6) * decay(seconds, seconds * .7, .04)


def drum(seconds=1.):
    return drive(mix((thump(seconds, 170, 58), 1), (burst(.2, 150, 1200), .5)), 2)


def gong(seconds=3.5):
    return ring(seconds, note(-24), (1, 1.5, 2.01, 2.7, 3.3, 4.1, 5.2, 6.8, 8.3, 11.1, 14.6))


def blast(seconds, depth=1.):
    body = sweep(noise(seconds), np.array((1100, 330, 190, 130, 100, 80)) / depth, 1.9) * decay(seconds, seconds / 4.5)
    core = drive(mix((body * (1 + .4 * wander(seconds, 30)), 1), (thump(seconds * .5, 140 / depth, 38), .9),
                     (burst(.07, 600, 9000), .8)), 3)
    return reverb(mix((core, 1), (grit(seconds, 70) * decay(seconds, seconds / 3, .15), .1, .1)), .3, 1.5)


def gunshot(weight):
    weight = vary(weight, .06)
    core = mix((burst(.025, 1500, 11000), .9), (burst(.16 * weight, 220 / weight, 2800 / weight), 1),
               (thump(.17 * weight, 240 / weight, 62), .9))
    return reverb(mix((drive(core, 3.5), 1), (metal(1500 / weight, .07), .13, .045)), .22, .7)


def ratchet(count, pace, hertz, click=wood):
    return mix(*[(click(hertz * (1 + .03 * n), .05), vary(1, .25), n * pace) for n in range(count)])


def creak(seconds, hertz):
    return band(saw(hertz * curve(seconds, 1, 1.5, 1.3, 2) * (1 + .2 * wander(seconds, 40))), 450, 1700) * swell(seconds)


def flame(seconds):
    roar = low(noise(seconds), 900) * (1 + .5 * wander(seconds, 24))
    return mix((roar, 1), (band(noise(seconds), 1500, 6000), .16), (grit(seconds, 45), .5))


def twang(hertz):
    return mix((pluck(vary(hertz), .35, .6), 1), (whoosh(.3, 3500, 2200, 900, peak=.12), .45))


def zap(seconds, top):
    t = clock(seconds)
    hertz = 90 + vary(top) * np.exp(-t / (seconds * .16))
    return drive(np.sin(2 * np.pi * phase(hertz) + 2.5 * sine(hertz * 1.41)) * decay(seconds, seconds / 4), 2)


def motor(seconds, *speeds):
    hertz = curve(seconds, *speeds)
    return mix((band(saw(hertz * 180), 200, 3000), .6), (band(noise(seconds), 700, 4000) * (1 + sine(hertz * 30)) ** 2, 1))


def hiss(seconds):
    return band(noise(seconds), 2500, 8000) * (1 + .25 * wander(seconds, 14))


# Weapons

SHOTS = {
    "Crossbow": lambda: reverb(mix((twang(105), 1), (wood(260), .9), (thump(.16, 190, 70), .8)), .15),
    "Catapult": lambda: reverb(mix((whoosh(.4, 300, 900, 350, peak=.2), .7), (wood(120, .3), 1, .04),
                                   (thump(.35, 130, 52), 1, .04), (ratchet(4, .04, 330), .25, .1)), .2),
    "Cannon": lambda: mix((blast(1.1, 1.1), 1), (metal(170, .6), .1)),
    "MachineGun": lambda: gunshot(1),
    "HeavyGun": lambda: mix((gunshot(1.7), 1), (flame(.3) * decay(.3, .1, .02), .3)),
    "MiniGun": lambda: gunshot(.62),
    "RailGun": lambda: reverb(mix((zap(.6, 3200), 1), (gunshot(1.3), .8), (grit(.5, 400, 3000, 10000) * decay(.5, .13), .4))),
}
SHOT_LEVELS = {"Crossbow": -16, "Catapult": -15, "Cannon": -12, "MachineGun": -18, "HeavyGun": -16, "MiniGun": -21,
               "RailGun": -15}
RELOADS = {
    "Crossbow": lambda: mix((ratchet(5, .05, 700), .6), (creak(.3, 60), .3), (wood(380), 1, .3)),
    "Catapult": lambda: mix((ratchet(8, .07, 360), .7), (creak(.6, 32), .6), (wood(170, .2), 1, .62)),
    "Cannon": lambda: mix((whoosh(.35, 300, 600, 400), .6), (metal(210, .3), 1, .35), (thump(.2, 140, 70), .8, .35)),
    "MachineGun": lambda: mix((metal(900, .09), .7), (whoosh(.14, 1500, 3000), .3, .06), (metal(620, .14), 1, .2)),
    "HeavyGun": lambda: mix((metal(520, .12), .7), (whoosh(.2, 900, 2200), .3, .08), (metal(340, .2), 1, .3)),
    "MiniGun": lambda: mix((ratchet(7, .04, 1100, metal), .6), (metal(480, .16), 1, .32)),
    "RailGun": lambda: mix((sine(curve(.4, 300, 700, 1500)) * swell(.4, .8), .5), (metal(1300, .12), 1, .38)),
}
for weapon, shot in SHOTS.items():
    level = SHOT_LEVELS[weapon]
    effect(f"weapons/{weapon}Fire", level, 3)(shot)
    effect(f"weapons/{weapon}GoldenFire", level + 1, 2)(
        lambda shot=shot: mix((shot(), 1), (thump(.22, 170, 55), .4), (bell(note(chance.choice([24, 31])), .4), .16)))
    effect(f"weapons/{weapon}BigFire", -11)(
        lambda shot=shot: mix((shot(), 1), (blast(1, .9), .7), (whoosh(.9, 1800, 700, 250, peak=.15), .4)))
    effect(f"weapons/{weapon}Reload", -27)(RELOADS[weapon])

effect("weapons/MiniGunStart", -25)(lambda: motor(.6, .15, .6, .9, 1) * curve(.6, .2, .8, 1, 1))
effect("weapons/MiniGunLoop", -25)(lambda: seamless(motor(1.3, 1, 1)))
effect("weapons/MiniGunStop", -25)(lambda: motor(1, 1, .6, .3, .1) * curve(1, 1, .7, .3, 0))
effect("weapons/RailGunCharge", -22)(lambda: band(saw(curve(.6, 80, 170, 400, 950)), 200, 5000) * swell(.6, .93))
effect("weapons/Fuse", -24)(lambda: mix((hiss(.8), .6), (grit(.8, 160, 2000, 10000), 1)) * curve(.8, 1, .7, .8, 1, 0))
effect("weapons/FlameLoop", -22)(lambda: seamless(flame(2.3)))
effect("weapons/BarrelThrow", -17)(lambda: mix((wood(140, .3), 1), (whoosh(.7, 350, 800, 300, peak=.25), .7)))
effect("weapons/Overheat", -20)(lambda: mix((metal(330, .5), 1), (hiss(1.5) * decay(1.5, .6, .04), .8)))
effect("weapons/SteamLoop", -30)(lambda: seamless(hiss(2.3)))
effect("weapons/Freeze", -20)(lambda: reverb(mix((whoosh(1, 7000, 4000, 2500, peak=.1), .7), (run((43, 38, 36, 31), .07), .5),
                                                 (grit(.9, 90, 3000, 11000) * decay(.9, .4), .8)), .4))
effect("weapons/Empty", -26)(lambda: metal(1400, .06))

# Enemies

effect("enemies/Step", -29, 4)(lambda: mix((thump(.09, vary(150), 80), .8), (burst(.13, 500, 3500, .012), .6),
                                           (grit(.1, 300) * decay(.1, .04), .3)))
effect("enemies/GiantStep", -17, 3)(lambda: reverb(mix((drum(vary(.6)), 1), (grit(.5, 90) * decay(.5, .15), .15, .04))))


@effect("enemies/Fall", -22, 3)
def fall():
    return mix((thump(.22, vary(150), 65), 1), (burst(.28, 200, 1800, .008), .7), (thump(.15, 130, 70), .5, vary(.16)),
               (metal(vary(800, .3), .12), .12, .1))


effect("enemies/GiantFall", -13)(lambda: reverb(mix((drum(1.2), 1), (fall(), .6), (drum(.7), .6, .25),
                                                    (grit(1.2, 120) * decay(1.2, .4), .2, .1)), .3, 1.4))
effect("enemies/Swing", -22, 3)(lambda: whoosh(vary(.28), 500, vary(1900, .25), 600))
effect("enemies/WingBeat", -21, 2)(lambda: mix((whoosh(.55, 420, vary(220), 110, peak=.35), 1), (thump(.25, 90, 50), .4, .18)))
effect("enemies/BowShot", -21, 2)(lambda: twang(185))
effect("enemies/MagicCharge", -23)(lambda: reverb(sum(sine(curve(1, 1, 1.15, 1.5) * note(step)) for step in (0, 6, 13, 19))
                                                  * swell(1, .9) * (1 + .5 * sine(curve(1, 6, 24))), .6))
effect("enemies/MagicShot", -19, 2)(lambda: reverb(mix((zap(.5, 1100), .7), (whoosh(.6, 3500, 1500, 600, peak=.12), 1)), .5))
effect("enemies/FireballShot", -19, 2)(lambda: mix((flame(.7) * decay(.7, .22, .04), 1), (thump(.25, 160, 60), .6)))
effect("enemies/DragonFire", -14)(lambda: drive(flame(1.9), 2) * curve(1.9, 0, 1, 1, .9, 1, .9, .9, .8, .5, 0))

# Impacts

effect("impacts/Flesh", -22, 3)(lambda: drive(mix((thump(.11, vary(260), 90), 1), (burst(.09, 400, vary(2600, .2)), .9)), 2))
effect("impacts/Ground", -27, 3)(lambda: mix((thump(.1, vary(170), 80), .8), (burst(.25, 400, 4000), .7),
                                             (grit(.3, 130) * decay(.3, .1), .3)))
effect("impacts/Stone", -26, 3)(lambda: mix((wood(vary(1200, .2), .05), 1), (grit(.3, 110) * decay(.3, .1), .45)))
effect("impacts/Metal", -24, 3)(lambda: metal(vary(950, .25)))
effect("impacts/HeadShot", -17, 2)(lambda: reverb(mix((metal(note(24), .55), .8), (thump(.14, 280, 85), 1),
                                                      (burst(.08, 700, 5000), .8))))
effect("impacts/SmallExplosion", -17, 3)(lambda: blast(vary(.6), .65))
effect("impacts/Explosion", -13, 3)(lambda: blast(vary(1.4)))
effect("impacts/BigExplosion", -10.5, 2)(lambda: mix((blast(vary(2.4), 1.3), 1), (blast(1.2, .8), .5, .13)))

# The course of a battle

effect("battle/Count", -19)(lambda: reverb(mix((drum(.45), 1), (wood(620), .6))))
effect("battle/Go", -15)(lambda: reverb(mix((drum(), 1), (horns((-12, -5, 0), 1.1), .9)), .35, 1.5))
effect("battle/AttackWon", -18)(lambda: reverb(mix((run((0, 4, 7, 12), .1, santur), 1), (drum(), .6, .3)), .35, 1.5))
effect("battle/HeartBeat", -22)(lambda: drive(mix((thump(.2, 100, 52), 1), (thump(.22, 88, 46), .75, .24)), 2))
effect("battle/Continue", -18)(lambda: reverb(mix((gong(), 1), (drum(1.4), .8), (horns((-24, -17, -11), 2.5), .4)), .4, 2))
effect("battle/Revive", -16)(lambda: reverb(mix((whoosh(.6, 300, 1200, 5000, peak=.9), .5), (drum(), .9, .55),
                                                (run((0, 7, 12, 16, 19, 24), .09, santur), .8),
                                                (horns((-12, -5, 4), 1.5), .7, .55)), .4, 1.8))


@effect("battle/Victory", -15)
def victory():
    calls = [((-12, -5), .2, 0), ((-12, -5), .2, .18), ((-12, 0), .45, .36), ((-14, -2, 1), .45, .8), ((-12, -5, 0, 4), 2, 1.25)]
    return reverb(mix(*[(horns(steps, seconds), 1, start) for steps, seconds, start in calls], (drum(), .9, .36),
                      (drum(1.4), 1, 1.25), (run((12, 16, 19, 24, 28, 31), .07, santur), .5, 1.25)), .4, 2)


effect("battle/Defeat", -17)(lambda: reverb(mix((gong(), .8), (horns((-12, -5), .7), .8), (horns((-14, -7), .7), .8, .6),
                                                (horns((-17, -11), .8), .8, 1.2), (horns((-24, -12), 2), 1, 1.9),
                                                (drum(1.5), 1, 1.9)), .4, 2))
effect("battle/Reveal", -20)(lambda: reverb(mix((whoosh(.1, 900, 2500, peak=.8), .3), (drum(.35), 1, .08), (metal(note(12)), .3, .08))))
effect("battle/LevelUp", -16)(lambda: reverb(mix((run((0, 4, 7, 12, 16, 19, 24), .07, santur), 1),
                                                 (run((24, 28, 31), .02), .6, .5), (horns((-5, 0, 4), 1.3), .5, .5)), .4, 1.6))
effect("battle/Praise", -24)(lambda: reverb(run((19, 24), .07, santur), .3))
effect("battle/Armor", -18)(lambda: reverb(mix((metal(420, .25), .8), (metal(280, .7), 1, .14), (drum(.4), .6, .14))))
effect("battle/SlowMotion", -18)(lambda: reverb(mix((whoosh(1.5, 4000, 900, 300, 120, peak=.15), 1),
                                                    (sine(curve(1.5, 400, 160, 80, 50)) * decay(1.5, .6, .05), .7)), .4))


@effect("battle/Preview", -15)
def preview():
    """Something walks nearer, and at about the middle it is seen."""
    steps = [(drum(.8), .35 + .1 * n, n * .62) for n in range(4)]
    drone = low(saw(curve(2.7, 1, 1, 1.06) * note(-24)) + saw(curve(2.7, 1, 1) * note(-23.9)), 700) * swell(2.7, .92)
    sting = mix(*steps, (drone, .4), (whoosh(1.2, 300, 1000, 5000, peak=.95), .3, 1.3), (drum(1.6), 1, 2.5), (gong(4.5), .7, 2.5),
                (horns((-24, -12, -5, 1), 1.4), .8, 2.5), (horns((-24, -12, -5, 0), 3), .7, 3.7), (drum(1.6), .8, 3.7))
    return reverb(sting, .4, 2)[:7 * RATE]


effect("battle/WindLoop", -33)(lambda: seamless(sweep(noise(10), chance.uniform(280, 700, 9), .8) * (1 + .45 * wander(10, .9)), 1.5))
effect("battle/FireLoop", -31)(lambda: seamless(mix((flame(4.3), .35), (grit(4.3, 14), 1))))

# Interface

effect("ui/Click", -24)(lambda: mix((wood(760, .07), 1), (bell(note(19), .14), .3)))
effect("ui/Back", -25)(lambda: mix((wood(560, .07), 1), (wood(400, .09), .8, .05)))
effect("ui/Confirm", -22)(lambda: reverb(mix((wood(700, .07), .7), (run((7, 12), .06, lambda hertz: pluck(hertz, .5, 1.2)), 1)), .15))
effect("ui/Denied", -22)(lambda: run((-11, -12), .11, lambda hertz: pluck(hertz, .25, .7, (1, 1.03))))


@effect("ui/Coins", -22)
def coins():
    return mix(*[(metal(chance.uniform(2300, 3600), .25), vary(1 - .06 * n, .3), vary(n * .05, .2)) for n in range(10)])


effect("ui/Diamonds", -22)(lambda: reverb(run((24, 31, 28, 36, 40), .055), .4))
effect("ui/Upgrade", -19)(lambda: reverb(mix((metal(note(12), .4), 1), (metal(note(12), .4), .9, .2),
                                             (run((7, 12, 16, 19), .07, santur), .9, .4)), .3))
effect("ui/Chest", -19)(lambda: reverb(mix((metal(700, .1), .7), (creak(.5, 45), .6, .05), (wood(170, .2), 1, .5),
                                           (coins(), .7, .55), (run((12, 16, 19, 24), .06), .5, .55)), .25))
effect("ui/Notice", -24)(lambda: reverb(run((12, 19), .11), .3))
effect("ui/Tick", -30)(lambda: wood(1500, .03))
effect("ui/Whoosh", -29)(lambda: whoosh(.28, 500, 1800, 900))
effect("ui/FingerLoop", -28)(lambda: seamless(low(sum(saw(curve(4.5, hertz, hertz)) for hertz in (73.5, 74, 110, 147.5)), 600), .5))
effect("ui/FingerTouch", -17)(lambda: reverb(mix((drum(), .8), (gong(2.5), .5), (run((0, 1, 4, 7, 12), .07, santur), .9)), .4, 1.8))
