"""A coloured triangle list. Every operation returns a new mesh, so pieces can be reused freely."""
from dataclasses import dataclass, fields, replace

import numpy as np
from scipy.sparse import csr_matrix

from . import palette, space


def _position_ids(positions):
    return np.unique(np.round(positions, 5) + 0.0, axis=0, return_inverse=True)[1].ravel()


@dataclass
class Mesh:
    """Every array has one row per triangle corner; equal corners are welded on export."""

    positions: np.ndarray
    normals: np.ndarray
    colors: np.ndarray  # Linear RGB, and alpha: 1 - glow in an opaque material.
    uvs: np.ndarray
    bones: np.ndarray  # Four bone names per corner; "" for none.
    weights: np.ndarray

    @staticmethod
    def from_faces(points, faces):
        """A white, flat-shaded mesh of convex polygons; cross(b - a, c - a) points outwards."""
        corners = [
            index for face in faces for i in range(1, len(face) - 1) for index in (face[0], face[i], face[i + 1])
        ]
        count = len(corners)
        mesh = Mesh(
            np.asarray(points, float).reshape(-1, 3)[corners],
            np.zeros((count, 3)),
            np.ones((count, 4)),
            np.zeros((count, 2)),
            np.full((count, 4), "", object),
            np.zeros((count, 4)),
        )
        return mesh.select(np.linalg.norm(mesh.face_vectors(), axis=1) > 1e-11).flat()

    @property
    def triangles(self):
        return self.positions.reshape(-1, 3, 3)

    @property
    def triangle_count(self):
        return len(self.positions) // 3

    def centres(self):
        return self.triangles.mean(axis=1)

    def face_vectors(self):
        """Each triangle's normal times twice its area."""
        triangles = self.triangles
        return np.cross(triangles[:, 1] - triangles[:, 0], triangles[:, 2] - triangles[:, 0])

    def bounds(self):
        return self.positions.min(axis=0), self.positions.max(axis=0)

    def __add__(self, other):
        return join([self, other])

    def _rows(self, rows):
        return Mesh(*(getattr(self, field.name)[rows] for field in fields(self)))

    def select(self, keep):
        """The triangles for which `keep` (one flag each) is set."""
        return self._rows(np.repeat(keep, 3))

    def _rewound(self):
        return self._rows(np.arange(len(self.positions)).reshape(-1, 3)[:, ::-1].ravel())

    def flipped(self):
        return replace(self._rewound(), normals=-self._rewound().normals)

    def two_sided(self):
        return self + self.flipped()

    def transformed(self, matrix):
        linear = matrix[:3, :3]
        mesh = replace(
            self,
            positions=self.positions @ linear.T + matrix[:3, 3],
            normals=space.unit(self.normals @ np.linalg.inv(linear)),
        )
        return mesh._rewound() if np.linalg.det(linear) < 0 else mesh

    def move(self, x=0, y=0, z=0):
        return replace(self, positions=self.positions + (x, y, z))

    def turn(self, pitch=0, yaw=0, roll=0):
        return self.transformed(space.matrix(euler=(pitch, yaw, roll)))

    def scale(self, *factors):
        """Scales about the origin by one factor or by three."""
        return self.transformed(space.matrix(scale=factors))

    def aim(self, start, towards, up=(0, 1, 0)):
        """Puts the origin at `start` and turns +z to face the point `towards`."""
        return self.transformed(space.matrix(start, space.look_rotation(np.subtract(towards, start), up)))

    def mirrored(self):
        """The mesh together with its mirror image across x = 0."""
        return self + self.scale(-1, 1, 1)

    def ring(self, count, axis=1):
        """`count` copies spread evenly round an axis (0 x, 1 y, 2 z)."""
        return join(self.turn(*np.eye(3)[axis] * 360 * i / count) for i in range(count))

    def warp(self, function):
        """Moves the points by `function(positions)`; the result is flat-shaded."""
        return replace(self, positions=function(self.positions.copy())).flat()

    def roughen(self, amount, size, seed=0):
        """Pushes the points about with noise whose features are `size` across."""
        return self.warp(
            lambda p: p
            + amount * np.column_stack([space.noise(p + size * (seed * 3.1 + axis * 7.7), size) for axis in range(3)])
        )

    def flat(self):
        return replace(self, normals=np.repeat(space.unit(self.face_vectors()), 3, axis=0))

    def smooth(self, angle=50):
        """Shares normals across edges that bend by less than `angle`; large faces outweigh their bevels."""
        ids = _position_ids(self.positions)
        at_point = csr_matrix((np.ones(len(ids)), (np.arange(len(ids)), ids)))
        mine, other = (at_point @ at_point.T).nonzero()
        faces = np.repeat(self.face_vectors(), 3, axis=0)
        directions = space.unit(faces)
        soft = (directions[mine] * directions[other]).sum(axis=1) >= np.cos(np.radians(angle))
        normals = np.zeros_like(faces)
        np.add.at(normals, mine[soft], faces[other[soft]])
        return replace(self, normals=space.unit(normals))

    def paint(self, color):
        """Sets one colour, one per corner, or `color(positions)`."""
        colors = self.colors.copy()
        colors[:, :3] = color(self.positions) if callable(color) else color
        return replace(self, colors=colors)

    def paint_faces(self, color, where):
        """Recolours, with a crisp edge, the triangles for which `where(centres, normals)` holds."""
        chosen = np.repeat(where(self.centres(), space.unit(self.face_vectors())), 3)
        return self.paint(np.where(chosen[:, None], color, self.colors[:, :3]))

    def gradient(self, low, high, axis=1):
        """Paints from `low` to `high` over the mesh's extent along an axis."""
        along = self.positions[:, axis]
        return self.paint(palette.mix(low, high, (along - along.min()) / max(np.ptp(along), 1e-9)))

    def tint(self, factor):
        """Multiplies the colour by a number, a colour or an array of shape (corners, 1 or 3)."""
        return self.paint(self.colors[:, :3] * factor)

    def mottle(self, amount=0.15, size=1):
        return self.tint(1 + amount * space.noise(self.positions, size, 2)[:, None])

    def alpha(self, value):
        colors = self.colors.copy()
        colors[:, 3] = value
        return replace(self, colors=colors)

    def glow(self, amount=1):
        return self.alpha(1 - amount)

    def mapped(self, function):
        """Sets texture coordinates to `function(positions)`; (0, 0) is the picture's top left."""
        return replace(self, uvs=np.asarray(function(self.positions), float))

    def bind(self, *bones, weights=None):
        """Skins to up to four named bones; `weights(positions)` gives a column for each (default: equal shares)."""
        names = np.full_like(self.bones, "")
        names[:, : len(bones)] = bones
        shares = np.zeros_like(self.weights)
        shares[:, : len(bones)] = 1 if weights is None else weights(self.positions)
        return replace(self, bones=names, weights=shares / shares.sum(axis=1, keepdims=True))


def join(meshes):
    meshes = list(meshes)
    return Mesh(*(np.concatenate([getattr(mesh, field.name) for mesh in meshes]) for field in fields(Mesh)))
