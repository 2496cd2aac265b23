"""Node trees, materials and clips: what a model file holds."""
from dataclasses import dataclass, field, replace

import numpy as np
from scipy.spatial.transform import Slerp

from . import space
from .mesh import join


@dataclass(eq=False)
class Material:
    name: str = "Painted"
    color: tuple = (1, 1, 1, 1)
    texture: object = None  # A Pillow image, embedded in the file; it repeats.
    roughness: float = 0.9
    blend: bool = False  # Vertex alpha is opacity instead of 1 - glow.
    double_sided: bool = False


PAINTED = Material()


class Node:
    """A named transform, local to its parent. A mesh whose corners are bound to bones (nodes, by name) is skinned."""

    def __init__(
        self, name, mesh=None, position=(0, 0, 0), euler=(0, 0, 0), children=(), material=PAINTED, extras=None
    ):
        self.name, self.mesh, self.material, self.extras = name, mesh, material, extras
        self.position = np.asarray(position, float)
        self.rotation = space.rotation(euler)
        self.children = list(children)

    def add(self, *args, **kwargs):
        """Makes a child from the constructor's arguments and returns it."""
        self.children.append(Node(*args, **kwargs))
        return self.children[-1]

    def find(self, name):
        return next(node for node, _ in self.walk() if node.name == name)

    def walk(self, pose=None, parent=np.eye(4)):
        """Yields (node, world matrix) depth first; `pose` is {node name: {"position" | "rotation" | "scale": value}}."""
        posed = (pose or {}).get(self.name, {})
        world = parent @ space.matrix(
            posed.get("position", self.position), posed.get("rotation", self.rotation), posed.get("scale", 1)
        )
        yield self, world
        for child in self.children:
            yield from child.walk(pose, world)

    def world_meshes(self, pose=None):
        """Yields (node, its mesh in world space), skinned into the pose."""
        rest = {node.name: world for node, world in self.walk()}
        posed = list(self.walk(pose))
        for node, world in posed:
            if node.mesh is not None and node.mesh.weights.any():
                moves = {bone.name: matrix @ np.linalg.inv(rest[bone.name]) for bone, matrix in posed}
                yield node, _skinned(node.mesh.transformed(rest[node.name]), moves)
            elif node.mesh is not None:
                yield node, node.mesh.transformed(world)

    def flattened(self, pose=None):
        return join(mesh for _, mesh in self.world_meshes(pose))


def _skinned(mesh, moves):
    blended = np.zeros((len(mesh.positions), 4, 4))
    for bone in set(mesh.bones.ravel()) - {""}:
        blended += (mesh.weights * (mesh.bones == bone)).sum(axis=1)[:, None, None] * moves[bone]
    linear = blended[:, :3, :3]
    return replace(
        mesh,
        positions=np.einsum("nij,nj->ni", linear, mesh.positions) + blended[:, :3, 3],
        normals=space.unit(np.einsum("nij,nj->ni", linear, mesh.normals)),
    )


@dataclass
class Clip:
    """Linear keys of local transforms: `tracks[node name, "position" | "rotation" | "scale"] = (times, values)`.

    Rotation values are Euler triples or one stacked scipy Rotation.
    """

    name: str
    tracks: dict = field(default_factory=dict)
    extras: dict = None

    def pose(self, time):
        pose = {}
        for (name, channel), (times, values) in self.tracks.items():
            if channel != "rotation":
                value = [np.interp(time, times, column) for column in np.transpose(values)]
            elif len(times) == 1:
                value = space.rotation(values)[0]
            else:
                value = Slerp(times, space.rotation(values))(np.clip(time, times[0], times[-1]))
            pose.setdefault(name, {})[channel] = value
        return pose
