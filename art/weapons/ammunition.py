"""What flies: every projectile points along +z and is centred on its origin."""
import numpy as np
from scipy.spatial import SphericalVoronoi

from lib import shapes, space
from lib.mesh import join
from lib.palette import CREAM, CRIMSON, DARK_WOOD, EMBER, FLAME, GOLD, IRON, LAPIS, SILVER, TURQUOISE, WOOD, mix, rgb
from parts import COPPER, ENERGY, GUNMETAL, brass, collar, lit, matte, metal, rope, star, turned, wood

BOLT_LENGTH = 1.2


def precious(mesh, golden):
    return metal(mesh, GOLD).glow(0.35) if golden else metal(mesh, SILVER * 0.8)


def arrow(length, shaft, head, feather):
    """`head` is a finish; the others are colours."""
    vane = shapes.extrude([(0.008, -0.48), (0.05, -0.5), (0.046, -0.39), (0.008, -0.31)], 0.004).turn(90)
    tip = turned([(0.012, 0.33), (0.02, 0.35), (0.052, 0.36), (0, 0.5)], 4, smooth=0).turn(roll=45).scale(1, 0.45, 1)
    return join(
        [
            wood(turned([(0, -0.5), (0.012, -0.5), (0.012, 0.35)], 6, smooth=65), shaft),
            head(tip + collar(0.018, 0.32, 0.03, 6, 0.004)),
            matte(vane.turn(roll=90).ring(3, axis=2), feather),
        ]
    ).scale(length)


def bolt(golden):
    return arrow(
        BOLT_LENGTH,
        GOLD if golden else mix(WOOD, CREAM, 0.35),
        lambda mesh: precious(mesh, golden),
        GOLD if golden else TURQUOISE,
    )


def fireball(radius):
    """A cracked crust over a molten heart."""
    cells = SphericalVoronoi(space.unit(space.spiral(20) + np.random.RandomState(3).uniform(-0.16, 0.16, (20, 3))))
    plates = []
    for region in cells.regions:
        corners = cells.vertices[region]
        centre = space.unit(corners.mean(axis=0))
        plate = shapes.hull([centre * 1.06, *space.unit(centre + (corners - centre) * 0.8) * 0.97, centre * 0.5])
        plates.append(plate.select(plate.normals[::3] @ centre > 0))
    crust = join(plates)
    heart = shapes.sphere(0.9, 10, 6)
    return (
        lit(heart, mix(EMBER, FLAME, space.noise(heart.positions, 0.5) + 0.55))
        + lit(
            crust, mix(EMBER * 0.8, rgb("#3A1A16"), (np.linalg.norm(crust.positions, axis=1) - 0.97) / 0.2 + 0.7), 0.5
        )
    ).scale(radius)


def comet(radius):
    """A fireball in flight, with tongues of flame streaming behind."""

    def tongue(girth, length):
        return turned(
            [(0, -length), (girth * 0.45, -length * 0.55), (girth, -length * 0.15), (girth * 0.8, 0)], 6, smooth=0
        )

    flames = tongue(0.8, 2.7) + tongue(0.42, 1.7).turn(6).move(0, 0.58, -0.1).ring(5, axis=2)
    return fireball(radius) + lit(flames, mix(FLAME, EMBER * 0.9, -flames.positions[:, 2] / 1.6)).scale(radius)


def _all_round(mesh):
    """Six copies of something that points along +y, one along each half-axis."""
    return mesh.ring(4, axis=2) + mesh.turn(90) + mesh.turn(-90)


def spiked_ball(radius, golden):
    spike = shapes.lathe([(0.3, 0.9), (0, 1.45)], 5, smooth=0)
    return precious(
        shapes.sphere(1, 10, 6)
        + _all_round(spike)
        + spike.turn(55).turn(yaw=45).ring(4)
        + spike.turn(125).turn(yaw=45).ring(4),
        golden,
    ).scale(radius)


def cannon_ball(radius, golden):
    return (
        precious(shapes.sphere(1, 12, 8), golden)
        + matte(shapes.torus(0.98, 0.07, 12, 4), TURQUOISE if golden else LAPIS)
    ).scale(radius)


def bomb(radius):
    fuse = shapes.tube(shapes.spline([(0, 1.1, 0), (0.1, 1.45, 0), (0.45, 1.6, 0)], 5), 0.06, 4)
    return join(
        [
            metal(shapes.sphere(1, 12, 8), GUNMETAL * 0.8),
            brass(shapes.cylinder(0.28, 0.26, 8).move(y=0.92) + shapes.torus(1, 0.07, 12, 4)),
            rope(fuse),
            lit(_all_round(shapes.cylinder(0.09, 0.3, 3, 0)).turn(20, 30).move(0.48, 1.6), FLAME),
        ]
    ).scale(radius)


def slug(length, girth, golden):
    profile = np.array([(0, -0.5), (0.8, -0.5), (1, -0.4), (1, 0.05), (0.7, 0.3), (0, 0.5)]) * (girth, length)
    return precious(turned(profile, 10), golden) + metal(
        collar(girth * 1.08, -length * 0.25, length * 0.1, 10, girth * 0.08), COPPER
    )


def rocket(length, color, fins):
    body = turned([(0, -0.42), (0.07, -0.42), (0.09, -0.3), (0.09, 0), (0.15, 0.08), (0.15, 0.22)], 10)
    fin = shapes.extrude([(0.07, -0.4), (0.22, -0.5), (0.22, -0.34), (0.08, -0.16)], 0.016).turn(90)
    return join(
        [
            metal(body, color),
            brass(turned([(0.16, 0.2), (0.16, 0.24), (0.1, 0.38), (0, 0.5)], 10)),
            brass(fin.ring(fins, axis=2)),
            lit(turned([(0, -0.72), (0.075, -0.48), (0.05, -0.42)], 6), FLAME),
        ]
    ).scale(length)


def dart(length, golden):
    core = turned([(0, -0.5), (0.05, -0.25), (0.075, 0.2), (0, 0.5)], 4, smooth=0)
    rings = join(collar(0.11 - i * 0.015, 0.1 - i * 0.18, 0.04, 8, 0.012) for i in range(3))
    return (precious(core, golden) + lit(rings, FLAME if golden else ENERGY)).scale(length)


def orb(radius, core, halo):
    heart = shapes.sphere(0.7, 8, 5).flat()
    rings = join(shapes.torus(1, 0.05, 14, 3).turn(60, yaw) for yaw in (0, 120, 240))
    return (
        lit(heart, mix(halo, core, heart.normals[:, 1] * 0.5 + 0.5))
        + lit(rings + _all_round(shapes.cylinder(0.2, 1.25, 4, 0)), halo)
    ).scale(radius)


def shell_case():
    return metal(turned([(0, -0.04), (0.014, -0.04), (0.013, 0.025), (0.009, 0.04), (0, 0.03)], 6, smooth=65), GOLD)


def barrel(level):
    """The powder barrel, upright; each level is better armoured and more fiercely marked."""
    staves, hoops = ((WOOD, GUNMETAL), (CRIMSON, GUNMETAL), (IRON * 1.6, COPPER), (LAPIS, GOLD))[level - 1]
    cask = shapes.lathe(
        [
            (0, -0.36),
            (0.25, -0.36),
            (0.26, -0.4),
            (0.33, -0.16),
            (0.33, 0.16),
            (0.27, 0.4),
            (0.245, 0.4),
            (0.24, 0.36),
            (0, 0.36),
        ],
        12,
        smooth=0,
    )
    x, _, z = cask.centres().T
    shade = np.repeat(np.floor(np.arctan2(z, x) * 6 / np.pi + 0.5) % 2, 3)[:, None]
    mark = (
        lit(star(0.14, 0.075).move(y=0.315), FLAME, 0.25 * level)
        + matte(shapes.cylinder(0.155, 0.035, 10).move(y=0.29), IRON)
    ).turn(90)
    parts = [
        wood(cask, staves).tint(1 - shade * 0.22),
        mark.ring(2),
        metal(
            join(
                collar(radius, y, 0.06, 12).turn(-90)
                for radius, y in ((0.298, -0.35), (0.335, -0.2), (0.335, 0.2), (0.303, 0.35))
            ),
            hoops,
        ),
        rope(shapes.tube(shapes.spline([(0, 0.36, 0), (0.02, 0.47, 0), (0.1, 0.53, 0)], 4), 0.014, 4)),
        lit(shapes.sphere(0.03, 5, 3).move(0.1, 0.53), FLAME),
    ]
    if level >= 3:
        parts.append(
            metal(join(shapes.cylinder(0.035, 0.1, 4, 0).turn(90).move(0, y, 0.32).ring(8) for y in (-0.2, 0.2)), hoops)
        )
    if level == 4:
        parts.append(lit(shapes.box(0.05, 0.28, 0.02).move(z=0.325).turn(yaw=60).mirrored().ring(2), EMBER))
    return join(parts)


def projectiles():
    """{weapon: (silver, golden, big)}"""

    def kinds(make, big):
        return make(False), make(True), big

    return {
        "Crossbow": kinds(bolt, comet(0.2)),
        "Catapult": kinds(
            lambda golden: spiked_ball(0.11, golden),
            comet(0.3) + metal(_all_round(shapes.cylinder(0.07, 0.2, 5, 0).move(y=0.26)).turn(25, 25), SILVER * 0.5),
        ),
        "Cannon": kinds(lambda golden: cannon_ball(0.12, golden), bomb(0.2)),
        "MachineGun": kinds(lambda golden: slug(0.16, 0.026, golden), rocket(0.5, TURQUOISE, 3)),
        "HeavyGun": kinds(lambda golden: slug(0.2, 0.042, golden), rocket(0.65, CRIMSON, 4)),
        "MiniGun": kinds(
            lambda golden: slug(0.18, 0.022, golden), rocket(0.45, LAPIS, 3).move(y=0.085).ring(3, axis=2)
        ),
        "RailGun": kinds(lambda golden: dart(0.5, golden), orb(0.25, CREAM, ENERGY)),
    }


def props():
    """{file name: mesh} of what is thrown or dropped by anything but a weapon's own barrel."""
    return {
        "Shell": shell_case(),
        "EnemyArrow": arrow(1.1, DARK_WOOD, metal, CRIMSON).scale(1.5, 1.5, 1),
        "EnemyMagic": orb(0.3, rgb("#FFD9FF"), rgb("#B845F0")),
        "EnemyFireball": comet(0.28),
        **{f"Barrel{level}": barrel(level) for level in range(1, 5)},
    }
