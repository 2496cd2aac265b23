"""The giant: a horned, tusked, pot-bellied demon with long arms and a club."""
import numpy as np

import biped
import gear
import human
from kit import (GULLET, IVORY, SOOT, Character, ball, both_sides, chunk, column, glare, glowing, horn, limb, on, skin,
                 spike, teeth, turned, wedge)
from lib.mesh import join
from lib.palette import GOLD, LEATHER, mix, rgb
from lib.space import smoothstep
from motion import keyed, strike
from skeleton import lerp

SCALES = (2.9, 3.05, 3.2, 3.4)
HIDES = tuple(map(rgb, ("#5B7191", "#4E7048", "#A5362E", "#453A5C")))
MANES = (SOOT * 2, rgb("#5A2414"), SOOT, rgb("#DDD8D0"))
BUILD = biped.Build(hips=(0, .74, 0), spine=(0, .9, 0), chest=(0, 1.17, 0), head=(0, 1.5, .2),
                    arm=((.48, 1.42, 0), (.64, 1.06, -.05), (.68, .68, .04)),
                    leg=((.2, .7, 0), (.24, .4, .06), (.26, .12, 0)),
                    trunk_radii=(.29, .37, .39), head_radius=.23, arm_radius=.17, leg_radius=.17)
LOOMING = dict(biped.NEUTRAL, hips=(0, -.07, 0), spine=(14, 0, 0), footL=(.06, 0, .12), footR=(.06, 0, -.12), jaw=5,
               handL=(.32, -.8, .2), handR=(.42, -.55, .35), aimR=(.6, 1, .7))
SLOWNESS = 1.55


def brute_head(hide, hair, eyes):
    """(skull, underslung jaw), round the neck joint."""
    ear = chunk([(.15, .22, .02), (.15, .1, .02), (.36, .28, -.06), (.17, .17, -.06)], hide)
    skull = join([ball((0, .17, .02), (.19, .19, .19), hide), glare((.08, .19, .19), .09, eyes, hair), ear.mirrored(),
                  wedge([(.015, .2, .2), (.07, .09, .21), (.03, .11, .28), (0, .08, .2)], hide * .85),
                  ball((0, .03, .1), (.14, .07, .11), GULLET * .6, 6, 3),
                  teeth((.025, .07, .215), (.08, .07, .19), 2, -.035, .022)])
    jaw = wedge([(.185, .06, 0), (.16, .02, .21), (.08, .02, .275), (.1, -.1, .23), (.14, -.07, 0)], hide)
    jaw = jaw.paint_faces(GULLET, lambda _, normals: normals[:, 1] > .9)
    return skull, jaw + horn([(.115, 0, .22), (.15, .09, .27), (.14, .19, .27)], .036, segments=3).mirrored()


def head(skeleton, tier, hide, hair):
    skull, jaw = brute_head(hide, hair, tier.glow)
    paths = ([(.12, .28, .03), (.22, .37, .04), (.22, .52, .08)],
             [(.12, .29, .03), (.27, .4, -.04), (.38, .26, -.05), (.35, .1, .08), (.38, .16, .24)],
             [(.12, .28, .03), (.35, .33, .03), (.45, .48, .1), (.38, .68, .18)],
             [(.12, .28, .03), (.29, .4, 0), (.27, .62, -.03), (.38, .85, 0)])
    parts = [skull, horn(paths[tier.rank], .075, GOLD if tier.rank == 3 else IVORY, 6).mirrored()]
    parts += [spike((0, .3 - i * .03, .08 - i * .09), (0, .5 - i * .04, .02 - i * .13), .07, hair * 1.4)
              for i in range(3)]
    if tier.rank >= 2:
        parts.append(turned((tier.armour, [(.18, .25), (.185, .3), (.12, .37), (0, .39)]), sides=8).move(z=.02))
    if tier.rank == 3:
        parts.append(spike((0, .29, .17), (0, .48, .22), .045, GOLD).ring(7).move(z=.02))
    beard = wedge([(.13, -.04, .08), (.09, -.06, .245), (0, -.3, .27), (.07, -.2, .2)], hair)
    origin = skeleton.rest["Head"]
    return join(parts).scale(1.15).move(*origin).bind("Head") + (jaw + beard).scale(1.15).move(*origin).bind("Jaw")


def trunk(skeleton, hide, hair):
    body = column([(.58, .12, .1, 0), (.7, .3, .25, 0), (.82, .35, .32, .04), (.96, .39, .37, .07),
                   (1.1, .39, .33, .04),
                   (1.25, .44, .3, -.01), (1.42, .47, .31, -.04), (1.57, .36, .26, -.05), (1.68, .18, .16, -.03),
                   (1.7, 0, 0, -.03)], hide, 14)
    pale = mix(hide, IVORY, .22)
    body = body.paint(mix(body.colors[:, :3], pale, smoothstep(.15, .4, body.positions[:, 2])))
    breast = ball((.18, 1.33, .17), (.24, .17, .14), mix(hide, pale, .4)).mirrored()
    mane = [spike((x, y, z), (x * 1.3, y + .17, z - .19), .1, hair * 1.4)
            for x, y, z in ((0, 1.66, -.08), (.14, 1.6, -.14), (-.14, 1.6, -.14), (0, 1.54, -.25), (0, 1.38, -.3))]
    return skin(join([body, breast, *mane, ball((0, .94, .43), .022, hide * .3, 4, 2)]), skeleton, human.TRUNK, .2)


def limbs(skeleton, tier, hide):
    bones = ["RightUpperArm", "RightLowerArm", "RightHand"]
    shoulder, elbow, wrist = (skeleton.rest[bone] for bone in bones)
    arm = limb([shoulder + (-.08, .15, 0), shoulder + (0, .06, 0), lerp(shoulder, elbow, .25),
                lerp(shoulder, elbow, .45),
                lerp(shoulder, elbow, .7), elbow, lerp(elbow, wrist, .3), wrist],
               [.07, .19, .2, .16, .17, .125, .17, .11], hide, 8)
    cuff = limb([lerp(elbow, wrist, .58), lerp(elbow, wrist, .98)], [.17, .145], tier.armour, 8)
    spikes = join(spike(lerp(elbow, wrist, .78) + d * .14, lerp(elbow, wrist, .75) + d * .26, .045, IVORY)
                  for d in np.array([(1, 0, 0), (.4, 0, .9), (.4, 0, -.9)]))
    hold = biped.grip(skeleton, "Right")
    fingers = join(ball(hold + (0, -.1, z), (.115, .06, .045), hide * .9, 5, 3) for z in (-.09, 0, .09))
    leg_bones = ["RightUpperLeg", "RightLowerLeg", "RightFoot"]
    hip, knee, ankle = (skeleton.rest[bone] for bone in leg_bones)
    leg = limb([hip + (-.04, .08, 0), lerp(hip, knee, .4), knee, lerp(knee, ankle, .4), lerp(knee, ankle, 1.15)],
               [.14, .195, .145, .155, .11], hide * .85, 8)
    foot = limb([(0, -.03, -.13), (0, -.02, 0), (0, -.06, .2)], [(.09, .09), (.14, .11), (.15, .06)], hide * .8, 6,
                (0, 1, 0))
    claws = join(spike((x, -.07, .18), (x * 1.2, -.11, .31), .045, IVORY) for x in (-.09, 0, .09))
    anklet = limb([lerp(knee, ankle, .55), lerp(knee, ankle, .85)], [.165, .148], tier.armour, 8)
    return both_sides(join([skin(arm, skeleton, bones[:2], .22), (cuff + spikes).bind(bones[1]),
                            (human.fist(hold, 1.5, hide) + fingers).bind(bones[2]),
                            skin(leg, skeleton, leg_bones[:2], .15),
                            anklet.bind(leg_bones[1]), on(skeleton, leg_bones[2], foot, claws)]))


def dress(skeleton, tier):
    belt = column([(.72, .36, .31, .02), (.78, .385, .35, .03), (.85, .37, .345, .045)], LEATHER * .45, 14)
    skull = ball((0, .79, .38), (.095, .095, .06), IVORY if tier.rank < 3 else GOLD, 6, 4)
    skull += ball((.038, .795, .428), .025, SOOT, 4,
                  2).mirrored() + wedge([(.05, .74, .42), (.04, .67, .41), (.05, .72, .34)], IVORY)
    kilt = column([(.47, .51, .38, .03), (.62, .46, .36, .03), (.75, .365, .315, .02)],
                  tier.cloth if tier.rank != 2 else SOOT * 2.5, 14)
    kilt = kilt.warp(lambda p: p + np.outer((p[:, 1] < .5) * np.sin(7 * np.arctan2(p[:, 0], p[:, 2] * 1.28)),
                                            (0, .06, 0)))
    parts = [(belt + skull).bind("Hips"), human.draped(kilt.smooth(70).two_sided(), .85, .45, .5, .9)]
    guard = on(skeleton, "RightUpperArm", gear.pauldron(tier, 1.4).move(.02, .06))
    if tier.rank:
        parts.append(both_sides(guard) if tier.rank > 1 else guard)
        strap = limb([(.3, 1.58, .1), (.22, 1.42, .29), (0, 1.22, .35), (-.25, 1.04, .34), (-.39, .92, .12)],
                     [(.05, .025)] * 5,
                     LEATHER * .45, 4)
        boss = ball((0, 1.22, .36), (.11, .11, .05), tier.armour, 8, 3) + glowing(ball((0, 1.22, .4), .045, GOLD, 4, 2),
                                                                                  tier.glow)
        parts.append(skin((strap.mirrored() if tier.rank > 1 else strap) + boss, skeleton, human.TRUNK, .15))
    return join(parts)


def attacks():
    planted = dict(footL=LOOMING["footL"])
    step = dict(hips=(0, -.2, .22), footL=(.06, 0, .55))
    raised = dict(planted, spine=(-20, 22, 0), head=(-10, 0, 0), handR=(.25, .8, -.1), aimR=(0, .1, -1),
                  elbowR=(1, .1, .3), jaw=28)
    smashed = dict(step, spine=(48, -22, 0), head=(12, 0, 0), handR=(-.25, -.6, .7), aimR=(-.15, -.18, 1),
                   elbowR=(1, -.3, -.3))
    yield keyed("Attack1", LOOMING, {  # Overhead smash.
        .35: dict(planted, handR=(.6, .1, .4), aimR=(.2, 1, 0), spine=(0, 10, 0)),
        .75: dict(raised, handL=(.5, -.1, .7)),
        .95: dict(spine=(-26, 26, 0), aimR=(0, -.2, -1)),
        1.08: dict(spine=(8, 0, 0), handR=(.1, .7, .65), aimR=(0, 1, .1)),
        1.2: dict(smashed, handL=(.5, -.5, -.45)), 1.32: dict(aimR=(-.15, -.05, 1), hips=(0, -.25, .22)),
        1.6: dict(aimR=(-.15, -.18, 1), jaw=8), 2.3: LOOMING}, [*strike(1.12, 1.45), (1.2, "FootStep", -1)])
    yield keyed("Attack2", LOOMING, {  # Low sweep.
        .7: dict(planted, pelvis=(0, 22, 0), spine=(5, 50, 0), handR=(.8, 0, -.45), aimR=(.3, .5, -1),
                 handL=(-.1, -.3, .7), jaw=25),
        .88: dict(spine=(5, 56, 0)), 1.02: dict(spine=(22, 15, 0), handR=(.75, -.45, .4), aimR=(1, 0, .1)),
        1.13: dict(step, pelvis=(0, -5, 0), spine=(34, -25, 0), handR=(-.05, -.55, .8), aimR=(0, -.1, 1),
                   handL=(.7, -.4, -.3)),
        1.35: dict(pelvis=(0, -15, 0), spine=(28, -58, 0), handR=(-.6, -.45, .6), aimR=(-1, .1, 0)), 1.55: dict(jaw=8),
        2.3: LOOMING}, [*strike(1.04, 1.35), (1.13, "FootStep", -1)])
    yield keyed("Attack3", LOOMING, {  # Stamp.
        .35: dict(hips=(-.2, -.1, 0), footR=LOOMING["footR"]),
        .85: dict(hips=(-.24, 0, -.03), footR=(.1, .62, .5), toeR=-25, spine=(-16, 0, 10), handL=(.85, .1, .1),
                  handR=(.8, .2, 0), aimR=(.5, 1, 0), jaw=28),
        1.0: dict(footR=(.1, .68, .55)),
        1.14: dict(hips=(0, -.26, .35), footR=(.06, 0, .8), toeR=0, spine=(38, 0, 0), handL=(.5, -.65, .1),
                   handR=(.45, -.6, .3), aimR=(.4, .2, 1)),
        1.5: dict(hips=(0, -.22, .35), jaw=8), 2.2: LOOMING}, [*strike(1.08, 1.4), (1.14, "FootStep", 1)])
    yield keyed("Attack4", LOOMING, {  # Jumps and brings the club down with both arms.
        .45: dict(planted, hips=(0, -.32, -.05), spine=(30, 0, 0), handR=(.5, -.2, .4), aimR=(.2, 1, .1)),
        .9: dict(raised, hips=(0, .35, .1), footL=(.06, .45, .3), footR=(.06, .42, 0), spine=(-24, 0, 0),
                 handR=(-.1, .85, 0),
                 handL=(-.1, .85, .1), elbowL=(1, .1, .3)),
        1.07: dict(hips=(0, .2, .2), spine=(8, 0, 0), handR=(-.2, .65, .65), handL=(-.2, .6, .65), aimR=(0, 1, .1)),
        1.2: dict(smashed, footR=LOOMING["footR"], spine=(50, 0, 0), handR=(-.4, -.55, .7), handL=(-.4, -.6, .55),
                  elbowL=(1, -.3, -.3)),
        1.33: dict(hips=(0, -.33, .22), aimR=(-.15, -.03, 1)), 1.7: dict(jaw=8), 2.45: LOOMING},
        [*strike(1.12, 1.45), (1.2, "FallBack")])


def reactions():
    for name, side in (("Hit1", 1), ("Hit2", -1)):
        foot = "footR" if side > 0 else "footL"
        yield keyed(name, LOOMING, {
            .14: dict(spine=(-22, 26 * side, 0), head=(-28, 25 * side, 0), hips=(0, -.05, -.12), jaw=30,
                      handL=(.6, -.1, .5),
                      handR=(.7, -.25, .3), aimR=(.5, 1, .4)),
            .45: {foot: (.08, 0, -.5), "hips": (.08 * side, -.16, -.26), "spine": (-6, 16 * side, 0),
                  "handL": (-.1, .15, .55)},
            .75: dict(spine=(24, 0, 0), head=(15, -22 * side, 0), jaw=10), .95: dict(head=(8, 16 * side, 0)),
            1.35: LOOMING},
            [(.45, "FootStep", side)])
    beats = {time: dict(handL=(-.15, -.2, .42) if i % 2 else (.45, -.05, .55), head=(-22, 14 - 28 * (i % 2), 0))
             for i, time in enumerate((1.2, 1.35, 1.5, 1.65))}
    yield keyed("Rage", LOOMING, {
        .35: dict(hips=(0, -.25, 0), spine=(42, 0, 0), head=(25, 0, 0), handL=(0, -.55, .4), handR=(.1, -.55, .4),
                  jaw=0),
        .65: dict(hips=(0, -.06, .05), spine=(-24, 0, 0), head=(-32, 0, 0), jaw=40, handL=(.8, .4, .1),
                  handR=(.75, .45, .1),
                  aimR=(.2, 1, -.2), elbowL=(.7, -1, 0), elbowR=(.7, -1, 0)),
        1.0: dict(spine=(-28, 0, 0)), **beats, 2.1: LOOMING}, [(.45, "AngrySound")])


def motions(skeleton):
    leg_unit = skeleton.length(*("Left" + joint for joint in biped.LEG)) / biped.MAN_LEG
    plod = dict(LOOMING, hips=(0, -.1, 0), handR=(.42, -.3, .42), aimR=(.3, 1, -.35), elbowR=(.6, -1, -.2))
    charge = dict(LOOMING, hips=(0, -.12, 0), pelvis=(8, 0, 0), spine=(24, 0, 0), jaw=26, handL=(.35, -.55, .2),
                  handR=(.55, -.1, .35), aimR=(.25, 1, -.1))
    return [biped.idle(LOOMING, duration=3.2), biped.gait("Move", plod, .6, 1.6, .58, .17, .03, (.3, .05), 6, leg_unit),
            biped.gait("Run", charge, 1.9, .84, .36, .26, .05, (.42, .15), 4, leg_unit), *attacks(), *reactions(),
            *biped.common_clips(LOOMING, SLOWNESS)]


def solve(skeleton, channels):
    pose = biped.solve(skeleton, channels)
    pose.turn("LeftHand")  # The empty fist simply follows its forearm.
    return pose


def make(rank):
    tier, skeleton, hide, hair = gear.TIERS[rank], biped.make_skeleton(BUILD), HIDES[rank], MANES[rank]
    skeleton.add("Jaw", "Head", skeleton.rest["Head"] + (0, .06, .02))
    hold = biped.grip(skeleton, "Right")
    skeleton.mounts["WeaponTip"] = ("RightHand", hold + (0, 0, .9))
    parts = [trunk(skeleton, hide, hair).mottle(.18, .15), limbs(skeleton, tier, hide).mottle(.18, .15),
             dress(skeleton, tier),
             head(skeleton, tier, hide, hair), gear.club(tier).move(*hold).bind("RightHand")]
    return Character(skeleton, join(parts), solve, motions(skeleton), SCALES[rank])
