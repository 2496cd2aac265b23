"""Painted body parts and skinning, on top of the shared modelling kit."""
from dataclasses import dataclass, replace
from typing import Callable

import numpy as np

from lib import shapes
from lib.mesh import Mesh, join
from lib.palette import rgb
from lib.space import smoothstep, unit
from skeleton import Skeleton, lerp, vec

IVORY, SOOT, GULLET = map(rgb, ("#EFE3C4", "#17141B", "#6A1420"))


@dataclass
class Character:
    skeleton: Skeleton
    mesh: Mesh
    solve: Callable  # (skeleton, channels) -> Pose
    motions: list
    scale: float = 1  # Metres per model unit.


def shaded(mesh, color):
    """Paints a part lighter on top, as a miniature painter would."""
    return mesh.gradient(color * .68, np.minimum(color * 1.22, 1))


def ball(centre, radii, color, sides=8, rings=5):
    return shaded(shapes.sphere(1, sides, rings).scale(*np.broadcast_to(radii, 3)), color).move(*centre)


def chunk(points, color):
    return shaded(shapes.hull(points), color)


def wedge(points, color):
    """The solid round some points and their mirror images."""
    return chunk([(x * side, y, z) for x, y, z in points for side in (-1, 1)], color)


def limb(path, radii, color, sides=6, up=(0, 0, 1), caps=True):
    radii = [np.broadcast_to(radius, 2) for radius in radii] if np.iterable(radii) else radii
    return shaded(shapes.tube(path, radii, sides, caps, up, smooth=80), color)


def spike(base, tip, radius, color, sides=4):
    length = np.linalg.norm(np.subtract(tip, base))
    cone = shapes.lathe([(radius, 0), (0, length)], sides, smooth=125).gradient(color * .6, color)
    return cone.turn(pitch=90).aim(base, tip)


def horn(path, radius, color=IVORY, segments=4):
    points = shapes.spline(path, segments + 1)
    mesh = shapes.tube(points, radius * np.linspace(1, 0, segments + 1) ** .7, 5, False, smooth=85)
    span = np.linalg.norm(points[-1] - points[0])
    return mesh.paint(lambda p: color * (.4 + .6 * np.minimum(np.linalg.norm(p - points[0], axis=1) / span,
                                                              1))[:, None])


def column(rows, color, sides=10):
    """An open upright tube through rows of (y, half width, half depth, z), listed upwards."""
    angles = (np.arange(sides) + .5) * 2 * np.pi / sides
    rings = [np.column_stack([width * np.sin(angles), np.full(sides, y), z + depth * np.cos(angles)])
             for y, width, depth, z in rows]
    return shaded(shapes.sheet(rings, closed=True).flipped().smooth(65), color)


def turned(*bands, sides=10):
    """A lathed shape from (colour, profile) bands; each band starts where the one before it ended."""
    parts, last = [], []
    for color, profile in bands:
        parts.append(shaded(shapes.lathe(last + profile, sides, smooth=50), color))
        last = profile[-1:]
    return join(parts)


def plate(outline, depth, color):
    """A slab from a (z, y) outline, as thick as `depth` along x."""
    return shaded(shapes.extrude(outline, depth).turn(yaw=-90), color)


def cloth(rows, color):
    return shaded(shapes.sheet(rows).smooth(80).two_sided(), color)


def glowing(mesh, color):
    return mesh.paint(color).glow()


def blend(mesh, bones, passed):
    """Skins to a chain; `passed` holds, for each joint after the first, how far beyond it every corner is (0 to 1)."""
    count = len(mesh.positions)
    passed = np.minimum.accumulate([np.ones(count), *passed, np.zeros(count)])
    shares = np.pad((passed[:-1] - passed[1:]).T, ((0, 0), (0, 4)))
    strongest = np.argsort(-shares, axis=1, kind="stable")[:, :4]
    weights = np.take_along_axis(shares, strongest, axis=1)
    names = np.array([*bones, "", "", "", ""], object)[strongest]
    return replace(mesh, bones=np.where(weights > 0, names, ""), weights=weights / weights.sum(axis=1, keepdims=True))


def skin(mesh, skeleton, bones, softness, axis=None):
    """Skins along a chain of bones, bending over `softness` (one for all, or one for each joint) to either side of
    each joint."""
    joints = [skeleton.rest[bone] for bone in bones]
    directions = [unit(b - a) if axis is None else vec(axis) for a, b in zip(joints, joints[1:])]
    softness = np.broadcast_to(softness, len(directions))
    return blend(mesh, bones, [smoothstep(-soft, soft, (mesh.positions - joint) @ direction)
                               for joint, direction, soft in zip(joints[1:], directions, softness)])


def on(skeleton, bone, *parts):
    """Parts modelled round the origin, moved to a joint and fixed to its bone."""
    return join(parts).move(*skeleton.rest[bone]).bind(bone)


def both_sides(right):
    """A skinned right-hand part together with its left-hand twin."""
    rename = np.vectorize(lambda bone: bone.replace("Right", "Left"), otypes=[object])
    left = right.scale(-1, 1, 1)
    return right + replace(left, bones=rename(left.bones))


def teeth(start, end, count, length, radius):
    """A row on both sides, pointing up or (with a negative length) down; the last is a fang."""
    spots = [(lerp(start, end, i / (count - 1)), 1.7 if i == count - 1 else 1) for i in range(count)]
    return join(spike(p, p + (0, length * size, 0), radius * size ** .5, IVORY * 1.1, 3)
                for p, size in spots).mirrored()


def glare(centre, width, color, brow, sweep=.45):
    """A pair of slanted glowing eyes under scowling brows; `sweep` draws their outer corners back."""
    def placed(points):
        return [vec(centre) + vec(x, y, z - x * sweep) * width for x, y, z in points]

    eye = shapes.hull(placed([(-.5, -.12, .08), (.55, .3, .08), (.3, -.26, .1), (-.1, -.3, .1), (0, 0, -.5)]))
    ridge = chunk(placed([(-.8, -.14, .3), (-.8, .3, .25), (.85, .42, .2), (.7, .8, .1), (-.6, .4, -.5),
                          (.8, .5, -.5)]),
                  brow)
    return (glowing(eye, color) + ridge).mirrored()


def beast_head(hide, muzzle, eye, snout=1.):
    """(skull, lower jaw) of a predator whose skull is one unit wide, with the neck joint at the origin."""
    tip = .75 + snout * .7
    skull = limb([(0, 0, -.3), (0, .05, .05), (0, .05, .48), (0, -.03, .8), (0, -.03, tip - .12), (0, -.05, tip)],
                 [(.3, .3), (.52, .47), (.5, .41), (.33, .23), (.29, .2), (.19, .13)], hide, 8, (0, 1, 0))
    skull = skull.paint(lambda p: lerp(skull.colors[:, :3], muzzle, smoothstep(.55, tip, p[:, 2:])))
    skull = skull.paint_faces(GULLET, lambda c, n: (n[:, 1] < -.8) & (c[:, 2] > .5))
    skull += glare((.29, .22, .7), .27, eye, muzzle * .7, sweep=.7)
    skull += teeth((.28, -.16, .72), (.2, -.13, tip - .14), 4, -.17, .06)
    jaw = limb([(0, -.3, .1), (0, -.38, .55), (0, -.38, tip - .1)], [(.38, .18), (.33, .15), (.2, .09)], muzzle, 6,
               (0, 1, 0)).paint_faces(GULLET * 1.8, lambda c, n: n[:, 1] > .8)
    return skull, jaw + teeth((.22, -.3, .7), (.12, -.33, tip - .17), 3, .13, .05)
