"""The archer: lean, hooded and masked, with a bow as tall as himself."""
import numpy as np

import biped
import gear
import human
from kit import SOOT, Character, ball, blend, both_sides, column, glare, horn, limb, on, spike, wedge
from lib import shapes
from lib.mesh import join
from lib.palette import CREAM, CRIMSON, FLAME, GOLD, IRON, LEATHER, rgb
from lib.space import smoothstep
from motion import keyed
from skeleton import Y, Z, frame, lerp

SCALES = (1, 1.08)
BUILD = biped.Build(arm=((.27, 1.44, 0), (.37, 1.14, -.03), (.41, .85, .03)), trunk_radii=(.2, .2, .24))
READY = dict(biped.NEUTRAL, hips=(0, -.07, 0), spine=(10, 8, 0), footL=(.03, 0, .14), footR=(.05, 0, -.14), arrow=0,
             handL=(.4, -.55, .45), aimL=(.15, 1, .35), wristL=25, handR=(.3, -.8, .1))
AIMING = dict(READY, hips=(0, -.1, 0), pelvis=(0, 42, 0), spine=(0, 32, 0), head=(0, 8, -6), footL=(-.02, 0, .3),
              footR=(.04, 0, -.28), handL=(.02, .17, .98), aimL=(-.5, 1, 0), elbowL=(1, -.5, 0), wristL=0,
              handR=(-.02, .17, .4), aimR=(0, 1, 0), elbowR=(1, .35, -.5), draw=1, arrow=1)


def hood(color, edge, eyes):
    """A cowl with a drooping point; the face is a shadow with two lights in it."""
    opening = [(0, .41, .27), (.13, .35, .21), (.2, .2, .16), (.16, .02, .17), (0, -.06, .22)]
    rim = np.array(opening + [(-x, y, z) for x, y, z in opening[-2:0:-1]])
    middle = np.array([0, .19, .18])

    def ring(size, y, z, flat=1):
        return (rim - middle) * (size, size, flat) + (0, y, z)

    shell = shapes.loft([ring(1.13, .19, .15), ring(1.24, .22, -.02, .3), ring(.9, .27, -.19, 0),
                         ring(.35, .4, -.33, 0),
                         ring(.02, .3, -.52, 0)]).smooth(60).gradient(color * .7, color * 1.2)
    shell = shell.paint_faces(SOOT * .4, lambda centres,
                              normals: (centres[:, 2] > .11) & (np.abs(centres[:, 0]) < .17) &
                              (normals[:, 2] > .6))
    border = shapes.loft([ring(1.15, .19, .14), ring(1.06, .19, .21), ring(.86, .19, .16)], caps=False).paint(edge)
    return shell + border + glare((.07, .225, .225), .085, eyes, SOOT * .4, sweep=.2)


def mantle(color):
    """A short shoulder cape with a zigzag hem."""
    mesh = column([(1.3, .39, .28, 0), (1.48, .35, .23, 0), (1.62, .12, .12, 0)], color, 12)
    return mesh.warp(lambda p: p - np.outer((p[:, 1] < 1.31) * np.sin(6 * np.arctan2(p[:, 0], p[:, 2] * 1.4)), Y * .05)
                     ).smooth(70).two_sided().bind("Chest")


def quiver(tier):
    case = limb([(-.14, 1, -.25), (.2, 1.62, -.29)], [.075, .1], LEATHER)
    flights = [ball((.29 + x, 1.78 + y, -.3 + z), (.04, .13, .04), color, 4, 2) +
               spike((.19, 1.6, -.29), (.3 + x, 1.82, -.3 + z), .03, LEATHER, 3)
               for x, y, z, color in ((-.06, .03, 0, CREAM), (.06, -.03, .03, tier.cloth * 1.4), (0, 0, -.06, CREAM))]
    return join([case, *flights]).bind("Chest")


def strung_bow(skeleton, tier):
    """The string's middle follows a `String` bone, and the arrow an `Arrow` bone that shrinks to hide it."""
    hold = biped.grip(skeleton, "Left")
    nock = hold + (0, gear.BOW_BRACE, 0)
    skeleton.chain("LeftHand", String=nock, Arrow=nock)
    skeleton.mounts["Muzzle"] = ("LeftHand", hold - (0, .2, 0))
    string = limb([nock - Z * .78, nock, nock + Z * .78], .009, CREAM, 3, Y, False)
    string = blend(string, ("LeftHand", "String"), [smoothstep(.7, .1, np.abs(string.positions[:, 2] - nock[2]))])
    return join([gear.bow(tier).move(*hold).bind("LeftHand"), string,
                 gear.arrow(tier.cloth).aim(nock, hold, Z).bind("Arrow")])


def solve(skeleton, c):
    pose = biped.solve(skeleton, c)
    fingers, hold = (pose.carry(prefix + "Hand", biped.grip(skeleton, prefix)) for prefix in ("Right", "Left"))
    nock = lerp(pose.world("String")[1], fingers, c["draw"])
    pose.move_to("String", nock)
    pose.orient("Arrow", frame(hold - nock, pose.world("LeftHand")[0] @ Z) @ frame(-Y, Z).T)
    pose.scale["Arrow"] = 1 if c["arrow"] > .5 else .01
    return pose


def shoot():
    """The arrow leaves at once, since the bow fires as the clip starts; the rest is the reload."""
    return keyed("Shoot", AIMING, {
        .04: dict(draw=0, arrow=0, handR=(.2, .2, .2)),
        .16: dict(handR=(.5, .25, -.15), spine=(-7, 38, 0), aimL=(-.5, 1, .3)),
        .48: dict(handR=(.15, .55, -.2), elbowR=(1, .3, .5), handL=(0, -.2, .8), spine=(6, 16, 0), aimL=(-.5, 1, .3)),
        .74: dict(handR=(-.25, .02, .9), elbowR=(1, 0, 0), handL=(-.15, -.02, .72), spine=(6, 0, 0)),
        .8: dict(draw=1, arrow=1), 1.25: AIMING}, [(.01, "AttackSound")])


def motions():
    jog = dict(READY, hips=(0, -.085, 0), pelvis=(8, 0, 0), spine=(16, 0, 0), cape=26, handR=(.22, -.58, .15))
    return [biped.idle(READY), biped.gait("Move", jog, 3, .66, .36, .26, .035, (.12, .36)),
            biped.idle(AIMING, "Aim", 2, .25), shoot(), *biped.common_clips(READY)]


def make(rank):
    tier, skeleton = gear.TIERS[rank], biped.make_skeleton(BUILD)
    cowl, edge = ((CRIMSON, CRIMSON * .5), (rgb("#23402F"), GOLD))[rank]
    mask = wedge([(.15, .16, .17), (0, .18, .25), (0, -.1, .26), (.12, .02, .19)], IRON * 2 if rank == 0 else CRIMSON)
    tunic = column([(.68, .28, .23, 0), (1, .185, .17, 0)], tier.under * 1.3).two_sided()
    strap = limb([(.2, 1.4, .19), (.02, 1.26, .235), (-.17, 1.08, .13)], [(.04, .015)] * 3, LEATHER * 1.3, 4)
    parts = [human.trunk(skeleton, tier.under * 1.3, CRIMSON, tier.armour * 1.4, .85), mantle(cowl), quiver(tier),
             human.arms(skeleton, tier.under * 1.5, tier.armour * 1.2, human.SKIN, .8), strap.bind("Chest"),
             human.legs(skeleton, tier.under, tier.armour, LEATHER * .45, .85), human.draped(tunic, 1, .68, .6, .45),
             on(skeleton, "Head", hood(cowl, edge, FLAME), mask), strung_bow(skeleton, tier),
             human.cape(skeleton, cowl * .8, .95 - .35 * rank)]
    if rank:
        parts += [on(skeleton, "Head", horn([(.16, .36, 0), (.27, .56, -.08), (.26, .8, -.26)], .06,
                                            CRIMSON * 1.5).mirrored()),
                  both_sides(on(skeleton, "RightUpperArm", gear.pauldron(tier, .85).move(.04, .03)))]
    return Character(skeleton, join(parts), solve, motions(), SCALES[rank])
