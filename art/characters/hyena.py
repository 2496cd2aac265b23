"""The hyena: high shoulders, a sloping back, a bristling mane and too many teeth."""
import numpy as np

import gear
from kit import (IVORY, SOOT, Character, ball, beast_head, both_sides, chunk, horn, limb, on, skin, spike, wedge)
from lib.mesh import join
from lib.palette import CRIMSON, GOLD, mix, rgb
from lib.space import smoothstep
from motion import cycle, keyed, stride, strike, wave
from skeleton import SIDES, Pose, Skeleton, Y, Z, euler, lerp, sided, vec

SCALES = (1.05, 1.12, 1.2, 1.3)
COATS = tuple(map(rgb, ("#635244", "#7A3C24", "#403C48", "#64202C")))
MANES = (CRIMSON, SOOT * 2, CRIMSON * 1.3, IVORY * .75)
FORE, HIND = ("UpperArm", "LowerArm", "Hand"), ("UpperLeg", "LowerLeg", "Foot")
BACKBONE = ("Hips", "Spine", "Chest", "Neck")
HEAD_SIZE = .37
GALLOP_SPEED = 5.8
# `footF*` and `footH*` are the fore and hind paws; `arch` bends the back, and `tumble` and `free` are as for bipeds.
PROWL = dict(hips=(0, -.04, 0), tumble=(0, 0, 0), arch=(0, 0, 0), neck=(12, 0, 0), head=(4, 0, 0), jaw=14,
             tail=(0, 0, 0),
             free=0, footFL=(.02, 0, .06), footFR=(.02, 0, -.04), footHL=(.02, 0, -.04), footHR=(.02, 0, .06),
             toeFL=0, toeFR=0, toeHL=0, toeHR=0)


def make_skeleton():
    s = Skeleton()
    s.chain(None, Hips=(0, .7, -.45), Spine=(0, .77, -.15), Chest=(0, .85, .15), Neck=(0, .97, .4), Head=(0, 1.1, .7),
            Jaw=(0, 1.02, .78))
    s.add("Tail", "Hips", (0, .76, -.6))
    s.limbs("Chest", UpperArm=(.19, .82, .3), LowerArm=(.21, .46, .19), Hand=(.21, .09, .3))
    s.limbs("Hips", UpperLeg=(.15, .68, -.48), LowerLeg=(.19, .44, -.3), Foot=(.19, .23, -.56))
    s.zone("Hips", (0, .68, -.45), (0, .72, -.25), .22)
    s.zone("Chest", (0, .8, .05), (0, .85, .3), .3)
    s.zone("Head", (0, 1.1, .75), (0, 1.08, 1), .22)
    s.limb_zones(FORE, (.11, .08))
    s.limb_zones(HIND, (.12, .07))
    s.mounts["Mouth"] = ("Head", vec(0, 1.02, 1.15))
    for prefix, side in SIDES:
        s.mounts[prefix + "Dust"] = (prefix + "Hand", vec(.21 * side, 0, .3))
    return s


def body(skeleton, coat, mane):
    stations = np.array([(.7, -.68, .06, .06), (.69, -.56, .18, .18), (.69, -.38, .2, .2), (.74, -.2, .17, .185),
                         (.77, -.03, .22, .27), (.81, .15, .27, .34), (.86, .35, .26, .32), (.98, .52, .2, .23),
                         (1.09, .72, .16, .17)])
    stations = np.array([np.interp(np.linspace(0, 8, 15), range(9), values) for values in stations.T]).T
    trunk = limb([(0, y, z) for y, z, *_ in stations], stations[:, 2:], coat, 8, Y)
    band = np.repeat(np.arange(trunk.triangle_count) // 16, 3)
    stripes = (band % 2 == 1) * (band < 11) * smoothstep(-.7, .2, trunk.normals[:, 1])
    trunk = trunk.paint(mix(trunk.colors[:, :3], SOOT * 1.5, stripes * .85))
    bristles = [spike((x, y + height - .07, z), (x * 3, y + height + length * (1 - abs(x) * 3), z - length * .55), .085,
                      mane * 1.3)
                for y, z, _, height in stations[3:] for length in [np.interp(z, (-.4, .35, .75), (.08, .33, .2))]
                for x in ((0,) if z < .2 else (-.05, .05))]
    tail = limb([(0, .77, -.6), (0, .74, -.78), (0, .62, -.93), (0, .44, -1.02)], [.04, .05, .095, .005], mane, 5, Y)
    return skin(join([trunk, *bristles]), skeleton, BACKBONE, .14) + tail.bind("Tail")


def paw(position, color):
    claws = join(spike((x, -.015, .08), (x * 1.3, -.05, .17), .022, IVORY, 3) for x in (-.045, 0, .045))
    return (ball((0, 0, .02), (.085, .058, .11), color, 6, 3) + claws).move(*position)


def legs(skeleton, coat):
    fore, hind = (["Right" + joint for joint in joints] for joints in (FORE, HIND))
    (shoulder, elbow, wrist), (hip, knee, hock) = ([skeleton.rest[bone] for bone in bones] for bones in (fore, hind))
    toe = vec(.19, .055, -.51)
    front = limb([shoulder + (-.05, .16, 0), shoulder, lerp(shoulder, elbow, .6), elbow, lerp(elbow, wrist, .6),
                  wrist - Y * .03],
                 [.05, (.11, .16), (.09, .11), .068, .052, .055], coat)
    # Heavy hams over a sinewy shank, with rings either side of the knee and the hock so that each bends on its own.
    back = limb([hip + (-.04, .12, -.03), hip, lerp(hip, knee, .6), lerp(hip, knee, .88), lerp(knee, hock, .15),
                 lerp(knee, hock, .8), lerp(hock, toe, .25), toe],
                [.06, (.13, .2), (.12, .16), .095, .08, .064, .058, .05], coat)
    mesh = join([skin(front, skeleton, fore, .05), skin(back, skeleton, hind, (.15, .13)),
                 paw((.21, .055, .32), SOOT * 2).bind(fore[2]), paw(toe, SOOT * 2).bind(hind[2])])
    socks = smoothstep(.55, .15, mesh.positions[:, 1]) * (mesh.colors[:, 0] < .6)
    return both_sides(mesh.paint(mix(mesh.colors[:, :3], SOOT * 2, socks * .9)))


def head(skeleton, tier, coat):
    skull, jaw = beast_head(coat * 1.1, SOOT * 3, tier.glow, .75)
    ear = ball((0, 0, 0), (.24, .36, .09), coat * .8, 6, 4) + ball((0, 0, .05), (.15, .25, .06), SOOT, 5, 3)
    skull += ear.turn(-8, 20, -24).move(.44, .62, .02).mirrored() + ball((0, .07, 1.24), (.16, .11, .11), SOOT * .5, 5,
                                                                         3)
    skull += spike((.35, -.1, .2), (.82, -.25, -.2), .22, coat).mirrored()
    if tier.rank >= 2:
        skull += wedge([(0, .62, .1), (.3, .47, .05), (.16, .42, .65), (0, .5, .68), (.1, .2, 1.1), (0, .26, 1.12),
                        (0, .2, .2)],
                       tier.trim if tier.rank == 2 else GOLD)
        skull += horn([(0, .4, .6), (0, .75, .85), (0, 1.15, .85)], .14, IVORY if tier.rank == 2 else GOLD, 3)
    origin = skeleton.rest["Head"]
    return skull.scale(HEAD_SIZE).move(*origin).bind("Head") + jaw.scale(HEAD_SIZE).move(*origin).bind("Jaw")


def harness(skeleton, tier):
    collar = limb([(0, 0, -.05), (0, 0, .05)], .24, tier.armour, 8, Y) + gear.studs(0, .22, .14, 8, IVORY, 22)
    parts = [collar.aim((0, 1, .54), (0, 1.12, .74)).bind("Neck")]
    if tier.rank:
        parts.append(both_sides(on(skeleton, "RightUpperArm", gear.pauldron(tier, .95).turn(roll=-32).move(.04, .03))))
    if tier.rank >= 2:
        flank = chunk([(.05, .93, -.3), (.05, .9, -.55), (.25, .76, -.3), (.26, .72, -.56), (.27, .58, -.42),
                       (.18, .87, -.43)], tier.armour)
        parts.append(flank.mirrored().bind("Hips"))
    return join(parts)


def solve(skeleton, c):
    pose, rest, tumble = Pose(skeleton), skeleton.rest, euler(*c["tumble"])
    arch = vec(c["arch"])
    pose.shift["Hips"] = vec(c["hips"]) + (rest["Spine"] - rest["Hips"]) - tumble @ (rest["Spine"] - rest["Hips"])
    pose.rotation["Hips"] = tumble @ euler(*-arch / 2)
    for bone, angles in (("Spine", arch / 2), ("Chest", arch / 2), ("Neck", c["neck"]), ("Tail", c["tail"]),
                         ("Jaw", [c["jaw"]])):
        pose.turn(bone, *angles)
    pose.orient("Head", tumble @ euler(*c["head"]))
    pose.rest_on_ground(("Hips", "Chest", "Head"))
    carried = euler(*vec(c["tumble"]) * c["free"])
    for prefix, side in SIDES:
        for pair, joints, girdle, pole in (("F", FORE, "Chest", -Z), ("H", HIND, "Hips", Z)):
            bones, key = [prefix + joint for joint in joints], pair + prefix[0]
            planted = rest[bones[2]] + sided(c["foot" + key], side)
            target = lerp(planted, pose.carry(girdle, planted), c["free"])
            target[1] = max(target[1], .09)
            pose.reach(bones, target, tumble @ pole, pole)
            pose.orient(bones[2], carried @ euler(c["toe" + key]))
    return pose


def idle():
    return cycle("Idle", 2, PROWL, lambda p: dict(
        hips=(.015 * wave(p), .012 * wave(4 * p), 0), neck=(5 * wave(p, .3), 10 * wave(p), 0), jaw=7 * wave(4 * p, .2),
        head=(2 * wave(4 * p), 8 * wave(p, .15), 9 * wave(p, .4)), tail=(15, 25 * wave(2 * p), 0)))


def gallop():
    duration, duty, landings = .44, .23, dict(FL=0, FR=.12, HR=.48, HL=.58)

    def offsets(p):
        values = dict(hips=(0, -.05 + .04 * wave(p, .68), 0), tumble=(7 * wave(p, -.1), 0, 0),
                      arch=(20 * wave(p, .15), 0, 0),
                      neck=(8 - 12 * wave(p, .05), 0, 0), head=(5 * wave(p, .2), 0, 0), jaw=10 + 8 * wave(p, .3),
                      tail=(45 + 22 * wave(p, .4), 0, 0))
        for key, landing in landings.items():
            offset, toe = stride(p - landing, duty, GALLOP_SPEED * duration * duty, .2)
            values["foot" + key] = offset - PROWL["foot" + key]
            values["toe" + key] = toe * (1.6 if key[0] == "F" else .8)
        return values

    return cycle("Move", duration, PROWL, offsets, [(.02, "FootStep", -1), (.22, "FootStep", 1)], GALLOP_SPEED)


def paws(fore, hind):
    return dict(footFL=fore, footFR=fore, footHL=hind, footHR=hind)


def bites():
    coiled = dict(hips=(0, -.2, -.2), tumble=(8, 0, 0), neck=(25, 0, 0), head=(-5, 0, 0), jaw=25, tail=(50, 0, 0))
    yield keyed("Attack1", PROWL, {  # Darts in and snaps.
        .35: coiled, .52: dict(hips=(0, -.02, .42), tumble=(-8, 0, 0), neck=(0, 0, 0), head=(-22, 0, 0), jaw=58,
                               **paws((.03, .1, .7), (0, 0, .15))),
        .6: dict(hips=(0, -.06, .55), tumble=(0, 0, 0), head=(2, 0, 0), jaw=0, **paws((.03, 0, .75), (0, 0, .25))),
        .75: dict(head=(8, 0, 10)), 1.2: PROWL}, strike(.5, .72))
    yield keyed("Attack2", PROWL, {  # Springs at the throat.
        .38: dict(coiled, hips=(0, -.27, -.15)),
        .62: dict(hips=(0, .5, .6), tumble=(-32, 0, 0), free=1, neck=(15, 0, 0), head=(5, 0, 0), jaw=60,
                  **paws((.1, .35, .45), (0, 0, -.25))),
        .73: dict(hips=(0, .45, .85), tumble=(-12, 0, 0), head=(15, 0, 0), jaw=0),
        .95: dict(hips=(0, -.16, .75), tumble=(10, 0, 0), free=0, head=(0, 0, 0), **paws((.04, 0, .8), (0, 0, .7))),
        1.5: PROWL}, [*strike(.58, .85), (.95, "FootStep", 1)])
    worry = {.68 + .11 * i: dict(neck=(15, 24 * side, 0), head=(5, 30 * side, 25 * side), hips=(0, -.12, .4 - .06 * i))
             for i, side in enumerate((1, -1, 1, -1))}
    yield keyed("Attack3", PROWL, {  # Seizes from the side and shakes.
        .3: dict(coiled, neck=(15, -30, 0), arch=(0, -15, 0)),
        .48: dict(hips=(0, -.05, .45), arch=(0, 0, 0), tumble=(0, 0, 0), neck=(5, 8, 0), head=(-12, 0, 50), jaw=55,
                  **paws((.08, 0, .58), (0, 0, .2))),
        .56: dict(jaw=3), **worry, 1.45: PROWL}, strike(.46, .9))


def dodges():
    """A hop to one side and back to the same spot, since the agent does not move meanwhile."""
    for name, side in (("DodgeLeft", -1), ("DodgeRight", 1)):
        landed = {f"foot{pair}{prefix[0]}": (1.1 * side * own + .04, 0, 0) for pair in "FH" for prefix, own in SIDES}
        tucked = dict(paws((0, .18, 0), (0, .12, 0)), free=1)
        yield keyed(name, PROWL, {
            .08: dict(hips=(0, -.2, 0), tumble=(0, 0, -12 * side)),
            .24: dict(tucked, hips=(.65 * side, .3, 0), tumble=(-8, -15 * side, 8 * side), jaw=35),
            .4: dict(landed, free=0, hips=(1.1 * side, -.1, 0), tumble=(4, -10 * side, 12 * side)),
            .55: dict(hips=(1.1 * side, -.22, 0)), .72: dict(tucked, hips=(.5 * side, .18, 0), tumble=(-5, 0, 0)),
            .88: dict(PROWL, hips=(0, -.15, 0)), 1: PROWL}, [(.4, "FootStep", side), (.88, "FootStep", -side)])


def lying(side, x=0., z=0., yaw=0):
    return dict(PROWL, free=1, tumble=(0, yaw, 86 * side), hips=(x, -.55, z), neck=(15, 0, 0), head=(15, 0, 0), jaw=26,
                footFL=(-.12, .1, .25), footFR=(-.12, .15, -.05), footHL=(-.1, .05, -.2), footHR=(-.1, .1, .1),
                toeFL=40, toeFR=50)


def falls():
    yelp, cry = dict(neck=(-25, 0, 0), head=(-40, 0, 0), jaw=50), (.03, "DeadSound")
    yield keyed("Death0", PROWL, {  # Ploughs in nose first and rolls over.
        .18: dict(hips=(0, -.15, .3), tumble=(25, 0, 0), neck=(-20, 0, 0), head=(-20, 0, 0), jaw=40, free=1,
                  **paws((0, .4, -.3), (0, 0, -.1))),
        .42: dict(hips=(0, -.1, .75), tumble=(55, 0, 30), head=(0, 0, 0), neck=(20, 0, 0)), .7: lying(1, 0, 1.15, -30),
        .82: dict(hips=(0, -.4, 1.22), tumble=(0, -34, 115)), 1.15: lying(1, 0, 1.28, -38)}, [cry, (.68, "FallBack")])
    yield keyed("Death1", PROWL, {  # Rears and topples.
        .25: dict(yelp, tumble=(-45, 0, 0), hips=(0, .1, -.15), **paws((0, .8, 0), (0, 0, 0))),
        .45: dict(tumble=(-48, 10, -30), free=.8, **paws((0, .25, .2), (0, 0, .1))), .75: lying(-1, .35, -.3, 30),
        .87: dict(hips=(.4, -.42, -.3), tumble=(0, 30, -105)), 1.2: lying(-1, .42, -.3, 32)}, [cry, (.75, "FallBack")])
    yield keyed("Death2", PROWL, {  # The legs give way.
        .12: dict(yelp, hips=(0, 0, -.1)), .5: dict(hips=(0, -.35, 0), tumble=(-10, 0, 12), head=(-10, 20, 0),
                                                    neck=(5, 10, 0)),
        .85: lying(1, -.2, 0, 20), 1.0: dict(footHR=(0, .2, -.3)), 1.3: lying(1, -.2, 0, 20)}, [cry, (.82, "FallBack")])
    for name, way in (("ThrowFront", -1), ("ThrowBack", 1)):
        yield keyed(name, PROWL, {
            .12: dict(yelp, free=1, hips=(0, .3, .2 * way), tumble=(25 * way, 0, 10 * way),
                      **paws((.15, .1, .3), (.1, 0, -.2))),
            .35: dict(hips=(0, .6, .5 * way), tumble=(35 * way, 0, 70 * way)), .7: lying(way, 0, .9 * way),
            .8: dict(hips=(0, -.4, .95 * way)), 1: lying(way, 0, way)}, [(.7, "FallBack")])
    for name, side in (("GetUpFromBack", -1), ("GetUpFromBelly", 1)):
        yield keyed(name, lying(side), {
            .4: dict(PROWL, hips=(0, -.3, 0), tumble=(8, 0, 15 * side), neck=(-10, 0, 0),
                     **paws((.05, 0, .25), (.05, 0, -.12))),
            .75: dict(hips=(0, -.22, 0), tumble=(-16, 0, 0), neck=(15, 0, 0)), 1.0: dict(PROWL, head=(0, 15, 30)),
            1.12: dict(head=(0, -15, -30)), 1.35: PROWL})
    for index, side in enumerate((1, -1)):
        yield keyed(f"Flinch{index}", PROWL, {.07: dict(neck=(-12 * side, 28 * side, 0),
                                                        head=(-25 * side, 35 * side, 15), jaw=45),
                                              .4: PROWL})


def make(rank):
    tier, skeleton, coat = gear.TIERS[rank], make_skeleton(), COATS[rank]
    parts = [body(skeleton, coat, MANES[rank]), legs(skeleton, coat), head(skeleton, tier, coat),
             harness(skeleton, tier)]
    return Character(skeleton, join(parts), solve, [idle(), gallop(), *bites(), *dodges(), *falls()], SCALES[rank])
