"""Vectors, rotations and noise."""
import numpy as np
from scipy.spatial.transform import Rotation


def unit(vectors):
    vectors = np.asarray(vectors, float)
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


def rotation(euler):
    """A scipy Rotation from (pitch, yaw, roll) in degrees; a Rotation passes through."""
    if isinstance(euler, Rotation):
        return euler
    return Rotation.from_euler("zxy", np.asarray(euler, float)[..., [2, 0, 1]], degrees=True)


def look_rotation(forward, up=(0, 1, 0)):
    """The rotation that turns +z to `forward`."""
    forward = unit(forward)
    if abs(forward @ unit(up)) > 0.9999:
        up = (0, 0, -np.sign(forward[1])) if abs(forward[1]) > 0.5 else (0, 1, 0)
    right = unit(np.cross(up, forward))
    return Rotation.from_matrix(np.column_stack([right, np.cross(forward, right), forward]))


def matrix(position=(0, 0, 0), euler=(0, 0, 0), scale=1):
    result = np.eye(4)
    result[:3, :3] = rotation(euler).as_matrix() * np.asarray(scale, float)
    result[:3, 3] = position
    return result


def spiral(count):
    """Points spread evenly over the unit sphere."""
    index = np.arange(count) + 0.5
    height, turn = 1 - 2 * index / count, index * np.pi * (3 - np.sqrt(5))
    return np.column_stack([np.sqrt(1 - height**2) * np.cos(turn), height, np.sqrt(1 - height**2) * np.sin(turn)])


def smoothstep(start, end, value):
    t = np.clip((np.asarray(value, float) - start) / (end - start), 0, 1)
    return t * t * (3 - 2 * t)


_LATTICE = np.random.RandomState(7).uniform(-1, 1, (32, 32, 32))


def noise(points, size=1, octaves=1):
    """Smooth repeatable noise in -1..1 at 3D points, with features about `size` across (a number or one per axis)."""
    total = 0
    for octave in range(octaves):
        scaled = np.asarray(points, float) / size * 2**octave + 11.37 * (octave + 1)
        cell = np.floor(scaled).astype(int)
        blend = smoothstep(0, 1, scaled - cell)
        for corner in np.ndindex(2, 2, 2):
            index = (cell + corner) % 32
            weight = np.where(corner, blend, 1 - blend).prod(axis=-1)
            total = total + _LATTICE[index[..., 0], index[..., 1], index[..., 2]] * weight / 2**octave
    return total / (2 - 2 ** (1 - octaves))
