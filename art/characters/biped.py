"""The two-legged skeleton, its solver, and the clips that every two-legged body shares.

Channels: `hips` and `foot*` are offsets from rest, in the leg lengths of a man; `hand*` is the wrist seen from the
shoulder, in arm lengths; `aim*` is where the thing in the fist points, and `wrist*` rolls it. x is outward on either
side. `tumble` turns the whole body, and hands, head and (by `free`) feet turn with it; `pelvis` and `spine`
twist the trunk beneath them.
"""
from dataclasses import dataclass

from lib.space import unit
from motion import cycle, keyed, stride, wave
from skeleton import SIDES, Pose, Skeleton, Y, Z, euler, frame, lerp, sided, vec

MAN_LEG = .77
ARM, LEG = ("UpperArm", "LowerArm", "Hand"), ("UpperLeg", "LowerLeg", "Foot")


@dataclass
class Build:
    hips: tuple = (0, .92, 0)
    spine: tuple = (0, 1.05, 0)
    chest: tuple = (0, 1.25, 0)
    head: tuple = (0, 1.55, .02)
    arm: tuple = ((.32, 1.44, 0), (.42, 1.15, -.03), (.46, .87, .03))
    leg: tuple = ((.14, .88, 0), (.165, .5, .04), (.18, .12, 0))
    trunk_radii: tuple = (.22, .22, .28)
    head_radius: float = .24
    arm_radius: float = .11
    leg_radius: float = .13


def add_upper_body(skeleton, build):
    skeleton.chain("Hips", Spine=build.spine, Chest=build.chest, Head=build.head)
    skeleton.limbs("Chest", **dict(zip(ARM, build.arm)))
    skeleton.limb_zones(ARM, [build.arm_radius] * 2)
    waist, chest = lerp(build.spine, build.chest, .4), lerp(build.chest, (0, build.head[1], 0), .25)
    skeleton.zone("Spine", waist, waist, build.trunk_radii[1])
    skeleton.zone("Chest", chest - (.08, 0, 0), chest + (.08, 0, 0), build.trunk_radii[2])
    skull = vec(build.head) + (0, build.head_radius * .85, .02)
    skeleton.zone("Head", skull, skull, build.head_radius)


def make_skeleton(build):
    skeleton = Skeleton()
    skeleton.add("Hips", None, build.hips)
    skeleton.zone("Hips", vec(build.hips) - (.05, .04, 0), vec(build.hips) + (.05, -.04, 0), build.trunk_radii[0])
    add_upper_body(skeleton, build)
    skeleton.limbs("Hips", **dict(zip(LEG, build.leg)))
    skeleton.limb_zones(LEG, [build.leg_radius, build.leg_radius * .9])
    for prefix, side in SIDES:
        skeleton.mounts[prefix + "Dust"] = (prefix + "Foot", sided(build.leg[2], side) * (1, 0, 1))
    return skeleton


def grip(skeleton, prefix):
    """The middle of the fist. What it holds runs along z; the knuckles point down."""
    return skeleton.rest[prefix + "Hand"] - (0, .1, 0)


NEUTRAL = dict(hips=(0, -.04, 0), tumble=(0, 0, 0), pelvis=(0, 0, 0), spine=(0, 0, 0), head=(0, 0, 0), free=0, jaw=0,
               footL=(0, 0, 0), footR=(0, 0, 0), toeL=0, toeR=0, cape=4, draw=0, arrow=1,
               handL=(.25, -.85, .15), handR=(.25, -.85, .15), aimL=(0, .3, 1), aimR=(0, .3, 1),
               elbowL=(.7, -.5, -.7), elbowR=(.7, -.5, -.7), wristL=0, wristR=0)


def pose_trunk(pose, c, tumble):
    pose.turn("Spine", *vec(c["spine"]) * .5)
    pose.turn("Chest", *vec(c["spine"]) * .5)
    pose.orient("Head", tumble @ euler(*c["head"]))


def pose_arms(pose, c, tumble):
    for prefix, side in SIDES:
        bones, s = [prefix + joint for joint in ARM], prefix[0]
        target = pose.world(bones[0])[1] + tumble @ sided(c["hand" + s], side) * pose.skeleton.length(*bones)
        target[1] = max(target[1], .12)
        pose.reach(bones, target, tumble @ sided(c["elbow" + s], side), -Z)
        aim, forearm = unit(tumble @ sided(c["aim" + s], side)), pose.world(bones[1])[0]
        # The knuckles lead along the forearm, and tip over its back as the aim comes into line with it.
        knuckles = forearm @ (-Y - Z * (aim @ forearm @ -Y) ** 3)
        pointing = frame(aim, knuckles) @ frame(Z, -Y).T
        pose.orient(bones[2], pointing @ euler(roll=side * c["wrist" + s]))


def pose_legs(pose, c, tumble, leg_unit):
    rest = pose.skeleton.rest
    for prefix, side in SIDES:
        bones, s = [prefix + joint for joint in LEG], prefix[0]
        planted = rest[bones[2]] + sided(c["foot" + s], side) * leg_unit
        target = lerp(planted, pose.world("Hips")[1] + tumble @ (planted - rest["Hips"]), c["free"])
        target[1] = max(target[1], rest[bones[2]][1])
        carried = euler(*vec(c["tumble"]) * c["free"])
        pose.reach(bones, target, carried @ vec(side * .25, .15, 1), Z)
        pose.orient(bones[2], carried @ euler(c["toe" + s], side * 10))


def solve(skeleton, c):
    pose, tumble = Pose(skeleton), euler(*c["tumble"])
    leg_unit = skeleton.length(*("Left" + joint for joint in LEG)) / MAN_LEG
    pose.shift["Hips"] = vec(c["hips"]) * leg_unit
    pose.rotation["Hips"] = tumble @ euler(*c["pelvis"])
    pose_trunk(pose, c, tumble)
    pose.rest_on_ground(("Hips", "Spine", "Chest", "Head"))
    pose_legs(pose, c, tumble, leg_unit)
    pose_arms(pose, c, tumble)
    pose.turn("Cape", c["cape"] - .4 * c["spine"][0])
    pose.turn("Jaw", c["jaw"])
    return pose


def idle(stance, name="Idle", duration=2.4, sway=1):
    def offsets(p):
        breath, late = wave(p) * sway, wave(p, .15) * sway
        return dict(hips=(.015 * wave(p, .3) * sway, .014 * breath, 0), spine=(-3 * breath, 0, 0), cape=3 + 3 * late,
                    head=(2 * late, 9 * wave(p, .4) * sway, 0), handL=(0, .03 * late, 0), handR=(0, .04 * late, 0),
                    aimR=(.06 * wave(p, .3) * sway, 0, 0))
    return cycle(name, duration, stance, offsets)


def gait(name, carriage, speed, duration, duty, lift, bounce, swing, roll=3, leg_unit=1):
    """A walk or a run. `speed` is in model units per second; `swing` is how far the left and right hands travel."""
    length = speed * duration * duty / leg_unit
    lowest = duty / 2 if duty < .5 else .08  # A runner sinks in mid-stance, a walker just after the foot lands.

    def offsets(p):
        (left, toe_left), (right, toe_right) = (stride(p + shift, duty, length, lift) for shift in (0, .5))
        twist, sink = -wave(p, -.25), wave(2 * p, 2 * lowest - .25)
        late_sink, weight = wave(2 * p, 2 * lowest - .1), -wave(p, duty / 2 - .25)
        return dict(footL=left, footR=right, toeL=toe_left, toeR=toe_right,
                    hips=(.009 * roll * weight, -bounce * sink, 0), pelvis=(0, -11 * twist, roll * weight),
                    spine=(4 * late_sink, 24 * twist, -2.2 * roll * weight), head=(3 * late_sink, 3 * twist, 0),
                    handL=(0, -.05 * late_sink, swing[0] * twist), handR=(0, -.05 * late_sink, -swing[1] * twist),
                    aimR=(0, -swing[1] * twist, .12 * late_sink), cape=9 * wave(2 * p, .4), jaw=4 * late_sink)

    base = {**carriage, "footL": (-.03, 0, -.04), "footR": (-.03, 0, -.04)}
    steps = [(.02, "FootStep", -1), (duration / 2 + .02, "FootStep", 1)]
    return cycle(name, duration, base, offsets, steps, speed)


FLUNG = dict(handL=(.7, .25, .45), handR=(.65, .45, .4), aimL=(.1, 1, .1), aimR=(.4, 1, -.1), jaw=25, draw=0)
SPRAWLED = dict(free=1, pelvis=(0, 0, 0), spine=(0, 0, 0), cape=-8, toeL=35, toeR=50, draw=0, arrow=0, jaw=15,
                elbowL=(.5, -1, 0), elbowR=(.5, -1, 0), aimL=(.1, 1, 0), aimR=(.5, 1, 0), wristL=0, wristR=0)
ON_BACK = dict(SPRAWLED, tumble=(-90, 0, 0), head=(-5, 35, 0), footL=(.12, .02, -.05), footR=(.08, .16, -.08),
               handL=(.9, -.2, -.35), handR=(.8, .25, -.35))
ON_BELLY = dict(SPRAWLED, tumble=(90, 0, 0), head=(-18, -60, 0), footL=(.15, .02, 0), footR=(.05, .02, 0), toeL=65,
                toeR=70, handL=(.85, .1, .45), handR=(.65, .5, .45))
KNEELING = dict(hips=(0, -.42, .1), footL=(0, .04, -.32), footR=(0, .04, -.36), toeL=70, toeR=70)
FLOOR = -.85


def deaths(stance, cry):
    yield keyed("Death0", stance, {  # Knocked over backwards.
        .1: dict(FLUNG, hips=(0, -.02, -.14), spine=(-30, 12, 0), head=(-35, 0, 0)),
        .34: dict(hips=(0, -.14, -.45), tumble=(-24, 0, 0), footR=(0, 0, -.35), spine=(-8, 0, 0), head=(10, 0, 0)),
        .62: dict(ON_BACK, hips=(0, FLOOR, -.9), footL=(.05, .15, .4), footR=(.05, .3, .3), head=(20, 0, 0),
                  handL=(.7, .1, .5), handR=(.6, .4, .5)),
        .76: dict(hips=(0, -.62, -.98), tumble=(-97, 0, 0), footL=(.1, .2, .5), handL=(.9, -.2, -.3), head=(0, 10, 0)),
        1.0: dict(ON_BACK, hips=(0, FLOOR, -1.02)), 1.3: {}}, [*cry, (.62, "FallBack")])
    yield keyed("Death1", stance, {  # Doubles up, drops to the knees, topples.
        .12: dict(hips=(0, -.1, -.1), spine=(40, 0, 0), head=(30, 0, 0), handL=(-.1, -.5, .35), jaw=25, draw=0),
        .5: dict(KNEELING, spine=(14, 0, 0), head=(5, 0, 0), handL=(.35, -.8, .1), handR=(.4, -.8, .1),
                 aimR=(.6, .3, 1),
                 elbowL=(.5, -.2, -1)),
        .85: dict(hips=(0, -.41, .14), spine=(-14, 0, 6), head=(-32, 0, 10)),
        1.1: dict(tumble=(32, 0, 0), hips=(0, -.46, .3), head=(-20, 0, 0), aimR=(.8, .8, .2), aimL=(.3, 1, .2),
                  handL=(.6, -.15, .6), elbowL=(.5, -1, -.5)),
        1.32: dict(ON_BELLY, hips=(0, FLOOR, .52)),
        1.44: dict(hips=(0, -.66, .55), footL=(.1, .25, -.3), footR=(.05, .12, -.2)),
        1.7: dict(ON_BELLY, hips=(0, FLOOR, .56))}, [*cry, (1.32, "FallBack")])
    yield keyed("Death2", stance, {  # Spun round by the shoulder.
        .12: dict(FLUNG, hips=(-.05, -.04, -.1), spine=(-15, -45, 10), head=(-20, -50, 0)),
        .4: dict(tumble=(12, -95, 0), hips=(-.2, -.16, -.25), free=.7, footL=(.1, .1, -.15), spine=(0, -20, 0),
                 head=(-20, -20, 0)),
        .78: dict(ON_BELLY, tumble=(90, -140, 0), hips=(-.5, FLOOR, -.65), footR=(.1, .3, -.4)),
        .9: dict(hips=(-.54, -.64, -.7)),
        1.15: dict(ON_BELLY, tumble=(90, -144, 0), hips=(-.56, FLOOR, -.72)), 1.4: {}}, [*cry, (.78, "FallBack")])


def throws(stance):
    for name, lying, way in (("ThrowFront", ON_BACK, -1), ("ThrowBack", ON_BELLY, 1)):
        yield keyed(name, stance, {
            .1: dict(FLUNG, free=1, hips=(0, .25, .15 * way), tumble=(22 * way, 0, 0), spine=(-30 * way, 0, 0),
                     footL=(.1, .25, -.25 * way), footR=(.1, .1, -.15 * way), toeL=40, toeR=40),
            .34: dict(hips=(0, .45, .45 * way), tumble=(68 * way, 0, 0), handL=(.7, .6, -.2 * way)),
            .68: dict(lying, hips=(0, FLOOR, .8 * way), footL=(.1, .2, -.35 * way)),
            .8: dict(hips=(0, -.62, .86 * way)), 1.05: dict(lying, hips=(0, FLOOR, .9 * way))}, [(.68, "FallBack")])


def get_ups(stance):
    crouch = dict(stance, hips=(0, -.44, -.08), pelvis=(25, 0, 0), spine=(35, 0, 0), head=(20, 0, 0),
                  handL=(.3, -.8, .3), handR=(.35, -.75, .3), aimR=(.4, .5, 1), arrow=0)
    yield keyed("GetUpFromBack", {**stance, **ON_BACK, "hips": (0, FLOOR, 0)}, {
        .4: dict(tumble=(-35, 0, 0), spine=(35, 0, 0), head=(25, 0, 0), free=0, footL=(.05, 0, .45), toeL=0, toeR=0,
                 footR=(.05, 0, .3), handL=(.45, -.7, -.5), handR=(.45, -.7, -.5), aimL=(1, .5, .5), aimR=(1, .5, .5)),
        .85: crouch, 1.35: stance})
    yield keyed("GetUpFromBelly", {**stance, **ON_BELLY, "hips": (0, FLOOR, 0)}, {
        .4: dict(KNEELING, tumble=(68, 0, 0), hips=(0, -.48, -.1), free=0, head=(-35, 0, 0), handL=(.3, .1, .9),
                 handR=(.3, .1, .9), footL=(0, .04, -.5), footR=(0, .04, -.5), aimL=(1, .5, 0), aimR=(1, .5, 0)),
        .85: crouch, 1.35: stance})


def flinches(stance):
    """Trunk and arms only, so that they can be layered over a walk."""
    yield keyed("Flinch0", stance, {
        .07: dict(spine=(-26, 18, 0), head=(-32, 14, 0), handL=(.6, -.2, .45), handR=(.65, -.2, .3), jaw=22),
        .24: dict(spine=(-10, 8, 0), head=(8, 0, 0)), .5: stance})
    yield keyed("Flinch1", stance, {
        .08: dict(spine=(42, -24, 8), head=(34, -18, 0), handL=(0, -.45, .45), handR=(.5, -.65, -.1), jaw=22),
        .25: dict(spine=(26, -10, 3), head=(5, 0, 0)), .55: stance})


def common_clips(stance, slowness=1, death_cry=True):
    cry = [(.03, "DeadSound")] if death_cry else []
    clips = [*deaths(stance, cry), *throws(stance), *get_ups(stance), *flinches(stance)]
    return [clip.slowed(slowness) for clip in clips]
