"""The wizard: a tall hat, a long beard, a bell of a robe and a glowing staff. The game lifts him off the ground."""
import numpy as np

import biped
import gear
import human
from kit import (SOOT, Character, ball, both_sides, chunk, column, glare, glowing, horn, limb, on, skin, turned, wedge)
from lib.mesh import Mesh, join
from lib.palette import CRIMSON, GOLD, IRON, STEEL, rgb
from motion import cycle, keyed, wave
from skeleton import Y, lerp

SCALES = (1.05, 1.18)
BUILD = biped.Build(arm=((.27, 1.44, 0), (.37, 1.14, -.03), (.41, .85, .03)), leg_radius=.17)
PALLOR = rgb("#8E93A6")
LOOKS = ((rgb("#46246E"), STEEL * 2.2, rgb("#5CFF8A")), (IRON * .8, GOLD, rgb("#FF4FD0")))  # Robe, metal, magic.
FLOATING = dict(biped.NEUTRAL, hips=(0, .04, 0), free=1, footL=(-.05, .06, -.05), footR=(-.05, .03, -.1), toeL=55,
                toeR=65,
                spine=(5, 0, 0), handR=(.5, -.35, .5), aimR=(.1, 1, .1), handL=(.5, -.42, .45), aimL=(.6, 1, 0))
GLIDE_SPEED = 2.6


def head(rank, robe, metal, magic):
    hat = turned((metal, [(.17, .28), (.235, .29), (.235, .37)]), (robe * 1.3, [(.2, .38), (.16, .6)]), sides=8)
    peak = horn([(0, .58, 0), (0, .8, -.03), (0, .98, -.14), (0, 1, -.33)], .175, robe * 2.4)
    beard = wedge([(.15, .14, .09), (.07, .11, .19), (.13, -.08, .2), (0, -.52, .3), (0, -.05, .29), (0, 0, .1)],
                  rgb("#E6E2DA"))
    parts = [ball((0, .19, .01), (.165, .21, .175), PALLOR), glare((.07, .215, .168), .085, magic, SOOT), beard, hat,
             peak,
             wedge([(0, .25, .18), (.035, .13, .18), (0, .1, .28)], PALLOR),
             horn([(0, .1, .22), (.11, .05, .24), (.17, -.14, .22)], .035, np.ones(3), 3).mirrored(),
             glowing(ball((0, .37, .225), (.05, .08, .035), magic, 4, 2), magic)]
    if rank:
        parts.append(horn([(.18, .35, 0), (.38, .42, 0), (.45, .68, 0), (.3, .95, 0)], .07, GOLD).mirrored())
    return join(parts)


def robes(skeleton, robe, metal, magic):
    skirt = column([(.2, .46, .42, -.03), (.55, .35, .31, -.01), (.8, .27, .225, 0), (1, .19, .17, 0)], robe, 12)
    hem = column([(.08, .5, .46, -.04), (.2, .46, .42, -.03)], CRIMSON, 12)
    hem = hem.warp(lambda p: p + np.outer((p[:, 1] < .1) * np.sin(6 * np.arctan2(p[:, 0], p[:, 2] + .04)), Y * .07))
    stole = limb([(0, 1, .18), (0, .8, .235), (0, .55, .31), (0, .22, .395)],
                 [(.08, .02), (.1, .02), (.12, .02), (.15, .02)],
                 CRIMSON, 4)
    runes = join(glowing(ball((0, y, z), (.05, .08, .025), magic, 4, 2), magic)
                 for y, z in ((.74, .27), (.54, .33), (.34, .38)))
    collar = column([(1.48, .2, .17, -.02), (1.68, .26, .22, -.06), (1.9, .38, .3, -.08)], CRIMSON, 10)
    collar = collar.select(collar.centres()[:, 2] < -.02).two_sided()
    shoulder = chunk([(.1, 1.58, .1), (.1, 1.58, -.12), (.3, 1.42, .17), (.3, 1.42, -.17), (.56, 1.62, 0),
                      (.4, 1.42, 0)], metal)
    # A floor just above the hem, so that the bell reads as cloth, not a hollow, when he lies face down.
    angles = (np.arange(12) + .5) * 2 * np.pi / 12
    # Fanned from its middle, so that no triangle spans from one leg to the other and stretches as they part.
    rim = np.column_stack([.47 * np.sin(angles), np.full(12, .15), .43 * np.cos(angles) - .035])
    floor = Mesh.from_faces([*rim, (0, .15, -.035)], [(i, (i + 1) % 12, 12) for i in range(12)]).flat()
    floor = (floor if floor.normals[0, 1] < 0 else floor.flipped()).paint(robe * .5)
    return join([human.draped((skirt + hem.smooth(70)).two_sided() + floor + stole + runes, 1, .4, .5, .9),
                 human.trunk(skeleton, robe, CRIMSON, metal, .85), (collar + shoulder.mirrored()).bind("Chest")])


def limbs(skeleton, robe, metal):
    bones = ["RightUpperArm", "RightLowerArm"]
    shoulder, elbow, wrist = (skeleton.rest[bone] for bone in (*bones, "RightHand"))
    sleeve = limb([shoulder + (0, .04, 0), elbow, lerp(elbow, wrist, .8), wrist], [.09, .095, .155, .175], robe * 1.2)
    sleeve = sleeve.paint_faces(metal, lambda centres, _: centres[:, 1] < wrist[1] + .05)
    knee, ankle = skeleton.rest["RightLowerLeg"], skeleton.rest["RightFoot"]
    return both_sides(join([skin(sleeve, skeleton, bones, .08), human.boot(ankle, CRIMSON * .6).bind("RightFoot"),
                            human.fist(biped.grip(skeleton, "Right"), .9, PALLOR).bind("RightHand"),
                            limb([knee, ankle], [.08, .06], SOOT, 5).bind("RightLowerLeg")]))


def drift(name, base, duration, speed=0):
    def offsets(p):
        return dict(hips=(0, .03 * wave(p), 0), tumble=(2 * wave(p, .2), 0, 2.5 * wave(p, .4)),
                    head=(3 * wave(p, .3), 0, 0),
                    footL=(0, 0, .09 * wave(2 * p)), footR=(0, 0, .09 * wave(2 * p, .3)), cape=7 * wave(2 * p, .5),
                    handL=(.07 * wave(p, .5), .09 * wave(p, .25), 0), handR=(0, .05 * wave(p, .2), 0))
    return cycle(name, duration, base, offsets, speed=speed)


def casts():
    yield keyed("Cast1", FLOATING, {  # Draws the staff back and drives it at the target.
        .55: dict(spine=(-18, 35, 0), handR=(.45, .5, -.2), aimR=(.1, 1, -.5), handL=(.1, 0, .9), hips=(0, .16, -.1)),
        .9: dict(spine=(-24, 42, 0), handR=(.45, .62, -.28), hips=(0, .22, -.14)),
        1.05: dict(spine=(24, -32, 0), handR=(0, .05, .95), aimR=(-.1, .7, 1), handL=(.7, -.3, -.4), hips=(0, .05, .22),
                   tumble=(12, 0, 0), cape=35),
        1.35: dict(spine=(20, -28, 0)), 1.85: FLOATING}, [(.2, "AttackSound"), (1.03, "Shoot"), (1.7, "EndShoot")])
    yield keyed("Cast2", FLOATING, {  # Rises with both arms to the sky and hurls the spell down.
        .3: dict(spine=(28, 0, 0), head=(25, 0, 0), handR=(.05, -.35, .5), handL=(0, -.35, .45), hips=(0, -.02, 0)),
        .8: dict(spine=(-25, 0, 0), head=(-30, 0, 0), handR=(.5, .8, .1), handL=(.65, .7, .1), aimR=(-.2, 1, -.3),
                 aimL=(-.5, .3, -1), hips=(0, .42, 0), cape=25),
        1.1: dict(hips=(0, .48, -.05), spine=(-30, 0, 0)),
        1.27: dict(spine=(30, 0, 0), head=(5, 0, 0), handR=(.05, 0, .95), handL=(.15, 0, .95), aimR=(-.2, .7, 1),
                   aimL=(0, 1, 0), hips=(0, .1, .2), tumble=(12, 0, 0)),
        1.5: dict(spine=(26, 0, 0)), 2: FLOATING}, [(.3, "AttackSound"), (1.25, "Shoot"), (1.85, "EndShoot")])


def motions():
    gliding = dict(FLOATING, tumble=(14, 0, 0), head=(-12, 0, 0), footL=(-.05, .1, -.2), footR=(-.05, .08, -.25),
                   cape=22,
                   handL=(.6, -.55, -.15), aimL=(.3, .5, 1))
    return [drift("Idle", FLOATING, 2.4), drift("Move", gliding, 1.4, GLIDE_SPEED), *casts(),
            *biped.common_clips(FLOATING, death_cry=False)]


def make(rank):
    skeleton, (robe, metal, magic) = biped.make_skeleton(BUILD), LOOKS[rank]
    hold = biped.grip(skeleton, "Right")
    skeleton.mounts["Muzzle"] = ("RightHand", hold + (0, 0, gear.STAFF_ORB))
    parts = [robes(skeleton, robe, metal, magic), limbs(skeleton, robe, metal), human.cape(skeleton, CRIMSON * .7, .75),
             on(skeleton, "Head", head(rank, robe, metal, magic)),
             gear.staff(metal, magic).move(*hold).bind("RightHand")]
    return Character(skeleton, join(parts), biped.solve, motions(), SCALES[rank])
