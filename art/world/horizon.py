"""Dunes, mountain ranges and the four landmarks. Landmarks stand on the origin and face -z."""
import numpy as np

from architecture import CLAY, DOORWAY, PALE_CLAY, arched_wall, block, clay, dome, limestone, merlon, niche
from lib import shapes, space
from lib.mesh import join
from lib.palette import EMBER, FLAME, GOLD, LAPIS, OCHRE, SAND, TURQUOISE, mix, rgb

RED_ROCK, SNOW = rgb("#A85A3C"), rgb("#F6F8FF")


def _upwards(mesh):
    return mesh if mesh.face_vectors()[:, 1].sum() > 0 else mesh.flipped()


def dune(length, height, phase):
    """A dune along x with a sharp, winding crest."""
    t = np.linspace(-1, 1, 11)
    crest = np.column_stack(
        [t * length / 2, height * np.cos(t * np.pi / 2) ** 1.5, np.sin(t * 3.6 + phase) * height * 0.8]
    )

    def slope(width, foot, top):
        rows = [
            crest * (1, share, 1 - out * 0.6) + np.outer(1.1 - t * t, (0, 0, out * width)) - (0, 0.1, 0)
            for out, share in ((0, 1), (0.45, 0.4), (1, 0))
        ]
        return _upwards(shapes.sheet(rows)).smooth(80).gradient(foot, top)

    return slope(-height * 2.4, SAND, rgb("#F0C488")) + slope(height * 1.8, OCHRE, mix(OCHRE, SAND, 0.3))


def mountain_range(radius, height, foot, top, seed, steps=96):
    """A ring of faceted peaks, seen from inside."""
    random = np.random.RandomState(seed)
    angles = np.arange(steps) * 2 * np.pi / steps
    compass = np.column_stack([np.sin(angles), np.zeros(steps), np.cos(angles)])
    skyline = height * (0.95 - 1.25 * abs(space.noise(compass + seed, 0.3, 2)) + 0.3 * space.noise(compass - seed, 0.7))
    skyline = np.maximum(skyline, height * 0.2) * random.uniform(0.92, 1.05, steps)
    rows = []
    for inwards, share in ((1.3, 0), (0.7, 0.3), (0.32, 0.64), (0, 1)):
        spurs = random.uniform(-0.16, 0.16, steps) * height * (share < 1)
        sideways = np.cross(compass, (0, 1, 0)) * random.uniform(-0.02, 0.02, (steps, 1)) * radius
        rows.append(
            compass * (radius - inwards * height + spurs)[:, None] + sideways + np.outer(skyline * share - 1, (0, 1, 0))
        )
    return _upwards(shapes.sheet(rows, closed=True)).gradient(foot, top)


def volcano(radius, height):
    profile = np.array([(1, 0), (0.66, 0.22), (0.42, 0.48), (0.27, 0.68), (0.15, 0.87), (0.06, 1), (0, 0.98)]) * (
        radius,
        height,
    )
    cone = shapes.lathe(profile, 22, smooth=0, flutes=0.13).roughen(height * 0.035, height * 0.14)
    cone = cone.gradient(rgb("#9A8CB0"), rgb("#6A6CA6"))
    return cone.paint_faces(SNOW, lambda c, _: c[:, 1] / height + space.noise(c, height * 0.1) * 0.14 > 0.64)


def crag(radius, height, seed, sides=11):
    """A flat-topped stack of red strata."""
    levels = [(1.5, 0), (1.08, 0.24), (1, 0.5), (1.05, 0.54), (0.92, 0.78), (0.98, 0.83), (0.88, 1), (0, 1)]
    rock = shapes.lathe(np.array(levels) * (radius, height), sides, smooth=0)
    rock = rock.warp(
        lambda p: p * (1 + np.outer(space.noise(p + seed * 9, (radius * 0.6, height, radius * 0.6)), (0.3, 0, 0.3)))
    )
    rock = rock.gradient(mix(RED_ROCK, SAND, 0.25), RED_ROCK)
    return rock.paint_faces(
        mix(RED_ROCK, PALE_CLAY, 0.55), lambda c, _: (abs(c[:, 1] / height - 0.66) < 0.12) | (c[:, 1] > height * 0.99)
    )


def _minaret(height):
    shaft = shapes.lathe(
        [
            (1.9, 0),
            (1.4, height * 0.5),
            (1.35, height * 0.56),
            (1.2, height * 0.78),
            (2.2, height * 0.82),
            (2.2, height * 0.86),
            (1.1, height * 0.86),
            (1.1, height),
        ],
        8,
        smooth=50,
    )
    shaft = clay(shaft, height * 0.5).paint_faces(TURQUOISE, lambda c, _: abs(c[:, 1] / height - 0.53) < 0.03)
    return shaft.paint_faces(LAPIS, lambda c, _: abs(c[:, 1] / height - 0.84) < 0.02) + dome(1.6, 6).move(y=height)


def palace():
    terrace = block(66, 9, 40, taper=0.94) + join(block(2, 1.6, 1).move(x, 9, -18.2) for x in np.linspace(-30, 30, 16))
    halls = block(52, 10, 22).move(y=9) + shapes.cylinder(10.4, 10, 14).move(y=19)
    porch = arched_wall(17, 18, 5, 10, 8, 14.5).move(0, 9, -13)
    windows = join(niche(3, 6, -11.1).move(x, 11) for x in (12, 17.5, 23)).mirrored()
    windows += niche(1.6, 3.4, -10.5).move(y=22.5).ring(14)
    glaze = block(17.4, 1.8, 5.4).move(0, 24.6, -13) + block(52.4, 1.1, 22.4).move(y=17.6)
    return join(
        [
            clay(terrace + halls + porch, 20),
            windows.paint(DOORWAY),
            niche(10, 15, -11.2).move(y=9).paint(LAPIS),
            glaze.paint(TURQUOISE),
            shapes.lathe([(10.7, 27), (10.7, 29.2)], 14).paint(LAPIS),
            dome(11.4, 18).move(y=29),
            dome(4.6, 10).move(19, 19).mirrored(),
            _minaret(35).move(28, 9, -13).mirrored(),
        ]
    )


def ziggurat():
    parts, y = [], 0
    for width, height in ((64, 12), (48, 10), (33, 9), (20, 7)):
        ribs = join(
            block(2, height * 0.86, 2.4).move(x * width, y, -width * 0.47)
            for x in (-0.4, -0.27, -0.14, 0.14, 0.27, 0.4)
        )
        parts += [
            clay(block(width, height, width, taper=0.92).move(y=y) + ribs + ribs.turn(yaw=90) + ribs.turn(yaw=-90), 30),
            block(width * 0.94, 1.2, width * 0.94).move(y=y + height - 1.3).paint(LAPIS if y else TURQUOISE),
        ]
        y += height
    stairs = shapes.hull([(x, *point) for x in (-3.5, 3.5) for point in ((0, -50), (0, -8), (y, -8), (y, -10.5))])
    shrine = (
        block(11, 7, 11, taper=0.9).move(y=y).paint(TURQUOISE) + niche(3.6, 5.4, -5.6).move(y=y).paint(FLAME).glow()
    )
    return join([*parts, limestone(stairs), shrine, block(13, 5, 13, taper=0.05).move(y=y + 7).paint(GOLD)])


def hall_of_columns():
    parts = [clay(block(74, 9, 34, taper=0.95), 9), limestone(block(66, 2, 28).move(y=9))]
    rows = ((-9, (30, 30, 30, 30, 14, 30, 21)), (8, (30, 30, 19, 30, 30, 9, 30)))
    for z, heights in rows:
        for x, height in zip(np.linspace(-28, 28, 7), heights):
            pillar = shapes.lathe([(2.5, 0), (1.7, 2.4), (1.35, height), (0, height)], 8, smooth=50)
            if height == 30:
                pillar += block(3, 2.4, 3, taper=(2, 1.1)).move(y=height - 2.4)
                parts.append(shapes.cylinder(1.6, 1.4, 8).move(x, 37, z).paint(GOLD))
            parts.append(limestone(pillar.move(x, 11, z)))
    parts += [
        limestone(block(35, 3.6, 4).move(-14, 41, -9)),
        limestone(block(16, 3.6, 4).move(-23, 41, 8)),
        block(35.2, 1.3, 4.2).move(-14, 42.2, -9).paint(TURQUOISE),
    ]
    parts += [limestone(merlon(3.2, 1.5).move(x, 44.6, -10)) for x in np.linspace(-29, -4, 6)]
    return join(parts)


def beacon_rock():
    bridge = (
        shapes.tube(
            shapes.spline([(-8, 18, 0), (4, 29, 0), (19, 29, 0), (30, 14, 0)], 8),
            (7, 6, 4.4, 3.6, 3.6, 4.4, 5.4, 6),
            6,
            up=(0, 0, 1),
        )
        .roughen(1.2, 5)
        .gradient(RED_ROCK, mix(RED_ROCK, PALE_CLAY, 0.4))
    )
    keep = block(13, 6, 11, taper=0.92) + shapes.lathe([(3.8, 0), (3, 14), (4.2, 15), (4.2, 17), (0, 17)], 8).move(-2)
    keep = clay(keep + join(block(1.4, 1.2, 1).move(x, 6, -4.5) for x in (-5, -2.5, 0, 2.5, 5)), 6)
    keep += shapes.lathe([(3.4, 11), (3.3, 13)], 8).move(-2).paint(TURQUOISE) + niche(2.2, 3.8, -5.6).move(2).paint(
        DOORWAY
    )
    fire = shapes.lathe([(2.2, 0), (2.6, 1.6), (1, 4), (0, 7)], 5, smooth=0).gradient(FLAME, EMBER).glow().move(-2, 17)
    return join([crag(15, 34, 1).move(-16), crag(7.5, 25, 2, 8).move(31), bridge, (keep + fire).move(-16, 34, -4)])


def mountains():
    return join(
        [
            mountain_range(330, 46, mix(SAND, CLAY, 0.5), rgb("#A9664C"), 3),
            mountain_range(470, 96, rgb("#B79A9A"), rgb("#8A6F8E"), 11),
            mountain_range(680, 165, rgb("#AEB4D2"), rgb("#8890C0"), 5, 72),
            volcano(250, 235).move(z=560).turn(yaw=-22),
        ]
    )


def dunes(random):
    """Dunes that leave the four roads open."""
    heaps = []
    for quarter in range(0, 360, 90):
        for bearing, distance, length, height in (
            (27, 78, 44, 6.5),
            (63, 78, 44, 6.5),
            (45, 112, 90, 14),
            (50, 190, 150, 26),
            (-8, 215, 130, 15),
            (14, 240, 130, 22),
        ):
            heap = dune(length, height * random.uniform(0.85, 1.1), random.uniform(0, 6)).turn(
                yaw=random.uniform(-22, 22)
            )
            heaps.append(heap.move(z=distance).turn(yaw=quarter + bearing))
    return join(heaps)
