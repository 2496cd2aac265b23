"""The trunk, limbs and cape that soldiers, archers and riders have in common."""
import numpy as np

from biped import grip
from kit import ball, blend, both_sides, cloth, column, limb, skin, wedge
from lib.mesh import join
from lib.palette import rgb
from lib.space import smoothstep
from skeleton import lerp

SKIN = rgb("#B9744A")
TRUNK = ("Hips", "Spine", "Chest")


def trunk(skeleton, color, belt, buckle, width=1, sides=10):
    body = column([(.8, .1, .08, 0), (.92, .2, .16, 0), (1.05, .2, .16, 0), (1.2, .26, .2, .015),
                   (1.38, .315, .225, .02),
                   (1.5, .27, .17, 0), (1.58, .08, .08, .01)], color, sides)
    band = column([(.97, .225, .185, 0), (1.02, .235, .195, 0), (1.09, .215, .175, 0)], belt, sides)
    parts = join([body, band, ball((0, 1.03, .19), (.08, .075, .035), buckle, 6, 3)])
    return skin(parts.scale(width, 1, 1), skeleton, TRUNK, .16)


def draped(mesh, waist, hem, follow=.75, spread=.12):
    """Skins a skirt so that its hem follows the thighs; the cloth within `spread` of the middle is shared by both."""
    def weights(p):
        low, right = smoothstep(waist, hem, p[:, 1]) * follow, smoothstep(-spread, spread, p[:, 0])
        return np.column_stack([1 - low, low * (1 - right), low * right])
    return mesh.bind("Hips", "LeftUpperLeg", "RightUpperLeg", weights=weights)


def fist(centre, size, color):
    hand = ball((0, 0, 0), (.088, .11, .105), color, 6, 4) + ball((-.045, .015, .08), (.045, .06, .045), color, 4, 3)
    return hand.scale(size).move(*centre)


def arms(skeleton, sleeve, bracer, hand, girth=1):
    bones = ["RightUpperArm", "RightLowerArm", "RightHand"]
    shoulder, elbow, wrist = (skeleton.rest[bone] for bone in bones)
    arm = limb([shoulder + (-.05, .07, 0), lerp(shoulder, elbow, .15), lerp(shoulder, elbow, .6), elbow,
                lerp(elbow, wrist, .4)], np.array([.06, .115, .105, .075, .075]) * girth, sleeve)
    cuff = limb([lerp(elbow, wrist, .22), lerp(elbow, wrist, 1.1)], np.array([.112, .074]) * girth, bracer)
    return both_sides(skin(arm, skeleton, bones[:2], .06) + cuff.bind(bones[1]) +
                      fist(grip(skeleton, "Right"), girth ** .5, hand).bind(bones[2]))


def boot(ankle, color):
    """With the toe turned up."""
    shoe = limb([(0, -.035, -.1), (0, -.03, .02), (0, -.06, .15), (0, -.04, .24), (0, .04, .29)],
                [(.07, .085), (.1, .1), (.1, .068), (.05, .04), (.005, .005)], color, 6, (0, 1, 0))
    return shoe.move(*ankle)


def legs(skeleton, trousers, greave, leather, girth=1):
    bones = ["RightUpperLeg", "RightLowerLeg", "RightFoot"]
    hip, knee, ankle = (skeleton.rest[bone] for bone in bones)
    thigh = limb([hip + (-.03, .05, 0), lerp(hip, knee, .55), knee, lerp(knee, ankle, .3)],
                 np.array([.1, .14, .115, .085]) * girth, trousers, caps=False)
    shin = limb([lerp(knee, ankle, .15), lerp(knee, ankle, .45), lerp(knee, ankle, 1.1)],
                np.array([.125, .105, .078]) * girth, greave)
    guard = wedge([(.07, 0, .07), (0, .11, .13), (0, -.12, .11), (0, 0, .16)], greave * 1.2).move(*knee)
    return both_sides(skin(thigh, skeleton, bones[:2], .07) + (shin + guard).bind(bones[1]) +
                      boot(ankle, leather).bind(bones[2]))


def cape(skeleton, color, hem, folds=7):
    """Hangs from a `Cape` bone, which this adds, in `folds` (an odd count of hanging lines) with a ragged edge."""
    skeleton.add("Cape", "Chest", (0, 1.46, -.2))
    across, fold = np.linspace(-1, 1, folds), np.arange(folds) % 2
    rows = [np.column_stack([across * width, y - fold * ragged, z + across ** 2 * .1 - fold * ragged * .4])
            for y, width, z, ragged in ((1.56, .2, -.14, 0), (1.42, .31, -.26, .02), ((1.42 + hem) / 2, .37, -.33, .08),
                                        (hem, .45, -.37, .14))]
    mesh = cloth(rows, color)
    return blend(mesh, ("Chest", "Cape"), [smoothstep(1.5, 1.3, mesh.positions[:, 1])])
