"""White primitives to paint, place and join."""
import numpy as np
from scipy.interpolate import CubicSpline
from scipy.spatial import ConvexHull

from . import space
from .mesh import Mesh, join


def hull(points):
    """The convex solid round some points."""
    points = np.asarray(points, float)
    solid = ConvexHull(points)
    faces = []
    for (a, b, c), plane in zip(solid.simplices, solid.equations):
        outwards = np.cross(points[b] - points[a], points[c] - points[a]) @ plane[:3] > 0
        faces.append((a, b, c) if outwards else (a, c, b))
    return Mesh.from_faces(points, faces)


def box(x, y, z, bevel=0, taper=1):
    """A centred box (12 triangles, 44 bevelled); `taper` scales its top by a number or by (x, z)."""
    half = np.array([x, y, z]) / 2
    insets = (1 - np.eye(3)) * bevel if bevel else np.zeros((1, 3))
    points = np.array(
        [(half - inset) * (np.array(corner) * 2 - 1) for corner in np.ndindex(2, 2, 2) for inset in insets]
    )
    points[:, [0, 2]] *= 1 + (np.asarray(taper) - 1) * (points[:, 1:2] / y + 0.5)
    return hull(points)


def beam(start, end, width, height, bevel=0):
    """A box from one point to another."""
    length = np.linalg.norm(np.subtract(end, start))
    return box(width, height, length, bevel).move(z=length / 2).aim(start, end)


def _outward(mesh):
    volume = ((mesh.centres() - mesh.positions.mean(axis=0)) * mesh.face_vectors()).sum()
    return mesh.flipped() if volume < 0 else mesh


def _ear_clip(outline):
    """Triangles, wound like the outline, that fill a simple 2D polygon."""
    turn = np.sign(np.cross(outline, np.roll(outline, -1, axis=0)).sum())
    left, faces = list(range(len(outline))), []
    while len(left) > 3:
        for i in range(len(left)):
            ear = left[i - 2], left[i - 1], left[i]
            a, b, c = outline[list(ear)]
            others = outline[[index for index in left if index not in ear]]
            inside = np.all([turn * np.cross(q - p, others - p) > -1e-12 for p, q in ((a, b), (b, c), (c, a))], axis=0)
            if turn * np.cross(b - a, c - b) > 0 and not inside.any():
                break
        faces.append(ear)
        left.remove(ear[1])
    return faces + [tuple(left)]


def sheet(rows, closed=False):
    """Quads over a grid of points (rows, columns, 3), facing cross(next row, next column)."""
    rows = np.asarray(rows, float)
    width = rows.shape[1]
    return Mesh.from_faces(
        rows,
        [
            (i * width + j, (i + 1) * width + j, (i + 1) * width + (j + 1) % width, i * width + (j + 1) % width)
            for i in range(len(rows) - 1)
            for j in range(width - (not closed))
        ],
    )


def loft(rings, caps=True):
    """A skin over closed rings that have equally many points."""
    rings = np.asarray(rings, float)
    parts = [sheet(rings, closed=True)]
    if caps:
        parts += [Mesh.from_faces(ring, [range(len(ring))]) for ring in (rings[0], rings[-1][::-1])]
    return _outward(join(parts))


def lathe(profile, sides=12, smooth=40, flutes=0):
    """Spins (radius, y) points round the y axis; list them upwards along the outside, and use radius 0 to close an end.

    `flutes` sinks every second side by that share of the radius.
    """
    angles = (np.arange(sides) + 0.5) * 2 * np.pi / sides
    depth = 1 - flutes * (np.arange(sides) % 2)
    rings = [
        np.column_stack([radius * depth * np.cos(angles), np.full(sides, y), radius * depth * np.sin(angles)])
        for radius, y in profile
    ]
    mesh = sheet(rings, closed=True)
    return mesh.smooth(smooth) if smooth else mesh


def cylinder(radius, height, sides=12, top=None, bevel=0):
    """A closed cylinder or cone standing on the origin."""
    top = radius if top is None else top
    wall = [(radius, 0), (top, height)]
    if bevel:
        wall = [(radius - bevel, 0), (radius, bevel), (top, height - bevel), (top - bevel, height)]
    return lathe([(0, 0), *wall, (0, height)], sides, smooth=44 if sides > 8 else 62)


def sphere(radius, sides=10, rings=6):
    angles = np.linspace(0, np.pi, rings + 1)
    return lathe(zip(radius * np.sin(angles), -radius * np.cos(angles)), sides, smooth=80)


def torus(radius, thickness, sides=16, section=6):
    """A ring round the y axis; `thickness` is the radius of its section."""
    angles = np.linspace(0, 2 * np.pi, section + 1)
    return lathe(zip(radius + thickness * np.cos(angles), thickness * np.sin(angles)), sides, smooth=95)


def tube(path, radius, sides=6, caps=True, up=(0, 1, 0), smooth=70):
    """A pipe along points; `radius` is a number, one per point, or one (width, height) pair per point."""
    path = np.asarray(path, float)
    radii = np.asarray(radius, float)
    radii = np.broadcast_to(radii[:, None] if radii.ndim == 1 else radii, (len(path), 2))
    angles = (np.arange(sides) + 0.5) * 2 * np.pi / sides
    rings = []
    for point, tangent, (width, height) in zip(path, np.gradient(path, axis=0), radii):
        right, up, _ = space.look_rotation(tangent, up).as_matrix().T
        rings.append(point + np.outer(np.cos(angles), right * width) + np.outer(np.sin(angles), up * height))
    return loft(rings, caps).smooth(smooth)


def extrude(outline, depth, bevel=0):
    """A slab from a simple (x, y) polygon, which may be concave, centred on z = 0."""
    outline = np.asarray(outline, float)
    if np.cross(outline, np.roll(outline, -1, axis=0)).sum() > 0:
        outline = outline[::-1]
    edges = space.unit(np.roll(outline, -1, axis=0) - outline)
    inwards = np.column_stack([edges[:, 1], -edges[:, 0]])
    mitres = inwards + np.roll(inwards, 1, axis=0)
    face = outline + bevel * mitres / np.maximum((mitres * inwards).sum(axis=1, keepdims=True), 0.4)
    half = depth / 2
    layers = [(face, -half), (outline, bevel - half), (outline, half - bevel), (face, half)]
    rings = [np.column_stack([points, np.full(len(points), z)]) for points, z in (layers if bevel else layers[::3])]
    cap = _ear_clip(face)
    return sheet(rings, closed=True) + Mesh.from_faces(rings[0], cap) + Mesh.from_faces(rings[-1], cap).flipped()


def spline(points, count):
    """`count` points on a smooth curve through the given ones, of any dimension."""
    return CubicSpline(np.linspace(0, 1, len(points)), np.asarray(points, float), bc_type="natural")(
        np.linspace(0, 1, count)
    )
