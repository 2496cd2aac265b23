"""The orc: a tusked rider with a fire lance, astride a great bat. `Hips` is the beast's body."""
import biped
import gear
import human
import wings
from dragon import taloned_leg
from giant import brute_head
from kit import IVORY, SOOT, Character, ball, beast_head, both_sides, chunk, cloth, horn, limb, on, skin, spike, turned
from lib.mesh import join
from lib.palette import CRIMSON, FLAME, GOLD, IRON, LEATHER, rgb
from motion import cycle, keyed, wave
from skeleton import Pose, Skeleton, Y, euler, vec

SCALES = (1.1, 1.25)
# Skin, fur, membrane.
LOOKS = ((rgb("#62903A"), rgb("#4A3630"), CRIMSON), (rgb("#3F8A6A"), IRON, rgb("#6A2C8E")))
BEAST_HEAD_SIZE, WING_LENGTH = .55, 2.7
RIDING = dict(biped.NEUTRAL, hips=(0, 0, 0), tumble=(6, 0, 0), spine=(14, 0, 0), head=(12, 0, 0), handL=(0, -.5, .6),
              aimL=(-.5, 1, .3), handR=(.55, -.25, .35), aimR=(.2, 1, .35), neck=8, jaw=14, legs=30, tail=0, flap=1,
              bob=.13,
              lift=(4, 0, -4), sweep=(0, 0, 0), twist=-20)


def make_skeleton():
    s = Skeleton()
    s.chain(None, Hips=(0, .45, 0), Neck=(0, .5, .7), Jaw=(0, .42, 1.15))
    s.chain("Hips", Tail=(0, .45, -.8), Tail2=(0, .45, -1.5))
    s.add("Legs", "Hips", (0, .35, -.45))
    biped.add_upper_body(s, biped.Build(head_radius=.27))
    wings.add_bones(s, "Hips", (.32, .52, .55), WING_LENGTH, ("UpperLeg", "LowerLeg"))
    s.zone("Hips", (0, .45, -.45), (0, .45, .4), .46)
    s.zone("Neck", (0, .55, 1), (0, .55, 1.4), .34)
    s.mounts["Muzzle"] = ("RightHand", biped.grip(s, "Right") + (0, 0, gear.FIRE_LANCE_TIP))
    return s


def beast(skeleton, tier, fur, membrane):
    trunk = limb([(0, .45, -.9), (0, .43, -.5), (0, .43, 0), (0, .45, .45), (0, .52, .8), (0, .56, 1.05)],
                 [.14, .31, .39, .45, .33, .25], fur, 8, Y)
    ruff = join(spike((0, .26, .9), (0, .52, .55), .14, fur * 2.2).turn(roll=roll)
                for roll in range(0, 360, 45)).move(y=.52)
    tail = limb([(0, .45, z) for z in (-.8, -1.15, -1.5, -1.9, -2.2)], [.15, .1, .07, .05, .03], fur, 5, Y)
    tail += chunk([(0, .45, -2.05), (.24, .45, -2.2), (-.24, .45, -2.2), (0, .45, -2.65), (0, .51, -2.2)], membrane)
    skull, jaw = beast_head(fur * 1.4, rgb("#7A4A48"), tier.glow, .3)
    ear = chunk([(.2, .35, .1), (.5, .1, .1), (.9, .35, 0), (1.25, .95, -.1), (.55, .75, 0), (.45, .5, -.2)], fur * 1.3)
    skull += ear.paint_faces(membrane, lambda _, normals: normals[:, 2] > .8).mirrored()
    skull += spike((0, .05, .88), (0, .48, .92), .15, membrane)
    leg = taloned_leg(vec(.25, .35, -.45), vec(.36, .02, -.28), .17, fur, IVORY)
    saddle = limb([(0, .45, -.35), (0, .45, .25)], [.39, .47], tier.cloth, 8, Y, False)
    return join([skin(trunk + ruff, skeleton, ("Hips", "Neck"), .2),
                 skin(tail, skeleton, ("Hips", "Tail", "Tail2"), .25),
                 skull.scale(BEAST_HEAD_SIZE).move(0, .58, 1.05).bind("Neck"), leg.mirrored().bind("Legs"),
                 jaw.scale(BEAST_HEAD_SIZE).move(0, .58, 1.05).bind("Jaw"),
                 saddle.select(saddle.centres()[:, 1] > .4).bind("Hips"),
                 wings.make(skeleton, WING_LENGTH, fur, membrane, IVORY)])


def rider(skeleton, tier, hide):
    head = join(brute_head(hide, SOOT, FLAME))
    if tier.rank > 1:
        head += turned((GOLD, [(.185, .24), (.2, .25), (.195, .3)]), (tier.armour, [(.13, .37), (0, .41)]),
                       sides=8).move(z=.02)
        head += horn([(.14, .32, 0), (.32, .4, 0), (.36, .62, .06)], .06, segments=3).mirrored()
    else:
        head += join(spike((0, .3, .12 - i * .09), (0, .56 - i * .04, .14 - i * .15), .06, CRIMSON * 1.4)
                     for i in range(4))
    leg = limb([(.12, .92, 0), (.33, .9, .25), (.42, .84, .33), (.46, .55, .12)], [.12, .12, .1, .075], LEATHER * .6, 5)
    banner = limb([(-.12, 1.1, -.22), (-.16, 2.45, -.34)], .022, LEATHER, 4) + ball((-.16, 2.47, -.34), .06, IVORY, 5,
                                                                                    3)
    banner += cloth([[(-.16 + x, 2.22 + h, z), (-.16 + x, 2.22 - h, z)] for x, z, h in
                     ((0, -.33, .19), (-.14, -.6, .15), (-.12, -.85, .1), (-.32, -1.15, .01))], CRIMSON * 1.2)
    return join([human.trunk(skeleton, hide * .8 if tier.rank < 2 else tier.armour, LEATHER * .5, IVORY, 1.1),
                 human.arms(skeleton, hide, tier.armour, hide, 1.15), on(skeleton, "Head", head.scale(1.25)),
                 (leg + human.boot((.46, .54, .12), SOOT * 2)).mirrored().bind("Hips"), banner.bind("Chest"),
                 both_sides(on(skeleton, "RightUpperArm", gear.pauldron(tier, 1.1))),
                 gear.fire_lance(tier.trim).move(*biped.grip(skeleton, "Right")).bind("RightHand")])


def solve(skeleton, c):
    pose, tumble, phase, flap = Pose(skeleton), euler(*c["tumble"]), c["phase"], c["flap"]
    pose.shift["Hips"], pose.rotation["Hips"] = vec(c["hips"]), tumble
    biped.pose_trunk(pose, {**c, "spine": vec(c["spine"]) + (7 * flap * wave(phase, .2), 0, 0)}, tumble)
    biped.pose_arms(pose, c, tumble)
    pose.turn("Neck", c["neck"] + 10 + 6 * flap * wave(phase, .25))
    pose.turn("Jaw", c["jaw"] + 6 * flap * wave(phase, .4))
    pose.turn("Legs", c["legs"] + 10 * flap * wave(phase, .35))
    for i, bone in enumerate(("Tail", "Tail2")):
        pose.turn(bone, c["tail"] + 14 * flap * wave(phase, .3 + .2 * i), 8 * flap * wave(phase, .2 * i))
    wings.pose(pose, c["lift"], c["sweep"], c["twist"])
    return pose


def motions():
    attack = keyed("Attack", RIDING, {
        .4: dict(spine=(-14, 42, 0), handR=(.45, .5, -.45), aimR=(0, .35, 1), elbowR=(1, -.2, -.3), tumble=(-6, 0, 0),
                 neck=4),
        .55: dict(spine=(-18, 48, 0)),
        .7: dict(spine=(34, -30, 0), handR=(.25, 0, .95), aimR=(-.05, -.35, 1), tumble=(14, 0, 0), jaw=48, neck=8,
                 head=(16, 0, 0)),
        .95: dict(spine=(28, -24, 0), handR=(.3, .05, .8)), 1.4: RIDING}, [(.4, "AttackSound"), (.7, "Shoot")])
    plunging = dict(RIDING, **biped.FLUNG, tumble=(22, 0, 0), spine=(-35, 0, 0), head=(-40, 0, 0), flap=.25,
                    lift=(48, 18, 20),
                    sweep=(15, 0, 25), tail=22, neck=-22, legs=-10)
    fall = cycle("Fall", 1, plunging, lambda p: dict(tumble=(8 * wave(p, .25), 14 * wave(p, .1), 24 * wave(p)), jaw=15,
                                                     handL=(0, .3 * wave(2 * p), 0),
                                                     handR=(0, .25 * wave(2 * p, .4), 0)))
    slumped = dict(RIDING, hips=(0, -.1, 0), tumble=(3, 0, 8), spine=(75, 0, -38), head=(80, 30, 30),
                   handL=(.6, -.6, .45),
                   handR=(.6, -.6, .4), aimR=(.4, 0, 1), flap=0, twist=0, lift=(-7, -6, 9), sweep=(10, 0, 22), neck=0,
                   jaw=12, legs=85, tail=-9)
    dead = keyed("Dead", plunging, {.12: dict(slumped, hips=(0, -.16, 0), lift=(22, 18, 20), spine=(50, 0, 0),
                                              head=(20, 0, 0)),
                                    .3: dict(slumped, hips=(0, .08, 0), lift=(-5, 8, 20)), .55: slumped, .9: {}},
                 [(.05, "FallBack")])
    return [wings.beating(motion, strokes) for motion, strokes in (
        (cycle("Fly", .7, RIDING, lambda p: {}), 1), (attack, 2), (fall, 3), (dead, 1))]


def make(rank):
    skeleton, tier, (hide, fur, membrane) = make_skeleton(), gear.TIERS[rank * 2], LOOKS[rank]
    return Character(skeleton, beast(skeleton, tier, fur, membrane) + rider(skeleton, tier, hide), solve, motions(),
                     SCALES[rank])
