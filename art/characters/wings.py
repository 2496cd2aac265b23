"""Leathery wings: three bones a side, ribs and a scalloped membrane."""
import numpy as np

from kit import both_sides, horn, limb, skin
from lib import shapes
from lib.mesh import join
from lib.palette import mix
from motion import wave
from skeleton import SIDES, X, Y, lerp, sided, vec

JOINTS = ("Wing", "WingMid", "WingTip")
# For a wing one unit long, from its shoulder.
ELBOW, WRIST, FLANK = vec(.24, 0, -.03), vec(.5, 0, .15), vec(-.04, -.03, -.36)
FINGERS = (vec(1, -.02, -.04), vec(.83, -.04, -.33), vec(.58, -.04, -.47), vec(.27, -.03, -.44))
SCALLOP = .2
# How far to either side of the shoulder, elbow and wrist the membrane shares the bend, for a wing one unit long: wide
# at the body and the wrist, where the membrane spans the joint, so that a beat or a roll does not tear it.
BENDING = np.array((.18, .1, .15))


def add_bones(skeleton, parent, shoulder, length, hit_bones):
    """`hit_bones` names, without a side, what the inner and outer halves count as when hit."""
    shoulder = vec(shoulder)
    skeleton.limbs(parent, **dict(zip(JOINTS, (shoulder, shoulder + ELBOW * length, shoulder + WRIST * length))))
    for prefix, side in SIDES:
        for joint, x, hit_bone in zip(JOINTS[::2], (.25, .7), hit_bones):
            start, end = (sided(shoulder + vec(x + reach, 0, -.14) * length, side) for reach in (-.1, .1))
            skeleton.zone(prefix + joint, start, end, .1 * length, prefix + hit_bone, vec(.46, .06, .46) * length)


def panel(first, second, dark, bright):
    """The membrane between two ribs, each a (root, end) pair."""
    across, along = np.linspace(0, 1, 5), np.linspace(0, 1, 4)
    rows = [[lerp(lerp(first[0], second[0], u), lerp(first[1], second[1], u), v * (1 - SCALLOP * np.sin(np.pi * u))) +
             Y * .025 * np.sin(np.pi * u) * np.sin(np.pi * v * .8) for u in across] for v in along]
    mesh = shapes.sheet(rows).smooth(80)
    from_rib = np.minimum(*(np.linalg.norm(np.cross(mesh.positions - root, end - root),
                                           axis=1) / np.linalg.norm(end - root)
                            for root, end in (first, second)))
    outward = np.linalg.norm(mesh.positions - (first[0] + second[0]) / 2, axis=1) / .45
    return mesh.paint(mix(dark, bright, outward * .55 + from_rib * 3.5)).glow(.22).two_sided()


def make(skeleton, length, hide, membrane, claw):
    """Both wings. The membrane glows a little, as though the sky shone through it."""
    ribs = [(WRIST, finger) for finger in FINGERS[:3]] + [(ELBOW, FINGERS[3]), (vec(-.04, 0, 0), FLANK)]
    parts = [panel(a, b, hide * .6 + membrane * .15, membrane) for a, b in zip(ribs, ribs[1:])]
    parts += [limb([(-.05, -.02, 0), lerp(0 * X, ELBOW, .35), ELBOW, lerp(ELBOW, WRIST, .5), WRIST],
                   [.05, .052, .032, .032, .025],
                   hide, 6, Y), horn([WRIST, WRIST + (.01, .02, .07), WRIST + (-.03, 0, .13)], .024, claw, 2)]
    parts += [limb([root, lerp(root, end, .5) + Y * .005, lerp(root, end, 1.06)], [.02, .013, .002], hide, 4, Y, False)
              for root, end in ribs[:4]]
    bones = ["Right" + joint for joint in JOINTS]
    wing = join(parts).scale(length).move(*skeleton.rest[bones[0]])
    return both_sides(skin(wing, skeleton, [skeleton.parent[bones[0]], *bones], length * BENDING, axis=X))


def pose(body, lift, sweep, twist):
    """`lift` and `sweep` (backwards) hold an angle for each of the three joints."""
    for prefix, side in SIDES:
        for joint, up, back, pitch in zip(JOINTS, lift, sweep, (twist, 0, 0)):
            body.turn(prefix + joint, pitch, back * side, up * side)


def beat(phase, power=1):
    """A stroke that starts at the shoulder and ripples out; the wing is highest at phase 0 and folds as it rises."""
    phase = phase + .05 * wave(phase, -.25) - .05
    folding = max(0, -wave(phase))
    return dict(lift=vec(38 * wave(phase, -.25), 17 * wave(phase, -.13), 26 * wave(phase, -.04)) * power,
                sweep=vec(8 * wave(phase, -.2) + 8 * folding ** 2, -8 * folding ** 2, 22 * folding ** 2) * power,
                twist=9 * wave(phase) * power)


def beating(motion, strokes):
    """Lays whole strokes over a motion, as strong as its `flap` channel says."""
    plain = motion.channels

    def channels(time):
        values = plain(time)
        phase = time / motion.duration * strokes
        extra = dict(beat(phase, values["flap"]), hips=(0, -values["bob"] * values["flap"] * wave(phase, -.2), 0),
                     phase=phase)
        return {**values, **{name: vec(values.get(name, 0)) + value for name, value in extra.items()}}

    motion.channels = channels
    return motion
