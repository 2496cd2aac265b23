"""Walls, gates, towers and columns. Each stands on the origin with its face towards -z."""
import numpy as np

from assembly import Assembly, blob, gather
from lib import shapes, space
from lib.mesh import join
from lib.palette import CREAM, DARK_WOOD, GOLD, LAPIS, OCHRE, SAND, STONE, TURQUOISE, mix, rgb
from textures import star

CLAY, PALE_CLAY, DOORWAY = rgb("#CC8A58"), rgb("#F6CC96"), rgb("#3A2630")
GATE_SPAN, GATE_WIDTH, GATE_HEIGHT, GATE_DEPTH = 12, 19, 14, 3.4


def block(width, height, depth, bevel=0, taper=1):
    return shapes.box(width, height, depth, bevel, taper).move(y=height / 2)


def clay(mesh, height):
    """Mud brick: damp and dark at the foot, bleached at `height`."""
    return mesh.paint(lambda p: mix(CLAY, PALE_CLAY, p[:, 1] / height + 0.1)).mottle(0.16, 4)


def limestone(mesh):
    return mesh.paint(lambda p: mix(mix(STONE, OCHRE, 0.45), mix(SAND, CREAM, 0.7), p[:, 1] / 2.5 + 0.25)).mottle(
        0.14, 1.3
    )


def arch_curve(span, spring, apex, steps=6):
    """(x, y) points of a pointed arch from its left springing to its right."""
    t = np.linspace(0, 1, steps + 1)[:, None]
    rise = apex - spring
    left = (1 - t) ** 2 * (-span / 2, spring) + 2 * t * (1 - t) * (-span / 2, spring + rise * 0.66) + t**2 * (0, apex)
    return np.vstack([left, left[-2::-1] * (-1, 1)])


def panel(outline, z):
    """A flat shape facing -z."""
    slab = shapes.extrude(outline, 0.01)
    return slab.select(slab.normals[::3, 2] < -0.9).move(z=z + 0.005)


def niche(span, height, z):
    return panel([(-span / 2, 0), *arch_curve(span, height - span * 0.7, height, 2), (span / 2, 0)], z)


def tile_band(path, width, z):
    """A glazed strip along (x, y) points, facing -z."""
    path = np.asarray(path, float)
    side = space.unit(np.gradient(path, axis=0))[:, ::-1] * (-1, 1) * width / 2
    length = np.append(0, np.cumsum(np.linalg.norm(np.diff(path, axis=0), axis=1)))
    along = length / length[-1] * max(round(length[-1] / width), 1)
    points = np.stack([path + side, path - side], axis=1)
    strip = shapes.sheet(np.dstack([points, np.full((len(path), 2), z)]))
    layout = shapes.sheet([[(u, 0, 0), (u, 1, 0)] for u in along])
    return strip.mapped(lambda _: layout.positions[:, :2])


def tile_ring(profile, sides, repeats):
    """A glazed band round the y axis between two (radius, y) points."""
    layout = shapes.sheet([[(u, v, 0) for u in np.linspace(0, repeats, sides + 1)] for v in (1, 0)])
    return shapes.lathe(profile, sides).mapped(lambda _: layout.positions[:, :2])


def arched_wall(width, height, depth, span, spring, apex, steps=3):
    curve = arch_curve(span, spring, apex, steps)[: steps + 1]
    half = [(-width / 2, 0), (-span / 2, 0), *curve, (0, height), (-width / 2, height), (-width / 2, spring)]
    return shapes.extrude(half, depth).mirrored()


def merlon(width, depth):
    steps = block(width, width * 0.42, depth) + block(width * 0.45, width * 0.42, depth).move(y=width * 0.42)
    return steps.select(steps.normals[::3, 1] > -0.5)


def wall_bay(width, height):
    """A whole stretch of wall: blind arch, tile band and stepped merlons."""
    face = arched_wall(width, height - 1, 0.4, width * 0.6, height * 0.38, height - 1.35, 2).move(z=-0.6)
    top = block(width, 1, 1.5).move(y=height - 1, z=-0.1)
    merlons = merlon(width * 0.42, 0.45).move(0, height, -0.6)
    return Assembly(
        brick=clay(face + top + merlons, height) + clay(block(width, height - 1, 1), height).tint(0.8),
        tile=tile_band([(-width / 2, height - 0.52), (width / 2, height - 0.52)], 0.72, -0.88),
        solid=block(width, height, 1.5),
    )


def ruined_bay(width, left, right, random):
    """A stretch of wall that has crumbled in steps from one height to another."""
    heights = np.linspace(left, right, 5)[1:4] + random.uniform(-0.3, 0.3, 3)
    steps = join(
        block(width / 3, max(height, 0.3), 1.4).move(x=(i - 1) * width / 3) for i, height in enumerate(heights)
    )
    return Assembly(brick=clay(steps, 4.5), solid=block(width, max(heights.mean(), 0.8), 1.4))


def wall(start, end, heights, random):
    """A wall between two (x, z) points, facing right of its run; a bay is whole where both its `heights` are equal."""
    run = np.subtract(end, start)
    width = np.linalg.norm(run) / (len(heights) - 1)
    bays = [
        (wall_bay(width, left) if left == right else ruined_bay(width, left, right, random)).place((i + 0.5) * width)
        for i, (left, right) in enumerate(zip(heights, heights[1:]))
    ]
    return gather(bays).place(*start, yaw=-np.degrees(np.arctan2(run[1], run[0])))


def dome(radius, sides=14):
    profile = shapes.spline([(0.9, 0), (1.04, 0.38), (0.84, 0.86), (0.36, 1.24), (0, 1.56)], 8) * radius
    shell = shapes.lathe(profile, sides, smooth=70).gradient(mix(TURQUOISE, LAPIS, 0.3), mix(TURQUOISE, CREAM, 0.14))
    finial = shapes.lathe(np.array([(0.03, 1.48), (0.1, 1.62), (0.03, 1.72), (0, 2)]) * radius, 5)
    return shell + finial.paint(GOLD)


def tower(height, radius=2.3, domed=False):
    neck = radius * 0.82
    body = shapes.lathe(
        [
            (radius * 1.12, 0),
            (radius, 1.4),
            (neck, height - 1.2),
            (radius, height - 0.7),
            (radius, height),
            (0, height),
        ],
        12,
    )
    slits = niche(0.42, 1.3, -radius * 0.9).move(y=height * 0.42).paint(DOORWAY).ring(6)
    band = tile_ring([(neck + 0.12, height - 2.3), (neck + 0.07, height - 1.4)], 12, 14)
    result = Assembly(brick=clay(body, height), stone=slits, tile=band, solid=shapes.cylinder(radius, height, 6))
    if domed:
        return result + Assembly(stone=dome(radius * 0.86, 12).move(y=height))
    return result + Assembly(
        brick=clay(block(0.85, 0.7, 0.4, taper=(0.6, 1)).move(0, height, 0.25 - radius).ring(8), height)
    )


def banner(width, length, color):
    """A swallow-tailed cloth with a gold sun, hanging from a rod at the origin."""
    columns = np.array([-0.5, -0.4, 0, 0.4, 0.5])

    def wave(p):
        return p + np.outer(
            np.sin(p[:, 1] * 5.5 / length + p[:, 0] / width) * p[:, 1] / length * width * 0.13, (0.5, 0, 1)
        )

    rows = [
        [(x * width, -length * t * (1 - 0.16 * (1 - 2 * abs(x)) * (t == 1)), 0) for x in columns]
        for t in (0, 0.2, 0.4, 0.6, 0.78, 1)
    ]
    cloth = shapes.sheet(rows).gradient(color * 0.7, color).paint_faces(GOLD, lambda c, _: abs(c[:, 0]) > width * 0.4)
    sun = panel(star(8, width * 0.3, width * 0.17), -width * 0.035).move(y=-length * 0.3).paint(GOLD)
    rod = shapes.box(width * 1.25, width * 0.07, width * 0.07).paint(DARK_WOOD)
    return cloth.warp(wave).smooth().two_sided() + sun.warp(wave) + rod


def gate(skyline, color):
    """A great arched gate; `skyline` is (x, height) pairs, below which the masonry still stands."""
    curve = arch_curve(GATE_SPAN, 6, 11.2)
    half, front = GATE_WIDTH / 2, -GATE_DEPTH / 2
    edges = [(-half, 0), (-half + 1.75, 0), (-GATE_SPAN / 2, 0)]
    spans = [*zip(edges, edges[1:]), *zip(curve, curve[1:])]
    spans += [((-b[0], 0), (-a[0], 0)) for a, b in spans[:2]]
    masonry, solid, spandrels, tops = [], [], [], []
    for (x0, y0), (x1, y1) in sorted(spans, key=lambda span: span[0][0]):
        top = np.interp((x0 + x1) / 2, *np.transpose(skyline))
        tops.append((x1, top if top > max(y0, y1) + 0.3 else 0))
        if not tops[-1][1]:
            continue
        levels = [(y0, y1), *([(2, 2), (5.5, 5.5)] if y0 == 0 else []), (top, top)]
        rings = [[(x0, a, front), (x1, b, front), (x1, b, -front), (x0, a, -front)] for a, b in levels]
        masonry.append(shapes.loft(rings))
        solid.append(shapes.loft([rings[0], rings[-1]]))
        if y0 and top > 12.2:
            spandrels.append(panel([(x0, y0), (x1, y1), (x1, 12.2), (x0, 12.2)], front - 0.03))

    def standing(mesh, size=6):
        """Keeps the groups of `size` corners that have masonry behind all of them."""
        x, y, _ = mesh.positions.T
        ends, heights = np.transpose(tops)
        behind = y <= heights[np.minimum(np.searchsorted(ends, x), len(ends) - 1)] + 0.01
        return mesh.select(np.repeat(behind.reshape(-1, size).all(axis=1), size // 3))

    bands = [tile_band(np.linspace((x, 1.7), (x, 12.2), 9), 1.3, front - 0.06) for x in (-8.55, 8.55)]
    bands.append(tile_band(np.linspace((-9.2, 12.9), (9.2, 12.9), 15), 1.3, front - 0.06))
    rim = arch_curve(GATE_SPAN + 0.5, 6, 11.5)
    voussoirs = [shapes.beam((*a, front), (*b, front), 0.6, 0.7) for a, b in zip(rim, rim[1:])]
    voussoirs = [
        limestone(stone).tint(1 - i % 2 * 0.2)
        for i, stone in enumerate(voussoirs)
        if standing(stone.move(y=-0.6).scale(1.001, 1, 1)).triangle_count > 7
    ]
    rosettes = [panel(star(8, 0.85, 0.5), front - 0.08).move(x, 11.05).paint(GOLD) for x in (-4.7, 4.7)]
    merlons = [
        merlon(1.5, 0.7).move(x, GATE_HEIGHT, front + 0.35)
        for x in np.linspace(-8.6, 8.6, 9)
        if min(np.interp((x - 1.5, x + 1.5), *np.transpose(skyline))) >= GATE_HEIGHT
    ]
    footing = block(4.1, 1.5, GATE_DEPTH + 0.8, 0.14).move(7.85) + block(0.7, 4.2, 0.7).move(6.25, 1.5, front)
    footing += block(1.1, 0.45, 1.1, 0.08).move(6.3, 5.6, front)
    stone = [limestone(footing.mirrored()), *voussoirs, *(standing(star_, len(star_.positions)) for star_ in rosettes)]
    stone += [spandrel.paint(lambda p: mix(color * 0.55, color, (p[:, 1] - 7) / 5)) for spandrel in spandrels]
    return Assembly(
        brick=clay(join(masonry + merlons), 11), tile=join(map(standing, bands)), stone=join(stone), solid=join(solid)
    )


def capital():
    bell = shapes.lathe([(0.42, 0), (0.56, 0.12), (0.44, 0.3), (0.72, 0.85), (0, 0.85)], 8)
    scrolls = shapes.cylinder(0.3, 0.9, 7).move(y=-0.45).turn(90).move(0.82, 1.02).mirrored()
    return bell + block(1.6, 0.45, 0.84).move(y=0.85) + scrolls + block(2, 0.2, 1.05).move(y=1.3)


def column(height, broken=False, seed=0):
    """A fluted column on a square plinth, with a scrolled capital or a jagged top."""
    base = block(1.7, 0.45, 1.7, 0.07) + shapes.lathe([(0.8, 0.45), (0.76, 0.75), (0.56, 1.05)], 10)
    top = height if broken else height - 1.5
    shaft = shapes.lathe(
        [(0.6, 1), (0.58, min(2.6, top - 0.3)), (0.6 - 0.016 * top, top), (0, top)], 20, smooth=0, flutes=0.15
    )
    if broken:
        shaft = shaft.warp(
            lambda p: p + np.outer((p[:, 1] > top - 0.01) * (space.noise(p + seed, 0.5) * 0.45 + 0.2), (0, 1, 0))
        )
    stone = limestone(base + shaft)
    if not broken:
        collar = shapes.lathe([(0.54, top - 0.45), (0.54, top)], 10).paint(TURQUOISE)
        stone += limestone(capital().move(y=top)) + collar
    return Assembly(stone=stone, solid=block(1.3, height, 1.3), blob=blob(2.2))


def fallen_column():
    drum = shapes.lathe([(0, -0.75), (0.58, -0.75), (0.58, 0.75), (0, 0.75)], 16, smooth=0, flutes=0.15).turn(roll=90)
    pieces = (
        drum.move(0, 0.45) + drum.turn(yaw=22).move(1.75, 0.42, -0.3) + capital().turn(18, 40, 74).move(-1.5, 0.5, 0.3)
    )
    return Assembly(
        stone=limestone(pieces.move(y=1)).move(y=-1), solid=block(5.4, 1, 1.4), blob=blob(1.5).scale(2.4, 1, 1)
    )


def wind_tower(height):
    shaft = (
        block(2.2, height - 3, 2.2, taper=0.92)
        + block(2.5, 0.3, 2.5).move(y=height - 3)
        + block(2.6, 0.5, 2.6).move(y=height - 0.5)
    )
    fins = join(block(0.26, 2.3, 0.3).move(x, height - 2.75, -1.02) for x in (-1.02, -0.34, 0.34)).ring(4)
    poles = join(shapes.box(0.1, 0.1, 3.5).move(x, height - 1.6) for x in (-0.65, 0.65))
    return Assembly(
        brick=clay(shaft + fins, height * 0.7),
        stone=block(1.8, 2.3, 1.8).move(y=height - 2.75).paint(DOORWAY) + (poles + poles.turn(yaw=90)).paint(DARK_WOOD),
        tile=tile_band([(-1.02, height - 3.5), (1.02, height - 3.5)], 0.66, -1.07).ring(4),
        solid=block(2.2, height, 2.2),
    )


def awning(width, reach, height, color):
    stripes = np.linspace(-width / 2, width / 2, 8)
    rows = [
        [(x, height - drop, -reach * t) for x in stripes] for t, drop in ((0, 0), (0.5, 0.55), (1, 0.75), (1.02, 1.1))
    ]
    cloth = shapes.sheet(rows).paint(CREAM).paint_faces(color, lambda c, _: np.searchsorted(stripes, c[:, 0]) % 2 == 1)
    return cloth.two_sided() + block(0.13, height - 0.6, 0.13).move(width / 2, 0, -reach).mirrored().paint(DARK_WOOD)


def house(color, domed):
    """A guard house with an arcade, an awning, and a dome or a wind tower."""
    arcade = join(arched_wall(2.8, 3.5, 0.5, 1.8, 1.7, 3, 2).move(x, 0, -2.6) for x in (-2.8, 0, 2.8))
    body = block(8.4, 3.5, 4.8) + block(8.7, 0.95, 5.6).move(0, 3.5, -0.15)
    doors = join(niche(1.2, 2.4, -2.43).move(x) for x in (-2.8, 0, 2.8)).paint(DOORWAY)
    roof = (
        dome(2.1).move(-1.5, 5.2)
        if domed
        else banner(1.2, 2.4, color).move(-2.8, 7.6, -1) + block(0.12, 3.5, 0.12).move(-2.8, 4.4, -0.9).paint(DARK_WOOD)
    )
    drum = shapes.cylinder(2.05, 0.8, 12).move(-1.5, 4.45) if domed else block(3, 1.5, 3).move(-0.6, 4.45, 0.6)
    return Assembly(
        brick=clay(arcade + body + drum, 4.5),
        stone=doors + roof + awning(3.2, 2.2, 3.4, color).move(-2.6, 0, -2.9),
        tile=tile_band([(-4.3, 3.98), (4.3, 3.98)], 0.66, -2.98),
        solid=block(8.6, 4.4, 5.6),
        blob=blob(7),
    ) + gather([] if domed else [wind_tower(11.5).place(2.7, 0.6)])


def flagstone(corners, top, color):
    """A slab over four (x, z) corners with a chamfer down to its joints."""
    corners = np.asarray(corners, float)
    inner = corners + space.unit(corners.mean(axis=0) - corners) * 0.09
    slab = shapes.hull([*((x, top - 0.05, z) for x, z in corners), *((x, top, z) for x, z in inner)])
    # Chamfers that face away from the origin are never seen from the post.
    normals = slab.normals[::3]
    outwards = normals[:, ::2] @ space.unit(corners.mean(axis=0))
    slab = slab.select(
        (normals[:, 1] > 0.99) | ((normals[:, 1] > 0) & (outwards < (0.25 if np.hypot(*corners[0]) < 16 else -0.25)))
    )
    return slab.paint(lambda p: mix(color * 0.62, color, (p[:, 1] - top + 0.05) / 0.05))


def paving_color(random):
    return mix(mix(STONE, SAND, random.uniform(0, 0.7)), CLAY, random.uniform(0, 0.85) ** 3) * random.uniform(0.8, 1.1)


def paved_ring(inner, outer, count, top, random, keep=1, color=paving_color):
    edges = (np.arange(count + 1) + random.uniform()) * 2 * np.pi / count
    return join(
        flagstone(
            [(r * np.sin(a), r * np.cos(a)) for r, a in ((inner, a0), (inner, a1), (outer, a1), (outer, a0))],
            top,
            color(random),
        )
        for a0, a1 in zip(edges, edges[1:])
        if random.uniform() < keep
    )


def paved_road(start, end, half_width, random):
    """Flagstones along +z that grow larger and sparser with distance, as the sand takes over."""
    stones, z = [], start
    while z < end:
        length = 1.2 + z * 0.035
        edges = np.linspace(-half_width, half_width, random.randint(6, 8))
        edges += random.uniform(-0.3, 0.3, len(edges))
        for x0, x1 in zip(edges, edges[1:]):
            cover = 1.25 - (z - start) / (end - start) * 0.75 - abs(x0 + x1) / half_width * 0.22
            corners = np.array([(x0, z), (x1, z), (x1, z + length), (x0, z + length)]) + random.uniform(
                -0.05, 0.05, (4, 2)
            )
            if random.uniform() < cover:
                stones.append(flagstone(corners, 0.045, paving_color(random)))
        z += length
    return join(stones)


def mosaic(radius):
    """A flat star medallion at y = 0."""
    layers = (
        (star(16, 1, 1), LAPIS),
        (star(8, 0.98, 0.6), GOLD),
        (star(8, 0.9, 0.54), TURQUOISE),
        (star(8, 0.55, 0.42), CREAM),
    )
    return join(panel(outline * radius, -0.003 * i).paint(color) for i, (outline, color) in enumerate(layers)).turn(90)
