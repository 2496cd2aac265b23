"""The dragon: a long neck and tail, a fourteen-metre span and a furnace in its chest."""
import numpy as np

import wings
from kit import IVORY, SOOT, Character, beast_head, both_sides, horn, limb, plate, skin, spike
from lib import shapes
from lib.mesh import join
from lib.palette import CRIMSON, EMBER, FLAME, GOLD, IRON, rgb
from lib.space import unit
from motion import cycle, keyed, wave
from skeleton import SIDES, Pose, Skeleton, Y, euler, lerp, vec

SCALES = (1, 1.12)
# Hide, belly, membrane, horn, eye.
LOOKS = ((CRIMSON * .75, rgb("#E0953C"), rgb("#D8482A"), IVORY, FLAME),
         (IRON * 1.1, EMBER, CRIMSON, GOLD, rgb("#7DF7FF")))
NECK, TAIL = ("Neck", "Neck2", "Neck3"), ("Tail", "Tail2", "Tail3", "Tail4")
HEAD_SIZE, WING_LENGTH = 1.15, 6.4
# y, z and radius, from the tip of the tail to the skull.
SPINE = ((0, -7.4, .05), (0, -5.9, .17), (0, -4.5, .28), (0, -3.1, .42), (0, -1.9, .62), (-.05, -.8, .86),
         (-.05, .5, 1.08),
         (.3, 1.6, .74), (.8, 2.5, .52), (1.2, 3.3, .45), (1.4, 4.2, .44))
SOARING = dict(hips=(0, 0, 0), tumble=(0, 0, 0), neck=(7, 0, 0), head=(5, 0, 0), jaw=5, tail=0, legs=55, flap=1,
               bob=.28,
               lift=(8, 0, -4), sweep=(0, 0, 0), twist=0)
HOVERING = dict(SOARING, tumble=(-38, 0, 0), neck=(13, 0, 0), head=(24, 0, 0), jaw=12, tail=3, legs=12, flap=1.1,
                bob=.4,
                sweep=(-8, 0, 0), twist=8)


def make_skeleton():
    s = Skeleton()
    s.chain(None, Hips=(0, 0, -.8), Chest=(0, 0, .3), Neck=(0, .3, 1.5), Neck2=(0, .8, 2.5), Neck3=(0, 1.2, 3.3),
            Head=(0, 1.4, 4.1), Jaw=(0, 1.15, 4.35))
    s.chain("Hips", Tail=(0, 0, -1.8), Tail2=(0, 0, -3.1), Tail3=(0, 0, -4.5), Tail4=(0, 0, -5.9))
    s.limbs("Hips", UpperLeg=(.65, -.2, -1), LowerLeg=(.9, -1.25, -.45))
    wings.add_bones(s, "Chest", (.7, .55, .8), WING_LENGTH, ("UpperArm", "LowerArm"))
    s.zone("Hips", (0, 0, -1.5), (0, 0, -.6), .85)
    s.zone("Chest", (0, 0, .3), (0, 0, .9), 1.1)
    s.zone("Neck2", (0, .8, 2.1), (0, 1.1, 3.4), .65, "Neck")
    s.zone("Head", (0, 1.35, 4.3), (0, 1.3, 5.4), .65)
    s.zone("Tail2", (0, 0, -4.8), (0, 0, -2.6), .45, "Spine")
    for prefix, side in SIDES:
        s.zone(prefix + "UpperLeg", (.7 * side, -.4, -.9), (.9 * side, -1.7, -.8), .45)
    s.mounts["Mouth"] = ("Head", vec(0, 1.05, 5.6))
    return s


def body(skeleton, rank):
    hide, belly, _, bone, _ = LOOKS[rank]
    stations, sides = shapes.spline(SPINE, 31), 10
    path = np.column_stack([np.zeros(len(stations)), stations[:, :2]])
    trunk = limb(path, stations[:, 2], hide, sides, Y)
    trunk = trunk.paint(hide * (1 - .45 * trunk.normals[:, 1:2])).mottle(.25, .4)
    index = np.arange(trunk.triangle_count)
    under = np.repeat(np.isin(index // 2 % sides, (6, 7, 5, 8)) & (index < 30 * sides * 2), 3)
    under &= np.repeat(unit(trunk.face_vectors())[:, 1] < -.55, 3)
    plates = np.repeat(.7 + .3 * (index // (2 * sides) % 2), 3)[:, None]
    trunk = trunk.paint(np.where(under[:, None], belly * plates, trunk.colors[:, :3])).glow(under * (.25 + .45 * rank))
    ridge = [spike((0, y + r * .8, z), (0, y + r * 1.55 + .25, z - .25 - r * .4), .13 + r * .2, bone).scale(.5, 1, 1)
             for y, z, r in stations[2:-1:2]]
    barb = plate([(-6.9, 0), (-6.6, .6), (-7.4, .35), (-8.3, 0), (-7.4, -.35), (-6.6, -.6)], .1, bone).turn(roll=90)
    mesh = join([trunk, *ridge, barb])
    ahead = mesh.centres()[:, 2] > skeleton.rest["Hips"][2]
    return (skin(mesh.select(ahead), skeleton, ("Hips", "Chest", *NECK, "Head"), .45) +
            skin(mesh.select(~ahead), skeleton, ("Hips", *TAIL), .55))


def head(skeleton, rank):
    hide, belly, membrane, bone, eye = LOOKS[rank]
    skull, jaw = beast_head(hide * 1.15, hide * .7, eye, 1.25)
    crown = [horn([(.26, .35, .2), (.45, .7, -.25), (.55, .85, -.85), (.5, 1.3, -1.35)], .17, bone, 5),
             horn([(.42, .1, .1), (.78, .2, -.3), (.98, .42, -.75)], .13, bone, 3),
             spike((.4, -.15, .15), (.9, -.3, -.45), .16, membrane), spike((.13, .12, 1.42), (.17, .3, 1.3), .08, SOOT)]
    if rank:
        crown.append(horn([(.15, .4, .4), (.22, .85, .3), (.3, 1.2, -.05)], .1, bone, 3))
    skull += join(crown).mirrored() + horn([(0, .1, 1.2), (0, .38, 1.25), (0, .62, 1.1)], .1, bone, 2)
    jaw += join(spike((0, -.45, z), (0, -.8, z - .3), .1, bone) for z in (.5, .85, 1.2))
    throat = shapes.sphere(.22, 6, 3).scale(1.1, .7, 2).move(0, -.24, .5).paint(FLAME).glow()
    origin = skeleton.rest["Head"]
    return (skull + throat).scale(HEAD_SIZE).move(*origin).bind("Head") + jaw.scale(HEAD_SIZE).move(*origin).bind("Jaw")


def taloned_leg(hip, knee, girth, hide, claw):
    """A bird-like right leg whose shank and foot are in proportion to its thigh."""
    size = np.linalg.norm(knee - hip)
    hock, foot = knee + vec(0, -.4, -.6) * size, knee + vec(0, -.9, -.4) * size
    leg = limb([hip + vec(-.25, .3, 0) * size, hip, lerp(hip, knee, .55), knee, hock, foot],
               np.array([.4, 1, .9, .52, .32, .38]) * girth, hide, 6)
    talons = [horn([foot, foot + vec(x, -.08, z) * size, foot + vec(x * 1.3, -.36, z * 1.35) * size], girth * .3, claw,
                   3)
              for x, z in ((-.18, .28), (0, .36), (.18, .28), (0, -.22))]
    return join([leg, *talons])


def solve(skeleton, c):
    pose, phase = Pose(skeleton), c["phase"]
    pose.shift["Hips"] = vec(c["hips"])
    pose.turn("Hips", *vec(c["tumble"]) + (2.5 * c["flap"] * wave(phase, .1), 0, 0))
    for i, bone in enumerate(NECK):
        pose.turn(bone, *vec(c["neck"]) + (3.5 * c["flap"] * wave(phase, .3 + i * .12), 0, 0))
    pose.orient("Head", euler(*vec(c["head"]) + (0, 0, c["tumble"][2])))
    pose.turn("Jaw", c["jaw"])
    for i, bone in enumerate(TAIL):
        pose.turn(bone, c["tail"] * (i + 1) + (4 + 2 * i) * wave(phase, .3 + i * .14),
                  (3 + 2 * i) * wave(phase, i * .17))
    for prefix, _ in SIDES:
        pose.turn(prefix + "UpperLeg", c["legs"] + 6 * wave(phase, .3))
        pose.turn(prefix + "LowerLeg", c["legs"] * .3 + 9 * wave(phase, .45))
    wings.pose(pose, c["lift"], c["sweep"], c["twist"])
    return pose


def motions():
    """The breath points about 45 degrees down, at a target as far below as it is ahead."""
    attack = keyed("Attack", HOVERING, {
        .7: dict(tumble=(-52, 0, 0), neck=(-6, 0, 0), head=(-35, 0, 0), jaw=22, hips=(0, .6, -.9), tail=7),
        .95: dict(neck=(-9, 0, 0), head=(-42, 0, 0)),
        1.2: dict(tumble=(-16, 0, 0), neck=(20, 0, 0), head=(42, 0, 0), jaw=36, hips=(0, -.2, .9), flap=.8, legs=-10,
                  tail=2),
        1.8: dict(neck=(20, 5, 0), head=(43, 4, 8)), 2.4: dict(neck=(20, -5, 0), head=(43, -4, -8)),
        2.9: dict(neck=(20, 0, 0), head=(42, 0, 0)), 3.6: HOVERING},
        [(.95, "AttackSound"), (1.2, "EnableWP"), (2.9, "DisableWP")])
    break_off = keyed("Break", HOVERING, {
        .18: dict(tumble=(-60, 10, 16), neck=(-8, 14, 0), head=(-45, 40, 0), jaw=45, hips=(0, .3, -1.2), legs=-25),
        .55: dict(tumble=(-45, -8, -16), neck=(14, -18, 0), head=(15, -50, 0), hips=(0, -1.1, -1.6)),
        .9: dict(tumble=(-38, 0, 6), neck=(16, 10, 0), head=(25, 25, 0), jaw=15), 1.5: HOVERING},
        [(0, "DisableWP"), (.05, "AngrySound")])
    roll = keyed("BarrelRoll", SOARING, {
        .25: dict(tumble=(0, 0, -18), flap=.4),
        .5: dict(tumble=(0, 0, 60), flap=0, sweep=(28, -20, 50), hips=(-.8, .9, 0)),
        1.0: dict(tumble=(0, 0, 290), hips=(.8, .3, 0)), 1.3: dict(SOARING, tumble=(0, 0, 372), flap=.6),
        1.6: dict(SOARING, tumble=(0, 0, 360))})
    return [wings.beating(motion, strokes) for motion, strokes in (
        (cycle("Fly", 1.2, SOARING, lambda p: {}), 1), (cycle("Hover", 1, HOVERING, lambda p: {}), 1), (attack, 4),
        (break_off, 2), (roll, 1))]


def make(rank):
    skeleton, (hide, _, membrane, bone, _) = make_skeleton(), LOOKS[rank]
    bones = ["RightUpperLeg", "RightLowerLeg"]
    leg = skin(taloned_leg(*(skeleton.rest[name] for name in bones), .52, hide, bone), skeleton, bones, .25, axis=-Y)
    parts = [body(skeleton, rank), head(skeleton, rank), both_sides(leg),
             wings.make(skeleton, WING_LENGTH, hide * .8, membrane, bone)]
    return Character(skeleton, join(parts), solve, motions(), SCALES[rank])
