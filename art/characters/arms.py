"""The player's arms. The origin is the eye, and each hand's pivot is the middle of its grip."""
import numpy as np

from kit import Character, ball, blend, both_sides, limb, shaded
from lib import shapes
from lib.mesh import join
from lib.palette import CREAM, GOLD, LAPIS, LEATHER, TURQUOISE, rgb
from motion import cycle, keyed, wave
from skeleton import SIDES, Pose, Skeleton, X, Y, Z, euler, frame, lerp, sided, vec

SKIN = rgb("#C98B5E")
SHOULDER, ELBOW, GRIP = vec(.25, -.33, -.06), vec(.3, -.57, .19), vec(.3, -.57, .6)
JOINTS = ("UpperArm", "LowerArm", "Hand")
# `hand*` is the grip seen from the eye, x outward; `roll*` turns the palm down; `open*` uncurls the fingers.
LOWERED = dict(body=(0, 0, 0), look=(0, 0, 0), handL=(.3, -.72, .3), handR=(.3, -.72, .3), rollL=15, rollR=15, openL=20,
               openR=20)
HOLDING = dict(LOWERED, handL=(.18, -.4, .55), handR=(.18, -.4, .55), rollL=0, rollR=0, openL=0, openR=0)


def make_skeleton():
    s = Skeleton()
    s.chain(None, Chest=(0, 0, 0), Camera=(0, 0, 0))
    s.limbs("Chest", UpperArm=SHOULDER, LowerArm=ELBOW, Hand=GRIP, Fingers=GRIP + (.042, 0, .014))
    return s


def finger(path, radius):
    points = shapes.spline(path, 7)
    mesh = limb(points, radius * np.array([1.1, 1.1, 1.05, 1, .95, .9, .55]), SKIN, 7, Y)
    return mesh.paint_faces(LEATHER * .7, lambda centres, _: np.linalg.norm(centres - points[0], axis=1) < .022)


def hand():
    """A right fist in a fingerless glove, closed round an upright grip at the origin."""
    palm = limb([(.012, 0, -.11), (.024, 0, -.07), (.036, 0, -.025), (.04, 0, .012), (.038, 0, .024)],
                [(.03, .034), (.03, .046), (.023, .055), (.02, .055), (.01, .045)], LEATHER * .75, 10, Y)
    thumb = finger([(.008, .024, -.07), (-.018, .046, -.042), (-.034, .048, -.006), (-.024, .044, .026)], .0165)
    studs = join(ball((.058, y, .008), (.007, .009, .009), GOLD, 6, 3) for y in (-.038, -.013, .013, .038))
    fingers = join(finger([(.038, y, .008), (.024, y, .04 * size), (-.008, y, .042 * size), (-.03 * size, y, .014)],
                          .0138 * size)
                   for y, size in ((-.04, .88), (-.014, 1), (.013, 1.05), (.04, 1)))
    hollow = ball((.01, 0, -.008), (.028, .05, .04), SKIN * .55)
    return ((palm + thumb + studs + hollow).bind("RightHand") + fingers.bind("RightFingers")).scale(1.12).move(*GRIP)


def forearm():
    """It follows the hand more and more towards the wrist, so that pulling the hand onto a crank takes it along."""
    def band(color, *profile):
        return shaded(shapes.lathe(profile, 14, smooth=50).turn(pitch=90), color)

    inlay = shapes.hull([(0, 0, -.035), (0, 0, .035), (.016, 0, 0), (-.016, 0, 0), (0, .009, 0)])
    inlays = (inlay.scale(1.4, .7, 1.3).paint(GOLD) +
              inlay.move(y=.002).paint(TURQUOISE)).turn(pitch=5).move(0, .051, .2)
    mesh = join([band(CREAM * .85, (0, -.07), (.06, -.04), (.074, .01), (.066, .04), (.075, .07), (.055, .11)),
                 band(GOLD, (.055, .1), (.065, .102), (.065, .118), (.059, .122)),
                 band(LAPIS, (.059, .122), (.053, .2), (.044, .275)),
                 band(GOLD, (.044, .275), (.05, .278), (.048, .293), (.036, .296)),
                 band(SKIN, (.036, .29), (.033, .325)),
                 inlays.ring(6, axis=2)]).move(*ELBOW + X * .01)
    return blend(mesh, ("RightLowerArm", "RightHand"), [np.clip((mesh.positions[:, 2] - ELBOW[2]) / .3, 0, 1)])


def solve(skeleton, c):
    pose = Pose(skeleton)
    pose.shift["Chest"] = vec(c["body"])
    pose.turn("Chest", *c["look"])
    for prefix, side in SIDES:
        bones, s, axes = [prefix + joint for joint in JOINTS], prefix[0], pose.world("Chest")[0]
        pose.reach(bones, pose.carry("Chest", sided(c["hand" + s], side)), axes @ vec(.6 * side, -1, 0), -Y)
        forward = pose.world(bones[2])[1] - pose.world(bones[1])[1]
        upright = frame(forward, axes @ (Y - Z * .5)) @ frame(Z, Y).T
        pose.orient(bones[1], upright @ euler(roll=side * c["roll" + s] * .6))
        pose.orient(bones[2], upright @ euler(roll=side * c["roll" + s]))
        pose.turn(prefix + "Fingers", 0, side * c["open" + s])
    return pose


def motions():
    def breathing(name, base, depth):
        return cycle(name, 3, base, lambda p: dict(handL=(0, depth * wave(p), 0), handR=(0, depth * wave(p, .05), 0)))

    # The arms pump below the view, so that no hand floats into sight before the weapon is reached: the fists stay
    # more than 55 degrees under the eye's line, where the widest view of the battle (60 degrees high) cannot see.
    def pumping(p):
        return {"hand" + s: vec(-.03, .05, .05) * wave(p, lag) + (0, .015 * wave(2 * p), 0)
                for s, lag in (("L", 0), ("R", .5))}

    running = dict(HOLDING, handL=(.26, -.56, .2), handR=(.26, -.56, .2), rollL=40, rollR=40, openL=-22, openR=-22)
    death = keyed("Death", HOLDING, {
        .18: dict(look=(-14, 0, 6), body=(0, 0, -.08), handL=(.2, -.12, .42), handR=(.24, -.08, .4), openL=65, openR=65,
                  rollL=65, rollR=65),
        .65: dict(look=(16, -6, -6), body=(0, -.12, -.1), handL=(.14, -.15, .42), handR=(.15, -.17, .43), rollL=-65,
                  rollR=-65),
        1.05: dict(look=(-30, 5, 14), body=(0, -.2, -.3), handL=(.3, -.35, .35), handR=(.12, -.05, .52), rollR=60,
                   openR=80),
        1.35: dict(look=(-58, 8, 24), body=(0, -.35, -.5)), 1.5: dict(look=(-50, 8, 22), body=(0, -.3, -.52)),
        2.0: dict(look=(-54, 8, 26), body=(0, -.35, -.52), handR=(.14, -.09, .52), openR=45),
        2.8: dict(look=(-38, 14, 48), handR=(.35, -.6, .3), handL=(.35, -.6, .25))})
    return [breathing("Idle", LOWERED, .01), cycle("Run", .7, running, pumping), breathing("Hold", HOLDING, .002),
            breathing("HoldHandle", dict(HOLDING, handR=(.3, -.42, .55), rollR=80), .002), death]


def make():
    sleeve = limb([lerp(SHOULDER, ELBOW, t) for t in (-.15, 0, .5, 1)], [.04, .08, .082, .068], CREAM * .8, 10)
    return Character(make_skeleton(), both_sides(sleeve.bind("RightUpperArm") + forearm() + hand()), solve, motions())
