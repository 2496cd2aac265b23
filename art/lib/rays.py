"""Batched ray casts, through a small native helper that is compiled on first use."""
import ctypes
import functools
import hashlib
import os
import subprocess
from pathlib import Path

import numpy as np

_HIT = np.dtype([("face", "i4"), ("distance", "f4"), ("u", "f4"), ("v", "f4")])


@functools.cache
def _library():
    source = Path(__file__).with_suffix(".cpp")
    binary = source.parent / "__pycache__" / f"rays-{hashlib.sha1(source.read_bytes()).hexdigest()[:12]}.so"
    if not binary.exists():
        binary.parent.mkdir(exist_ok=True)
        partial = binary.with_suffix(f".{os.getpid()}")
        subprocess.run(["c++", "-std=c++20", "-O3", "-shared", "-fPIC", source, "-o", partial], check=True)
        partial.replace(binary)
    return ctypes.CDLL(str(binary))


def cast(mesh, origins, directions, reach=1e6, front_only=False):
    """The nearest hit of each ray: `face` (-1 for a miss), `distance` and the barycentric `u` and `v`."""
    origins, directions = (np.ascontiguousarray(rows, "f4") for rows in np.broadcast_arrays(origins, directions))
    triangles = np.ascontiguousarray(mesh.positions, "f4")
    hits = np.empty(origins.shape[:-1], _HIT)
    _library().CastRays(
        triangles.ctypes,
        mesh.triangle_count,
        origins.ctypes,
        directions.ctypes,
        hits.size,
        ctypes.c_float(reach),
        ctypes.c_bool(front_only),
        hits.ctypes,
    )
    return hits
