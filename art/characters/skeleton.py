"""Bones, poses and two-bone inverse kinematics.

Everything is in model space: x right, y up, z forward. No bone is rotated at rest, so a bone's own
axes are the model's, and shapes hung on a bone need only an offset.
"""
from dataclasses import dataclass, field

import numpy as np

from lib.space import rotation, unit

SIDES = (("Left", -1), ("Right", 1))
X, Y, Z = np.eye(3)


def vec(*values):
    return np.array(values[0] if len(values) == 1 else values, float)


def sided(v, side):
    """A point given with x outward, placed on the left (-1) or right (1)."""
    return vec(v) * (side, 1, 1)


def lerp(a, b, t):
    return vec(a) + (vec(b) - vec(a)) * t


def euler(pitch=0, yaw=0, roll=0):
    """A matrix. Positive pitch bows forward, yaw turns to the right and roll lifts the right side."""
    return rotation((pitch, yaw, roll)).as_matrix()


def frame(primary, secondary):
    """Orthonormal columns: `primary`, the part of `secondary` square to it, and their cross product."""
    a = unit(primary)
    b = unit(secondary - a * np.dot(a, secondary))
    return np.column_stack((a, b, np.cross(a, b)))


@dataclass
class Zone:
    """The capsule from `start` to `end` that stands for a bone in hit tests and in the ragdoll."""
    start: np.ndarray
    end: np.ndarray
    radius: float
    hit_bone: str
    box: tuple = None  # Full size, for flat parts that a capsule would fit badly.


@dataclass
class Skeleton:
    parent: dict = field(default_factory=dict)
    rest: dict = field(default_factory=dict)
    zones: dict = field(default_factory=dict)
    mounts: dict = field(default_factory=dict)  # name -> (bone, position)

    def add(self, name, parent, position):
        self.parent[name] = parent
        self.rest[name] = vec(position)

    def chain(self, parent, **joints):
        for name, position in joints.items():
            self.add(name, parent, position)
            parent = name

    def limbs(self, parent, **joints):
        """The same chain on both sides."""
        for prefix, side in SIDES:
            self.chain(parent, **{prefix + name: sided(position, side) for name, position in joints.items()})

    def zone(self, bone, start, end, radius, hit_bone=None, box=None):
        self.zones[bone] = Zone(vec(start), vec(end), radius, hit_bone or bone, box)

    def limb_zones(self, joints, radii):
        for prefix, _ in SIDES:
            for upper, lower, radius in zip(joints, joints[1:], radii):
                a, b = self.rest[prefix + upper], self.rest[prefix + lower]
                self.zone(prefix + upper, lerp(a, b, .2), lerp(a, b, .9), radius)

    def length(self, *bones):
        return sum(np.linalg.norm(self.rest[b] - self.rest[a]) for a, b in zip(bones, bones[1:]))


class Pose:
    """Local rotation, shift from rest and scale of every bone."""

    def __init__(self, skeleton):
        self.skeleton = skeleton
        self.rotation = {name: np.eye(3) for name in skeleton.rest}
        self.shift = {name: np.zeros(3) for name in skeleton.rest}
        self.scale = dict.fromkeys(skeleton.rest, 1.0)

    def translation(self, bone):
        rest = self.skeleton.rest
        return rest[bone] - rest.get(self.skeleton.parent[bone], 0) + self.shift[bone]

    def world(self, bone):
        """(rotation, position) in model space."""
        if bone is None:
            return np.eye(3), np.zeros(3)
        axes, position = self.world(self.skeleton.parent[bone])
        return axes @ self.rotation[bone], position + axes @ self.translation(bone)

    def carry(self, bone, point):
        """Where a rest-pose point that is fixed to `bone` is now."""
        axes, position = self.world(bone)
        return position + axes @ (point - self.skeleton.rest[bone])

    def turn(self, bone, *angles):
        if bone in self.rotation:
            self.rotation[bone] = euler(*angles)

    def orient(self, bone, axes):
        self.rotation[bone] = self.world(self.skeleton.parent[bone])[0].T @ axes

    def move_to(self, bone, position):
        self.shift[bone] += self.world(self.skeleton.parent[bone])[0].T @ (position - self.world(bone)[1])

    def reach(self, bones, target, pole, rest_pole):
        """Bends a three-joint limb so that its end is at `target` and its middle joint points towards `pole`."""
        a, b, c = (self.skeleton.rest[bone] for bone in bones)
        upper, lower = np.linalg.norm(b - a), np.linalg.norm(c - b)
        root = self.world(bones[0])[1]
        distance = np.clip(np.linalg.norm(target - root), abs(upper - lower) + .02, (upper + lower) * .998)
        along, out, hinge = frame(target - root, pole).T
        run = (upper ** 2 - lower ** 2 + distance ** 2) / (2 * distance)
        middle = along * run + out * np.sqrt(max(upper ** 2 - run ** 2, 0))
        rest_hinge = np.cross(c - a, rest_pole)
        self.orient(bones[0], frame(middle, hinge) @ frame(b - a, rest_hinge).T)
        self.orient(bones[1], frame(along * distance - middle, hinge) @ frame(c - b, rest_hinge).T)

    def rest_on_ground(self, bones):
        """Lifts the body until the zones of `bones` are out of the ground."""
        zones = [(bone, self.skeleton.zones[bone]) for bone in bones]
        lowest = min(self.carry(bone, p)[1] - zone.radius * .8 for bone, zone in zones for p in (zone.start, zone.end))
        self.shift["Hips"][1] -= min(lowest, 0)
