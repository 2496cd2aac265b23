"""Plants, rocks and the clutter of a camp."""
from dataclasses import replace

import numpy as np

from architecture import CLAY, banner, block, limestone
from assembly import Assembly, blob
from lib import shapes, space
from lib.mesh import Mesh, join
from lib.palette import (
    BRASS,
    BRONZE,
    CREAM,
    DARK_WOOD,
    EMBER,
    FLAME,
    GOLD,
    IRON,
    OCHRE,
    SAND,
    SHADE,
    TURQUOISE,
    WOOD,
    mix,
    rgb,
)

DEEP_GREEN, LEAF, DRY_GRASS, BLOSSOM = rgb("#1E4A34"), rgb("#6E9C3E"), rgb("#C9B05A"), rgb("#F7A8C4")


def cypress(height, seed):
    tiers = [
        (0.3, 0.07),
        (1, 0.2),
        (0.9, 0.33),
        (1.02, 0.37),
        (0.72, 0.54),
        (0.82, 0.57),
        (0.45, 0.74),
        (0.52, 0.77),
        (0, 1),
    ]
    crown = shapes.lathe([(radius * height * 0.115, y * height) for radius, y in tiers], 7, smooth=0)
    crown = (
        crown.roughen(height * 0.024, height * 0.1, seed)
        .gradient(DEEP_GREEN, mix(DEEP_GREEN, LEAF, 0.6))
        .mottle(0.35, 0.8)
    )
    return Assembly(
        stone=crown + shapes.cylinder(0.2, height * 0.12, 5).paint(DARK_WOOD),
        solid=block(0.9, height * 0.7, 0.9),
        blob=blob(height * 0.25),
    )


def palm(height, random):
    spine = shapes.spline([(0, 0, 0), (height * 0.1, height * 0.5, 0), (height * 0.13, height, 0)], 8)
    trunk = shapes.tube(spine, np.linspace(0.33, 0.19, 8) + np.arange(8) % 2 * 0.04, 5, caps=False, up=(0, 0, 1))
    trunk = trunk.paint(WOOD).paint_faces(
        mix(WOOD, SAND, 0.3), lambda c, _: (c[:, 1] / height * 7).astype(int) % 2 == 0
    )
    fronds = []
    for i in range(9):
        rib = [(0, 0, 0, 0.05), (0, 0.5, 1, 0.42), (0, 0.5, 2, 0.48), (0, 0.05, 2.9, 0.3), (0, -0.7, 3.5, 0)]
        leaf = shapes.sheet([[(-w, y - w * 0.6, z), (x, y, z), (w, y - w * 0.6, z)] for x, y, z, w in rib])
        leaf = leaf.gradient(DEEP_GREEN, LEAF * random.uniform(0.8, 1.2), axis=2).two_sided()
        fronds.append(leaf.turn((18, -12, -42)[i % 3] + random.uniform(-8, 8), i * 40 + random.uniform(-9, 9)))
    return Assembly(stone=trunk + join(fronds).move(*spine[-1]), solid=block(0.6, 3, 0.6), blob=blob(2.6))


def boulder(size, random):
    points = space.unit(random.normal(size=(16, 3))) * random.uniform(0.85, 1.1, (16, 1)) * (1, 0.7, 0.8) * size
    return shapes.hull(points).move(y=size * 0.25).gradient(mix(SHADE, CLAY, 0.4), mix(OCHRE, SAND, 0.6))


def rocks(size, random):
    big = boulder(size, random)
    small = [boulder(size * share, random).move(z=size * 1.05).turn(yaw=random.uniform(0, 360)) for share in (0.5, 0.3)]
    return Assembly(stone=join([big, *small]), solid=big, blob=blob(size * 1.9))


def rubble(spread, count, random):
    bricks = [
        shapes.box(*random.uniform((0.6, 0.35, 0.45), (1.2, 0.6, 0.7)))
        .turn(*random.uniform(-22, 22, 3) * (1, 8, 1))
        .move(random.uniform(-spread, spread), 0.16, random.uniform(-spread, spread) / 2)
        .paint(mix(CLAY, SAND, random.uniform(0.2, 1)))
        for _ in range(count)
    ]
    return Assembly(stone=join(bricks))


def drift(length, width, height):
    """Sand heaped against something."""
    mound = shapes.lathe([(1, -0.02), (0.62, 0.36), (0.3, 0.85), (0, 1)], 9, smooth=0).scale(length, height, width)
    return Assembly(sand=mound.smooth(80).paint(SAND))


def brazier():
    pedestal = limestone(block(0.85, 0.22, 0.85, 0.04) + block(0.55, 0.6, 0.55, taper=0.8).move(y=0.22))
    bowl = shapes.lathe(
        [(0.26, 0.82), (0.14, 0.92), (0.42, 1.05), (0.55, 1.28), (0.6, 1.32), (0.48, 1.32)], 10
    ).gradient(BRONZE * 0.4, BRASS)
    prongs = block(0.1, 0.26, 0.05, taper=0.2).turn(14).move(0, 1.28, 0.54).ring(5).paint(BRASS)
    coals = shapes.lathe([(0.5, 1.3), (0.3, 1.4), (0, 1.46)], 8, smooth=0).gradient(EMBER * 0.6, FLAME).glow()
    tongue = shapes.lathe([(0.15, 0), (0.17, 0.14), (0.07, 0.36), (0, 0.58)], 4, smooth=0).gradient(FLAME, EMBER).glow()
    flames = (tongue + tongue.scale(0.68).turn(12).move(z=0.2).ring(3)).move(y=1.35)
    return Assembly(
        [(0, 1.5, 0)], stone=pedestal + bowl + prongs + coals + flames, solid=block(0.85, 1.3, 0.85), blob=blob(1.2)
    )


def standard(color, height=6.5):
    pole = shapes.cylinder(0.08, height, 5).paint(DARK_WOOD) + limestone(block(0.7, 0.45, 0.7, taper=0.7))
    tip = shapes.lathe([(0.04, 0), (0.17, 0.2), (0, 0.75)], 4, smooth=0).move(y=height).paint(GOLD)
    return Assembly(stone=pole + tip + banner(1.35, 3.4, color).move(0, height - 0.3, -0.2), blob=blob(0.9))


def jar(height, color):
    profile = np.array([(0.16, 0), (0.33, 0.35), (0.35, 0.55), (0.3, 0.7), (0.14, 0.86), (0.2, 1), (0, 0.9)]) * height
    pot = shapes.lathe(profile, 8, smooth=60).gradient(color * 0.7, color)
    return pot.paint_faces(CREAM, lambda c, _: abs(c[:, 1] / height - 0.62) < 0.07)


def crate(size):
    frame = shapes.box(size * 0.14, size, size * 0.14).move(size * 0.45, 0, size * 0.45)
    frame += shapes.box(size * 0.8, size * 0.14, size * 0.1).move(0, size * 0.43, size * 0.46)
    frame += shapes.box(size * 1.1, size * 0.13, size * 0.06).turn(roll=42).move(z=size * 0.46)
    return (shapes.box(*[size * 0.92] * 3).paint(WOOD * 0.75) + frame.ring(4).paint(mix(WOOD, SAND, 0.25))).move(
        y=size / 2
    )


def supplies():
    return Assembly(
        stone=crate(1)
        + crate(0.7).turn(yaw=25).move(0.05, 1)
        + jar(1.2, CLAY).move(1.15, 0, -0.1)
        + jar(0.85, TURQUOISE).move(-0.95, 0, -0.45)
    )


def battle_litter(random):
    """A lost shield and spears stuck in the ground."""
    shield = shapes.lathe([(0.5, 0), (0.42, 0.06), (0.13, 0.12), (0, 0.2)], 9).paint(rgb("#8E2A2C"))
    shield = shield.paint_faces(IRON, lambda c, _: abs(c[:, 1] - 0.09) > 0.04).turn(-35).move(y=0.2)
    spear = block(0.045, 1.2, 0.045).paint(WOOD) + block(0.14, 0.3, 0.03, taper=0.1).move(y=1.2).paint(CREAM * 0.6)
    spears = [spear.turn(*random.uniform(-25, 25, 3)).move(x, 0, 0.4) for x in (-0.6, 0.7)]
    return Assembly(stone=join([shield, *spears]))


def tuft(size, low, high, random, blades=7):
    points = []
    for angle in random.uniform(0, 360, blades):
        blade = [(-0.07, 0, 0.05), (0.07, 0, 0.05), (0, random.uniform(0.6, 1), random.uniform(0.25, 0.7))]
        points += list(space.rotation((0, angle, 0)).apply(blade) * size)
    grass = Mesh.from_faces(points, np.arange(blades * 3).reshape(-1, 3)).gradient(low, high).two_sided()
    # Lit like the ground it grows from, whichever way a blade faces.
    return replace(grass, normals=np.tile((0.0, 1, 0), (len(grass.normals), 1)))


def shrub(size, color, random):
    return join(
        boulder(size * share, random).move(x * size, 0, 0).gradient(color * 0.35, color)
        for x, share in ((0, 1), (0.8, 0.65))
    ).turn(yaw=random.uniform(0, 360))


def flowers(random):
    color = (rgb("#E8443A"), BLOSSOM, GOLD, CREAM)[random.randint(4)]
    head = shapes.lathe([(0, 0), (0.08, 0.11), (0, 0.08)], 3, smooth=0).paint(color)
    return tuft(0.5, DEEP_GREEN, LEAF * 1.3, random, 5) + join(
        head.move(*random.uniform((-0.3, 0.25, -0.3), (0.3, 0.4, 0.3))) for _ in range(3)
    )


def blossom_tree(random):
    tips = [space.rotation((0, i * 90, 0)).apply((0, random.uniform(2.6, 3.3), 1.2)) for i in range(4)] + [(0, 3.9, 0)]
    wood = join(shapes.tube([(0, 0, 0), (0, 1.4, 0.05), tip], (0.2, 0.14, 0.05), 4, caps=False) for tip in tips).paint(
        DARK_WOOD
    )
    return wood + join(
        boulder(1.35, random).gradient(BLOSSOM * 0.7, mix(BLOSSOM, CREAM, 0.5)).move(*tip) for tip in tips
    )
