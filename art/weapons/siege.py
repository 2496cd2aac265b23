"""The weapons of wood, rope and bronze."""
import numpy as np

import ammunition
from lib import shapes
from lib.mesh import join
from lib.palette import CREAM, DARK_WOOD, GOLD, IRON, LAPIS, LEATHER, TURQUOISE, WOOD, mix
from parts import (
    GUNMETAL,
    Rig,
    axle,
    brass,
    coil,
    collar,
    matte,
    medallion,
    metal,
    plate,
    ring_sight,
    rivets,
    rope,
    shield_wing,
    slab,
    steel,
    strut,
    swing,
    tassel,
    timber_post,
    turned,
    wood,
    yoke,
)

WALNUT = mix(DARK_WOOD, WOOD, 0.35)


def _winch_wheel(radius):
    """A spoked hand wheel about the x axis."""
    spoke = shapes.lathe([(0.011, 0), (0.011, radius * 1.15), (0.018, radius * 1.32), (0, radius * 1.45)], 5, smooth=80)
    return (wood(spoke).ring(6, axis=2) + brass(shapes.torus(radius, 0.014, 12, 4).turn(90))).turn(yaw=90) + brass(
        axle(0.032, 0.05, 8)
    )


def _throwing_arm(length, cup, thickness):
    """An arm from the origin along -z that ends in a bowl."""
    bowl = shapes.lathe(
        np.array([(0, -0.55), (0.7, -0.42), (1, 0.1), (1.1, 0.2), (0.92, 0.2), (0.62, -0.25), (0, -0.35)]) * cup, 12
    )
    lashings = [
        rope(coil(thickness * 0.82, thickness * 1.5, 4).turn(90).move(z=-z))
        for z in (length * 0.35, length - cup * 1.7)
    ]
    return join(
        [
            wood(slab(thickness, thickness, length - cup * 0.6).move(z=(cup * 0.8 - length) / 2)),
            brass(bowl.move(z=-length)),
            *lashings,
        ]
    )


def _limb(length):
    """A recurved bow limb from the origin to (length, 0, 0)."""
    path = shapes.spline(
        [(-0.06, 0, 0), (length * 0.35, 0, 0.06), (length * 0.75, 0, 0.01), (length, 0, 0), (length + 0.09, 0, 0.07)],
        13,
    )
    girth = np.linspace((0.036, 0.058), (0.018, 0.024), len(path))
    bands = [shapes.tube([path[i], (path[i] + path[i + 1]) / 2], girth[[i, i]] * 1.22, 6) for i in (2, 5, 8)]
    horn = shapes.tube(path[-3:] + (0.004, 0, 0), [girth[-3] * 1.3, girth[-2] * 1.4, (0.004, 0.004)], 6)
    return join(
        [wood(shapes.tube(path, girth, 6), WOOD * 1.15), brass(bands[0] + bands[2] + horn), matte(bands[1], TURQUOISE)]
    )


def _string_bow(rig, hinge, length, loose, drawn):
    """Adds limbs swept back by `loose` to `drawn` degrees, and the string. Returns the nock's z, loose and drawn."""
    sweeps = np.radians([loose, drawn])
    tip_x, tip_z = hinge[0] + length * np.cos(sweeps), hinge[2] - length * np.sin(sweeps)
    slants = np.arccos(tip_x / tip_x[0])
    cord = matte(shapes.tube([(0, 0, 0), (-tip_x[0], 0, 0)], 0.008, 5), CREAM)
    for name, side in (("Left", -1), ("Right", 1)):
        limb_turn = [(0, side * angle, 0) for angle in (loose, drawn)]
        cord_turn = [(0, -side * angle, 0) for angle in np.degrees(sweeps + slants)]
        limb = rig.gun.add(
            f"Limb{name}",
            _limb(length).scale(side, 1, 1),
            np.multiply(hinge, (side, 1, 1)),
            limb_turn[1],
            extras=swing(*limb_turn),
        )
        limb.add(f"String{name}", cord.scale(side, 1, 1), (side * length, 0, 0), cord_turn[1], extras=swing(*cord_turn))
    return tip_z - tip_x[0] * np.sin(slants)


def crossbow():
    rig = Rig("Crossbow", 1.45, (0, 0.54, -1.28), 0.34, timber_post(1.45), yoke(0.115, lambda mesh: wood(mesh, WALNUT)))
    deck = 0.085
    loose, drawn = _string_bow(rig, (0.19, deck, 0.72), 0.72, 6, 40)
    rig.gun.add("SeatStart", position=(0, deck, loose))
    rig.gun.add("SeatEnd", position=(0, deck, drawn))
    seat = rig.gun.add(
        "Seat",
        brass(slab(0.11, 0.035, 0.12).move(0, -0.018, -0.03))
        + steel(slab(0.018, 0.06, 0.03).move(0.028, 0.01, -0.015).mirrored()),
        (0, deck, drawn),
    )
    for name, golden in (("SilverArrow", False), ("GoldenArrow", True)):
        seat.add(name, ammunition.bolt(golden), (0, 0.008, ammunition.BOLT_LENGTH / 2))
    arm = rig.gun.add(
        "Arm", _throwing_arm(0.42, 0.075, 0.04), (0.27, -0.03, 0.42), (4, 0, 0), extras=swing((4, 0, 0), (75, 0, 0))
    )
    arm.add("BigBall", ammunition.fireball(0.065), (0, 0.035, -0.42))

    skein = rope(coil(0.058, 0.24, 7)) + brass(
        shapes.cylinder(0.062, 0.035, 10, 0.045).move(y=0.145) + shapes.cylinder(0.022, 0.06, 6, 0).move(y=0.18)
    )
    quiver = matte(turned([(0, 0.42), (0.06, 0.4), (0.075, 0), (0.06, 0), (0, 0.05)], 8, smooth=50), LEATHER) + brass(
        collar(0.083, 0.02, 0.04, 8)
    )
    quiver += join(
        ammunition.bolt(False).scale(0.8, 0.8, 0.42).turn(roll=i * 40).move(x, y, 0.06)
        for i, (x, y) in enumerate(((-0.03, 0.02), (0.03, 0.025), (0, -0.03)))
    )
    body = [
        wood(slab(0.17, 0.13, 1.55, 0.02).move(0, -0.025, 0.27)),
        brass(slab(0.022, 0.02, 1.25, 0.005).move(0.045, 0.046, 0.36).mirrored()),
        matte(shapes.box(0.05, 0.004, 1.25).move(0, 0.041, 0.36), DARK_WOOD * 0.6),
        *(
            metal(slab(0.19, 0.15, 0.05).move(0, -0.026, z)) + rivets([(x, 0.049, z) for x in (-0.075, 0.075)])
            for z in (-0.28, 0.1, 0.45)
        ),
        brass(slab(0.19, 0.15, 0.1, 0.025).move(0, -0.025, -0.48)),
        medallion(0.06).move(0, 0.04, -0.37),
        wood(slab(0.56, 0.06, 0.15).move(0, -0.075, 0.72), WALNUT),
        wood(slab(0.17, 0.035, 0.14).move(0.2, 0.17, 0.72).mirrored(), WALNUT),
        wood(slab(0.035, 0.24, 0.06).move(0.11, 0.05, 0.77).mirrored(), WALNUT),
        skein.scale(1, 0.85, 1).move(0.19, 0.06, 0.72).mirrored(),
        metal(strut((0.08, -0.07, 0.3), (0.25, -0.075, 0.68), 0.03, 0.025).mirrored()),
        tassel().move(0.26, -0.1, 0.66).mirrored(),
        brass(
            shapes.hull(
                [(x, y, 1.03) for x in (-0.09, 0.09) for y in (-0.095, 0.045)] + [(0, -0.06, 1.24), (0, 0.02, 1.14)]
            )
        ),
        metal(axle(0.02, 0.3, 6).move(0.18, -0.03, 0.42)),
        rope(coil(0.045, 0.13, 4).turn(roll=90).move(0.165, -0.03, 0.42)),
        brass(axle(0.05, 0.03, 8).move(0.32, -0.03, 0.42)),
        quiver.turn(8, 12).move(-0.27, -0.04, 0.08),
        metal(slab(0.14, 0.03, 0.05).move(-0.14, -0.08, 0.26)),
        brass(shapes.tube(shapes.spline([(-0.11, 0.16, 0.77), (0, 0.2, 0.77), (0.11, 0.16, 0.77)], 6), 0.009, 4)),
        ring_sight((0.2, 0.77), 0.34),
        rig.handles((0.07, -0.01, -0.46)),
    ]
    return rig.finish(body, (0, deck, 1.1), BigMuzzle=(0.27, 0.38, 0.32))


def catapult():
    rig = Rig("Catapult", 1.4, (0, 0.58, -1.28), 0.39, timber_post(1.4), yoke(0.33, lambda mesh: wood(mesh, WALNUT)))
    rest, thrown, length = (9, 0, 0), (58, 0, 0), 0.86
    arm = rig.gun.add("Arm", _throwing_arm(length, 0.13, 0.07), (0, -0.1, 0.8), rest, extras=swing(rest, thrown))
    arm.add("SilverBall", ammunition.spiked_ball(0.078, False), (0, 0.05, -length))
    arm.add("GoldenBall", ammunition.spiked_ball(0.078, True), (0, 0.05, -length))
    arm.add("BigBall", ammunition.fireball(0.115), (0, 0.07, -length))

    basket = wood(coil(0.13, 0.11, 4, 10), mix(WOOD, GOLD, 0.4))
    basket += join(
        steel(shapes.sphere(0.055, 7, 4).move(x, y, z))
        for x, y, z in ((-0.05, 0.06, -0.03), (0.05, 0.06, -0.03), (0, 0.06, 0.055), (0, 0.125, 0))
    )
    side = [
        wood(slab(0.09, 0.12, 1.6, 0.016).move(0.25, -0.06, 0.3)),
        wood(slab(0.08, 0.3, 0.08).move(0.25, 0.08, 0.6), WALNUT),
        wood(strut((0.25, -0.02, 1.02), (0.25, 0.17, 0.63), 0.06, 0.06), WALNUT),
        wood(strut((0.25, -0.02, 0.28), (0.25, 0.14, 0.57), 0.05, 0.05), WALNUT),
        brass(shapes.lathe([(0.06, 0), (0.03, 0.02), (0.04, 0.05), (0, 0.13)], 6).move(0.25, 0.23, 0.6)),
        *(
            metal(slab(0.105, 0.135, 0.06).move(0.25, -0.06, z)) + rivets([(0.25, 0.008, z)], radius=0.015)
            for z in (-0.42, -0.05, 0.2, 1.05)
        ),
        rope(coil(0.085, 0.17, 5).turn(roll=90).move(0.125, -0.1, 0.8)),
        medallion(0.095).turn(roll=-90).move(0.3, -0.1, 0.8),
        metal(axle(0.095, 0.03).move(0.287, -0.1, 0.8)),
        _winch_wheel(0.1).move(0.33, -0.03, -0.25),
        basket.move(0.46, -0.06, 0.22),
        metal(slab(0.16, 0.03, 0.08).move(0.36, -0.13, 0.22)),
        shield_wing([(0, -0.16), (0.27, -0.1), (0.33, 0.07), (0.2, 0.13), (0, 0.2)]).turn(yaw=16).move(0.29, 0, 0.62),
        tassel().move(0.59, -0.08, 0.52),
    ]
    body = [
        join(side).mirrored(),
        wood(slab(0.56, 0.065, 0.07).move(0, 0.17, 0.68)),
        matte(axle(0.052, 0.2).move(0, 0.17, 0.68), LEATHER),
        rope(coil(0.058, 0.05, 2).turn(roll=90).move(0.12, 0.17, 0.68).mirrored()),
        *(wood(slab(0.44, 0.08, 0.1).move(0, -0.08, z), WALNUT) for z in (-0.44, 0.1, 1.04)),
        medallion(0.045).move(0, -0.04, -0.44),
        wood(axle(0.035, 0.6).move(0, -0.03, -0.25), WALNUT),
        rope(coil(0.058, 0.2, 6).turn(roll=90).move(0, -0.03, -0.25)),
        ring_sight((0.2, 0.68), 0.39),
        rig.handles((0.2, -0.03, -0.44)),
    ]
    return rig.finish(body, (0, 0.6, 0.4), Smoke=(0, 0, 0.8))


def _cart_wheel(radius):
    """About the x axis, with its hub cap on +x."""

    def band(inner, outer, half):
        return turned([(inner, -half), (outer, -half), (outer, half), (inner, half), (inner, -half)], 20)

    studs = rivets([(0, radius, 0)], radius=0.02).ring(20, axis=2)
    spokes = wood(shapes.box(0.06, radius - 0.15, 0.05, taper=0.7).move(y=radius / 2)).ring(10, axis=2)
    hub = turned([(0, -0.08), (0.12, -0.08), (0.14, 0), (0.11, 0.08), (0, 0.08)], 10)
    return join(
        [
            wood(band(radius - 0.11, radius - 0.02, 0.042)),
            metal(band(radius - 0.025, radius, 0.052)),
            studs,
            spokes,
            wood(hub, WALNUT),
            medallion(0.1).turn(90).move(z=0.08),
        ]
    ).turn(yaw=90)


def cannon():
    height, wheel = 1.32, 0.72
    hub_y, floor = wheel - height - 0.04, -height - 0.04
    outline = [
        (0.42, hub_y - 0.12),
        (0.36, -0.2),
        (0.13, 0.03),
        (-0.13, 0.03),
        (-0.2, -0.2),
        (-0.42, -0.26),
        (-0.48, -0.46),
        (-1.15, floor + 0.2),
        (-1.2, floor),
        (-0.95, floor),
        (-0.2, hub_y - 0.16),
    ]
    cheek = (
        wood(plate(outline, 0.09, 0.014).turn(yaw=-90).move(0.28))
        + brass(slab(0.11, 0.07, 0.26).move(0.28, 0.04))
        + rivets([(0.28, 0.075, z) for z in (-0.09, 0.09)], radius=0.016)
    )
    cheek += rivets(
        [(0.325, y, z) for y, z in ((-0.2, 0.2), (-0.2, -0.1), (-0.42, -0.3), (-0.75, -0.55), (-1.05, -0.9))],
        (1, 0, 0),
        0.025,
    )
    shot = join(
        steel(shapes.sphere(0.085, 8, 5).move(x, y, z))
        for x, y, z in ((-0.09, 0, 0), (0.09, 0, 0), (0, 0, 0.15), (0, 0.13, 0.05))
    )
    carriage = join(
        [
            cheek.mirrored(),
            metal(axle(0.06, 1.2).move(0, hub_y, 0.25)),
            wood(slab(0.5, 0.06, 0.42).move(0, -0.88, -0.6), WALNUT),
            shot.move(0, -0.77, -0.66),
            wood(slab(0.5, 0.14, 0.14).move(0, floor + 0.1, -1.05), WALNUT),
            wood(slab(0.5, 0.3, 0.08).move(0, -0.48, 0.3), WALNUT),
            metal(axle(0.055, 0.66)),
        ]
    )
    rig = Rig("Cannon", height, (0, 0.64, -1.36), 0.42, mount=carriage)
    for name, side in (("WheelLeft", -1), ("WheelRight", 1)):
        rig.yaw.add(name, _cart_wheel(wheel).scale(side, 1, 1), (side * 0.56, hub_y, 0.25), extras={"radius": wheel})

    tube = turned(
        [
            (0, -0.6),
            (0.05, -0.58),
            (0.06, -0.54),
            (0.035, -0.49),
            (0.13, -0.45),
            (0.19, -0.37),
            (0.205, -0.28),
            (0.195, 0.1),
            (0.17, 0.6),
            (0.15, 1.1),
            (0.165, 1.24),
            (0.22, 1.36),
            (0.22, 1.41),
            (0.125, 1.41),
        ],
        20,
    )
    rib = shapes.tube([(0, 0.04, -0.495), (0, 0.132, -0.452), (0, 0.19, -0.37)], (0.006, 0.014, 0.02), 4)
    petal = shapes.hull(
        [
            (-0.04, 0.15, 1.14),
            (0.04, 0.15, 1.14),
            (0, 0.19, 1.18),
            (-0.045, 0.21, 1.36),
            (0.045, 0.21, 1.36),
            (0, 0.275, 1.46),
        ]
    )
    body = [
        metal(tube, GUNMETAL * 1.25),
        brass(rib.ring(10, axis=2)),
        matte(turned([(0.125, 1.41), (0.11, 0.9), (0, 0.9)], 20), IRON * 0.4),
        brass(petal.ring(8, axis=2)),
        medallion(0.075).move(0, 0.195, -0.06),
        brass(shapes.cylinder(0.035, 0.04, 8, 0.025).move(0, 0.195, -0.24)),
        brass(
            shapes.tube(
                shapes.spline([(0.09, 0.16, 0.12), (0.12, 0.235, 0.17), (0.12, 0.23, 0.28), (0.085, 0.15, 0.33)], 7),
                0.015,
                5,
            ).mirrored()
        ),
        ring_sight((0.15, 1.05), 0.42, 0.05),
        rig.handles((0.1, 0.1, -0.42)),
    ]
    for z, radius in ((-0.3, 0.213), (0.46, 0.186), (0.98, 0.164)):
        body += [
            matte(collar(radius, z, 0.09, 20), LAPIS if z < 0 else TURQUOISE),
            brass(collar(radius + 0.012, z - 0.055, 0.03, 20) + collar(radius + 0.01, z + 0.055, 0.03, 20)),
            rivets([(0, radius - 0.002, z)], radius=0.016).ring(10, axis=2),
        ]
    fuse = shapes.spline(
        [(0, 0, 0), (0.015, 0.05, 0), (0.07, 0.075, -0.02), (0.13, 0.05, -0.03), (0.19, 0.06, -0.02)], 8
    )
    rig.gun.add("Fuse", position=(0, 0.23, -0.24), extras={"points": np.round(fuse, 3).ravel()}).add(
        "FuseCord", rope(shapes.tube(fuse, 0.007, 5))
    )
    return rig.finish(body, (0, 0, 1.45), Smoke=(0, 0.2, 0.5))
