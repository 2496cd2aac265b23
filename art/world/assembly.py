"""Scenery as layers of meshes that move together, and its baking into the nodes of a scene."""
import numpy as np

import textures
from lib import bake, shapes, space
from lib.mesh import join
from lib.scene import PAINTED, Material, Node

MATERIALS = {
    "brick": Material("Brick", texture=textures.brick()),
    "stone": Material("Stone", texture=textures.stone()),
    "tile": Material("Tile", texture=textures.tile(), roughness=0.5),
    "sand": Material("Sand", texture=textures.sand()),
    "plain": PAINTED,
}
BLOB = Material("BlobShadow", blend=True)
# Metres covered by one repeat of a texture.
_REPEAT = {"brick": 4.2, "stone": 3, "sand": 8}


class Assembly:
    """Layers named after MATERIALS are drawn; `solid` is collision and `blob` stands in for shadows.

    `fires` are the points at which the game puts flames.
    """

    def __init__(self, fires=(), **layers):
        self.layers, self.fires = layers, [np.asarray(fire, float) for fire in fires]

    def __add__(self, other):
        return gather([self, other])

    def place(self, x=0, z=0, yaw=0, y=0, scale=1):
        matrix = space.matrix((x, y, z), (0, yaw, 0), scale)
        return Assembly(
            [(matrix @ (*fire, 1))[:3] for fire in self.fires],
            **{name: mesh.transformed(matrix) for name, mesh in self.layers.items()},
        )

    def drawn(self):
        return {name: mesh for name, mesh in self.layers.items() if name in MATERIALS}

    def merged(self):
        return join(self.drawn().values())

    def untextured(self):
        """For the far distance, where a texture would only cost time."""
        return Assembly(self.fires, plain=self.merged())


def gather(assemblies):
    layers, fires = {}, []
    for assembly in assemblies:
        fires += assembly.fires
        for name, mesh in assembly.layers.items():
            layers.setdefault(name, []).append(mesh)
    return Assembly(fires, **{name: join(meshes) for name, meshes in layers.items()})


def blob(radius):
    """A soft dark disc on the ground."""
    disc = shapes.lathe([(radius, 0.07), (0, 0.07)], 8).paint((0.05, 0.03, 0.05))
    return disc.alpha(0.6 * (1 - np.hypot(*disc.positions[:, ::2].T) / radius))


def _projected(mesh, repeat):
    normals = mesh.flat().normals
    across = space.unit(np.cross(normals, (0, 1, 0)))
    upright = np.column_stack([(mesh.positions * across).sum(axis=1), -mesh.positions[:, 1]])
    return mesh.mapped(lambda p: np.where(abs(normals[:, 1:2]) > 0.6, p[:, ::2], upright) / repeat)


def baked(assembly, surroundings, reach):
    """The drawn layers, without buried faces, with occlusion and texture coordinates."""
    layers = {}
    for name, mesh in assembly.drawn().items():
        # Sand shows through every joint of the paving, so none of it counts as buried.
        mesh = mesh if name == "sand" else bake.without_buried(mesh, surroundings)
        mesh = bake.occlusion(mesh, reach, surroundings, strength=0.85)
        layers[name] = _projected(mesh, _REPEAT[name]) if name in _REPEAT else mesh
    return layers


def sectors(name, layers, count):
    """A node with one mesh per material and compass sector, so that what lies behind the camera is culled."""
    group = Node(name)
    for layer, mesh in layers.items():
        x, _, z = mesh.centres().T
        sector = np.floor(np.arctan2(x, z) / (2 * np.pi) * count).astype(int) % count
        for index in np.unique(sector):
            group.add(f"{name}{MATERIALS[layer].name}{index}", mesh.select(sector == index), material=MATERIALS[layer])
    return group


def fire_points(assembly):
    """Empties at the flames, nearest to the origin first."""
    ordered = sorted(assembly.fires, key=lambda fire: round(np.linalg.norm(fire), 3))
    return Node("Braziers", children=[Node(f"Brazier{i}", position=fire) for i, fire in enumerate(ordered)])
