"""Bakes ambient occlusion into vertex colours."""
import numpy as np

from . import rays, space

# Creases go warm and dark instead of grey.
_CREASE_TINT = np.array([0.2, 0.14, 0.16])


def openness(occluder, points, normals, reach, samples=48):
    """How much of the sky each point sees within `reach`, from 0 to 1."""
    # A unit sphere resting on the surface gives cosine-weighted directions.
    directions = space.unit(normals[:, None] * 1.02 + space.spiral(samples))
    hits = rays.cast(occluder, (points + normals * reach * 0.01)[:, None], directions, reach)
    return 1 - np.where(hits["face"] >= 0, 1 - (hits["distance"] / reach) ** 2, 0).mean(axis=1)


def occlusion(mesh, reach, occluder=None, strength=0.8, samples=48):
    """Darkens a mesh where `occluder` (by default the mesh itself) hems it in. Glowing corners keep their colour."""
    # Sampling a little inside each face keeps a corner that is buried in a neighbour from blackening the whole face.
    inwards = np.repeat(mesh.centres(), 3, axis=0) - mesh.positions
    length = np.linalg.norm(inwards, axis=1, keepdims=True)
    points = mesh.positions + inwards * np.minimum(0.4, reach * 0.25 / np.maximum(length, 1e-9))
    light = openness(occluder or mesh, points, mesh.flat().normals, reach, samples)
    keys = np.hstack([np.round(mesh.positions, 4), np.round(mesh.normals, 2)]) + 0.0
    shared = np.unique(keys, axis=0, return_inverse=True)[1].ravel()
    light = (np.bincount(shared, light) / np.bincount(shared))[shared]
    darkness = ((1 - light) * strength * mesh.colors[:, 3])[:, None]
    return mesh.tint(1 - darkness * (1 - _CREASE_TINT))


def tree_occlusion(root, reach, **options):
    """Bakes every mesh of a node tree, in place, against the whole tree at rest."""
    whole = root.flattened()
    for node, world in root.walk():
        if node.mesh is not None:
            baked = occlusion(node.mesh.transformed(world), reach, whole, **options)
            node.mesh = node.mesh.paint(baked.colors[:, :3])
    return root


def without_buried(mesh, surroundings, gap=0.004):
    """Drops the triangles that lie wholly inside other solids or under the ground."""
    shares = np.array(
        [
            (0.96, 0.02, 0.02),
            (0.02, 0.96, 0.02),
            (0.02, 0.02, 0.96),
            (0.49, 0.49, 0.02),
            (0.02, 0.49, 0.49),
            (0.49, 0.02, 0.49),
            (1 / 3, 1 / 3, 1 / 3),
        ]
    )
    normals = space.unit(mesh.face_vectors())[:, None, None]
    points = (shares @ mesh.triangles)[:, :, None] + normals * gap
    directions = space.unit(normals + np.array([(0.5, 0.5, 0.1), (-0.5, 0.3, -0.5), (0.1, -0.4, 0.6)]))
    faces = rays.cast(surroundings, points, directions)["face"]
    from_inside = (faces >= 0) & ((surroundings.face_vectors()[faces] * directions).sum(axis=-1) > 0)
    return mesh.select(~from_inside.all(axis=(1, 2)))
