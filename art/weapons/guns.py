"""The repeating guns and the rail gun."""
import numpy as np

from lib import shapes
from lib.mesh import join
from lib.palette import BRONZE, CREAM, CRIMSON, DARK_WOOD, EMBER, FLAME, GOLD, IRON, LAPIS, SILVER, TURQUOISE
from parts import (
    COPPER,
    ENERGY,
    GUNMETAL,
    Rig,
    axle,
    belt,
    brass,
    coil,
    collar,
    handle,
    iron_post,
    lit,
    matte,
    medallion,
    metal,
    plate,
    ring_sight,
    rivets,
    shield_wing,
    slab,
    steel,
    strut,
    tassel,
    turned,
    wood,
    yoke,
)

HEIGHT = 1.45


def _receiver(width, height, back, front, lid):
    """A riveted breech box with an enamelled lid."""
    length, middle, top = front - back, (front + back) / 2, height / 2
    rows = np.linspace(back + 0.04, front - 0.04, 6)
    return join(
        [
            metal(slab(width, height, length, 0.02).move(z=middle)),
            brass(slab(width + 0.02, height + 0.02, 0.04).move(z=back)),
            brass(slab(width * 0.66, 0.02, length * 0.8, 0.007).move(0, top + 0.004, middle)),
            matte(shapes.box(width * 0.54, 0.02, length * 0.74).move(0, top + 0.007, middle), lid),
            medallion(width * 0.25).move(0, top + 0.017, middle - length * 0.16),
            steel(axle(0.014, width * 0.7, 6).move(0, top + 0.02, front - length * 0.14)),
            rivets([(width * 0.39, top, z) for z in rows], radius=0.008).mirrored(),
            rivets([(width / 2, y * top, z) for z in rows[::2] for y in (-0.6, 0.6)], (1, 0, 0)).mirrored(),
        ]
    )


def _bore(radius, z):
    return matte(turned([(radius, z + 0.002), (0, z + 0.002)], 8), IRON * 0.2)


def _shell_port(x, z):
    return brass(slab(0.02, 0.07, 0.16).move(x, 0.02, z)) + matte(
        shapes.box(0.024, 0.04, 0.125).move(x, 0.02, z), IRON * 0.3
    )


def _hose(points, color=DARK_WOOD, radius=0.016):
    return matte(shapes.tube(shapes.spline(points, 10), radius, 6), color)


def _gauge(radius):
    """A dial facing -z."""
    face = join(
        [
            brass(
                shapes.lathe(
                    [(0, -0.03), (radius, -0.02), (radius, 0.008), (radius * 0.8, 0.008), (radius * 0.78, 0)], 12
                )
            ),
            lit(shapes.lathe([(radius * 0.8, 0.001), (0, 0.001)], 12), CREAM, 0.4),
            matte(shapes.box(0.005, 0.004, radius * 0.7).move(0, 0.003, radius * 0.3).turn(yaw=35), CRIMSON),
        ]
    )
    return face.turn(-62)


def machine_gun():
    rig = Rig("MachineGun", HEIGHT, (0, 0.52, -1.28), 0.24, iron_post(HEIGHT), yoke(0.125))
    chest = join(
        [
            wood(slab(0.2, 0.2, 0.26)),
            *(metal(slab(0.21, 0.21, 0.025, 0.005).move(z=z)) for z in (-0.11, 0.11)),
            matte(shapes.box(0.15, 0.004, 0.18).move(y=0.1), IRON * 0.4),
            medallion(0.05).turn(-90).move(z=-0.13),
        ]
    )
    body = [
        _receiver(0.19, 0.19, -0.44, 0.2, TURQUOISE),
        brass(turned([(0.1, 0.2), (0.1, 0.98)], 24, smooth=0, flutes=0.1)),
        *(metal(collar(0.115, z, 0.06)) for z in (0.23, 0.6, 0.96)),
        metal(turned([(0.1, 0.98), (0.04, 1.03), (0.028, 1.05), (0.028, 1.2)], 12)),
        steel(turned([(0.028, 1.16), (0.045, 1.18), (0.04, 1.23), (0.068, 1.36), (0, 1.36)], 12)),
        _bore(0.052, 1.36),
        brass(shapes.cylinder(0.026, 0.04, 8, bevel=0.006).move(0, 0.1, 0.42)),
        shield_wing([(0, -0.24), (0.27, -0.2), (0.36, -0.02), (0.3, 0.11), (0.1, 0.17), (0, 0.13)])
        .turn(8, 14)
        .move(0.105, 0, 0.3)
        .mirrored(),
        chest.move(-0.4, -0.14, -0.06),
        metal(slab(0.3, 0.03, 0.1).move(-0.22, -0.2, -0.06)),
        brass(slab(0.06, 0.07, 0.2).move(-0.11, 0.04, -0.06)),
        belt([(-0.12, 0.05, -0.06), (-0.22, 0.085, -0.06), (-0.33, 0.055, -0.06), (-0.4, -0.04, -0.06)], 11),
        _shell_port(0.095, -0.02),
        steel(strut((0.1, 0, -0.28), (0.19, 0.05, -0.24), 0.02, 0.02)),
        wood(shapes.sphere(0.032, 8, 5).move(0.2, 0.055, -0.235)),
        _hose([(0.06, -0.08, 0.85), (0.16, -0.26, 0.65), (0.14, -0.28, 0.35), (0.06, -0.1, 0.12)]),
        tassel().move(0, -0.11, 0.96),
        ring_sight((0.11, 0.6), 0.24),
        rig.handles((0.08, 0.02, -0.44)),
    ]
    return rig.finish(body, (0, 0, 1.38), ShellPort=(0.12, 0.03, -0.02))


def _dragon_head():
    """Open jaws round the origin, facing +z."""

    def wedge(*sections):
        return shapes.hull([(side * x, y, z) for x, y, z in sections for side in (-1, 1)])

    skull = wedge(
        (0.12, 0, 0), (0.08, 0.14, 0), (0.13, 0.03, 0.16), (0.08, 0.16, 0.14), (0.07, 0.05, 0.42), (0.045, 0.115, 0.4)
    )
    jaw = wedge((0.11, -0.01, 0), (0.07, -0.12, 0), (0.1, -0.05, 0.16), (0.05, -0.1, 0.36), (0.035, -0.14, 0.33))
    horn = shapes.tube(
        shapes.spline([(0.07, 0.12, 0.1), (0.14, 0.17, -0.02), (0.2, 0.18, -0.14), (0.22, 0.24, -0.24)], 6),
        np.linspace(0.036, 0.003, 6),
        5,
    )
    frill = (
        wedge((0.001, 0.05, 0.08), (0.001, -0.06, 0.08), (0.012, 0, 0.02), (0.001, 0, -0.2))
        .turn(yaw=-38)
        .move(0.15, 0.02, 0.02)
    )
    fang = shapes.cylinder(0.014, 0.055, 4, 0)
    teeth = join(
        fang.turn(180).move(x, 0.05, z) + fang.move(x * 0.8, -z * 0.27, z - 0.04)
        for x, z in ((0.055, 0.39), (0.075, 0.31), (0.09, 0.23))
    )
    brow = (
        wedge((0.02, 0, -0.07), (0.012, 0.045, -0.09), (0.02, 0, 0.07), (0.004, 0.015, 0.08))
        .turn(8, -12)
        .move(0.078, 0.135, 0.18)
    )
    crest = join(
        wedge((0.014, 0, -0.03), (0.001, 0, 0.05), (0.001, 0.06, -0.04)).move(0, 0.155 - z * 0.1, z)
        for z in (0.04, 0.13, 0.22)
    )
    snout = shapes.sphere(0.02, 5, 3).move(0.035, 0.115, 0.385)
    return join(
        [
            metal(skull + jaw, BRONZE),
            brass((brow + snout).mirrored()),
            metal(crest, CRIMSON),
            matte((horn + teeth).mirrored(), CREAM),
            metal(frill.mirrored(), CRIMSON),
            lit(shapes.sphere(0.024, 6, 4).move(0.092, 0.115, 0.19).mirrored(), FLAME),
            lit(turned([(0.075, 0.02), (0.05, 0.2), (0, 0.24)], 8), EMBER),
        ]
    )


def heavy_gun():
    rig = Rig("HeavyGun", HEIGHT, (0, 0.56, -1.28), 0.3, iron_post(HEIGHT, CRIMSON * 0.7), yoke(0.16))
    tank = metal(turned([(0, -0.27), (0.06, -0.25), (0.1, -0.18), (0.1, 0.18), (0.06, 0.25), (0, 0.27)], 12), CRIMSON)
    tank += brass(
        collar(0.108, -0.13, 0.04, 12)
        + collar(0.108, 0.13, 0.04, 12)
        + turned([(0, -0.31), (0.028, -0.31), (0.028, -0.26)], 6)
    )
    drum = (
        metal(axle(0.17, 0.17, 14))
        + brass(axle(0.178, 0.03, 14).move(0.06).mirrored())
        + medallion(0.1).turn(roll=90).move(-0.085)
    )
    spine = shapes.hull([(-0.012, 0, -0.04), (0.012, 0, -0.04), (0, 0, 0.05), (0, 0.055, -0.055)])
    wing = [
        (0, -0.26),
        (0.25, -0.24),
        (0.3, -0.12),
        (0.42, -0.06),
        (0.38, 0.04),
        (0.48, 0.19),
        (0.26, 0.13),
        (0.14, 0.19),
        (0, 0.13),
    ]
    body = [
        _receiver(0.25, 0.22, -0.44, 0.24, CRIMSON * 0.8),
        lit(turned([(0.078, 0.24), (0.078, 0.98)], 10), EMBER),
        metal(join(collar(0.112, z, 0.062, 12, 0.026) for z in np.linspace(0.28, 0.94, 8))),
        steel(shapes.box(0.022, 0.02, 0.72).move(0, 0.108, 0.6).ring(4, axis=2)),
        brass(join(spine.move(0, 0.115, z) for z in (0.4, 0.55, 0.7, 0.85))),
        _dragon_head().move(z=0.96),
        shield_wing(wing, GUNMETAL * 0.7).turn(8, 14).move(0.125, 0, 0.36).mirrored(),
        tank.turn(-6).move(0.3, -0.03, -0.03),
        metal(slab(0.7, 0.04, 0.12).move(0, -0.13, 0)),
        _gauge(0.045).move(0.3, 0.1, -0.12),
        _hose([(0.3, 0, 0.22), (0.26, -0.2, 0.45), (0.14, -0.2, 0.8), (0.05, -0.09, 1)], COPPER),
        drum.move(-0.39, -0.1, -0.02),
        belt(
            [(-0.13, 0.06, -0.05), (-0.21, 0.12, -0.05), (-0.31, 0.12, -0.05), (-0.39, 0.06, -0.05)], 8, 0.19, CRIMSON
        ),
        _shell_port(0.125, -0.3),
        ring_sight((0.11, 0.2), 0.3, 0.036),
        rig.handles((0.11, 0.03, -0.44)),
    ]
    return rig.finish(body, (0, 0, 1.42), ShellPort=(0.15, 0.03, -0.3))


def mini_gun():
    rig = Rig("MiniGun", HEIGHT, (0, 0.56, -1.28), 0.29, iron_post(HEIGHT, TURQUOISE * 0.7), yoke(0.185))
    pipe = (
        steel(turned([(0.03, 0), (0.027, 1.06)], 8, smooth=50))
        + metal(turned([(0.027, 1.04), (0.038, 1.05), (0.038, 1.16), (0, 1.16)], 8, smooth=50))
        + _bore(0.025, 1.16)
    )
    clamps = [
        brass(
            turned(
                [(0, z), (0.15, z), (0.158, z + 0.012), (0.158, z + 0.03), (0.15, z + 0.042), (0, z + 0.042)],
                12,
                smooth=32,
            )
        )
        for z in (0.26, 0.62, 0.96)
    ]
    studs = join(
        rivets([(0, 0.152, z + 0.02)], radius=0.016, color=TURQUOISE).ring(6, axis=2) for z in (0.26, 0.62, 0.96)
    )
    rig.gun.add(
        "Barrels",
        join([pipe.move(y=0.11).ring(6, axis=2), *clamps, studs, metal(turned([(0.04, 0), (0.04, 1), (0, 1.1)], 6))]),
        (0, 0, 0.2),
    )

    hub, throw = np.array([0.2, 0.07, -0.42]), 0.075
    crank = rig.gun.add(
        "Crank",
        join(
            [
                brass(
                    shapes.lathe(
                        [(0, -0.012), (0.1, -0.012), (0.1, 0.012), (0, 0.012)], 24, smooth=0, flutes=0.16
                    ).turn(roll=90)
                ),
                steel(slab(0.02, throw + 0.06, 0.04).move(0.02, throw / 2)),
                handle().turn(roll=90).move(0.11, throw),
            ]
        ),
        hub,
    )
    crank.add("CrankHand", position=(0.11, throw, 0))
    drum = join(
        [
            metal(
                turned([(0, -0.08), (0.17, -0.08), (0.19, -0.06), (0.19, 0.06), (0.17, 0.08), (0, 0.08)], 16),
                LAPIS * 1.3,
            ),
            brass(collar(0.2, -0.06, 0.035, 16) + collar(0.2, 0.06, 0.035, 16)),
            rivets([(0, 0.135, -0.08)], (0, 0, -1), 0.02).ring(12, axis=2),
            medallion(0.09).turn(-90).move(z=-0.08),
        ]
    )
    body = [
        brass(
            turned(
                [
                    (0, -0.55),
                    (0.04, -0.54),
                    (0.045, -0.5),
                    (0.11, -0.47),
                    (0.15, -0.4),
                    (0.155, -0.1),
                    (0.165, 0.22),
                    (0, 0.22),
                ],
                18,
            )
        ),
        matte(collar(0.162, -0.2, 0.2, 18), LAPIS),
        *(metal(collar(0.174, z, 0.04, 18)) + rivets([(0, 0.172, z)]).ring(12, axis=2) for z in (-0.32, -0.08, 0.19)),
        medallion(0.062).move(0, 0.16, -0.2),
        metal(axle(0.025, 0.14, 8).move(*hub - (0.07, 0, 0))),
        drum.turn(12, -14).move(-0.42, -0.04, 0.14),
        metal(slab(0.3, 0.04, 0.1).move(-0.24, -0.12, 0.12)),
        belt([(-0.13, 0.09, 0.05), (-0.2, 0.16, 0.06), (-0.29, 0.18, 0.09), (-0.37, 0.13, 0.12)], 9, 0.13),
        shield_wing([(0, -0.22), (0.24, -0.19), (0.34, -0.02), (0.27, 0.12), (0.08, 0.17), (0, 0.12)], TURQUOISE * 0.8)
        .turn(8, 14)
        .move(0.17, 0, 0.2),
        _shell_port(0.158, 0.05),
        ring_sight((0.17, 0.19), 0.29, 0.036),
        rig.handles((0.1, 0.06, -0.44), sides=(-1,)),
    ]
    return rig.finish(body, (0, 0.11, 1.38), ShellPort=(0.19, 0.03, 0.05), GripRight=hub + (0.11, throw, 0))


def rail_gun():
    rig = Rig("RailGun", HEIGHT, (0, 0.54, -1.28), 0.27, iron_post(HEIGHT, SILVER * 0.6), yoke(0.165, brass))
    prong = [
        (0.05, 0.15),
        (0.2, 0.15),
        (0.24, 0.4),
        (0.16, 0.62),
        (0.15, 1.25),
        (0.19, 1.36),
        (0.07, 1.72),
        (0.06, 1.3),
    ]
    rail = join(
        [
            metal(plate(prong, 0.11, 0.02).turn(90), SILVER * 0.5),
            lit(shapes.box(0.016, 0.045, 1.3).move(0.055, 0, 0.9), ENERGY),
            brass(
                plate([(0.1, 0.2), (0.17, 0.2), (0.195, 0.4), (0.125, 0.6), (0.115, 1.3), (0.1, 1.45)], 0.125).turn(90)
            ),
        ]
    )
    cell = join(
        [
            lit(turned([(0.052, -0.15), (0.052, 0.15)], 10), ENERGY * 0.85),
            brass(shapes.box(0.012, 0.012, 0.3).move(y=0.058).ring(6, axis=2)),
            *(
                brass(turned([(0.05, 0.14), (0.075, 0.15), (0.075, 0.19), (0.04, 0.22), (0, 0.25)], 10).turn(yaw=yaw))
                for yaw in (0, 180)
            ),
        ]
    )
    fins = join(
        plate([(0, -0.05), (0.2, 0), (0.36 - i * 0.05, 0.07), (0.16, 0.07), (0, 0.05)], 0.018, 0.005)
        .turn(roll=22 - i * 24)
        .move(0.2, -0.02, 0.36 - i * 0.02)
        for i in range(3)
    )
    hull = [(-0.46, -0.1), (0.22, -0.12), (0.26, 0.06), (0.12, 0.115), (-0.3, 0.115), (-0.46, 0.05)]
    body = [
        metal(plate(hull, 0.24, 0.025).turn(yaw=-90), LAPIS * 1.2),
        metal(plate(np.multiply(hull, (0.85, 0.7)), 0.29, 0.014).turn(yaw=-90), SILVER * 0.5),
        brass(shapes.torus(0.072, 0.014, 14, 5).move(0, 0.118, -0.16)),
        lit(shapes.sphere(0.062, 6, 4).flat().move(0, 0.115, -0.16), ENERGY * 0.7, 0.55),
        brass(slab(0.016, 0.014, 0.42, 0.004).move(0.095, 0.116, -0.09).mirrored()),
        lit(join(shapes.box(0.1, 0.008, 0.016).move(0, 0.116, z) for z in (-0.02, 0.02, 0.06)), ENERGY),
        medallion(0.05).turn(-22).move(0, 0.084, -0.38),
        rail.mirrored(),
        lit(turned([(0.02, 0.2), (0.014, 1.25), (0, 1.35)], 6), CREAM),
        *(
            metal(coil(radius, 0.1, 4, 12).turn(90).scale(1, 0.7, 1).move(z=z), COPPER)
            + lit(collar(radius * 0.96, z - 0.06, 0.02, 12).scale(1, 0.7, 1), ENERGY)
            for z, radius in ((0.68, 0.2), (0.92, 0.19), (1.16, 0.18))
        ),
        cell.turn(-8, 8).move(0.28, 0.01, -0.06).mirrored(),
        metal(slab(0.56, 0.04, 0.1).move(0, -0.07, -0.04)),
        metal(fins.mirrored(), GOLD),
        _hose([(0.25, -0.02, -0.29), (0.23, -0.02, -0.38), (0.12, 0, -0.36)], COPPER, 0.013).mirrored(),
        lit(shapes.torus(0.03, 0.002, 14, 3).turn(90).move(0, 0.27, 0.15), ENERGY),
        ring_sight((0.1, 0.15), 0.27),
        rig.handles((0.1, 0, -0.44)),
    ]
    return rig.finish(body, (0, 0, 1.7))
