"""Looks through every clip of the bodies for skin that tears and pieces that float away, which are easy to miss in a
strip of small pictures.

    check.py [TYPE...]      (run it with PYTHONPATH=art; by default the first type of each body)

A triangle tears when one of its edges grows by more than half and by more than 5 cm; a piece (a part of the mesh whose corners are not
shared with the rest) floats when it moves further than a few centimetres from everything it came near at rest.
Prints the worst frame of each clip and exits non-zero on a fault.
"""
import sys

import numpy as np
from scipy.sparse import coo_matrix
from scipy.sparse.csgraph import connected_components
from scipy.spatial import cKDTree

import export
from cast import ENEMIES, character

FRAMES = 24
TEAR = 1.5
FLOAT = 0.04
# Edges shorter than this are bevels, and growth less than this is a joint's ordinary give: nobody sees either.
SHORTEST = 0.01
GROWTH = 0.05


def pieces(positions):
    """A label per corner: corners at one place and the corners of one triangle belong together."""
    ids = np.unique(np.round(positions, 5), axis=0, return_inverse=True)[1].ravel()
    triangles = ids.reshape(-1, 3)
    pairs = np.concatenate([triangles[:, [0, 1]], triangles[:, [1, 2]]])
    count = ids.max() + 1
    graph = coo_matrix((np.ones(len(pairs)), (pairs[:, 0], pairs[:, 1])), shape=(count, count))
    return connected_components(graph, directed=False)[1][ids]


def edges(positions):
    triangles = positions.reshape(-1, 3, 3)
    return np.linalg.norm(triangles - np.roll(triangles, 1, axis=1), axis=2)


def neighbours(positions, labels):
    """For each piece, its corners, the corners of every other piece, and how close they come at rest."""
    found = {}
    for piece in np.unique(labels):
        mine, others = np.flatnonzero(labels == piece), np.flatnonzero(labels != piece)
        if len(others):
            found[piece] = (mine, others, cKDTree(positions[others]).query(positions[mine])[0].min())
    return found


def check(name):
    figure = character(name)
    root = export.rigged(name, figure, export.baked_mesh(figure))
    mesh = root.flattened()
    rest = mesh.positions
    # The bone that carries most of each corner, to say where a fault is.
    owner = mesh.bones[np.arange(len(rest)), mesh.weights.argmax(axis=1)]
    labels, rest_edges = pieces(rest), edges(rest)
    touching = neighbours(rest, labels)
    faults = 0
    for motion, clip in zip(figure.motions, export.clips(figure)):
        worst_tear, worst_gap = (1, 0, ""), (0, 0, "")
        for time in np.linspace(0, motion.duration, FRAMES):
            posed = root.flattened(clip.pose(time)).positions
            posed_edges = edges(posed)
            stretch = posed_edges / np.maximum(rest_edges, 1e-9)
            stretch[(rest_edges < SHORTEST) | (posed_edges - rest_edges < GROWTH)] = 1
            corner = np.unravel_index(stretch.argmax(), stretch.shape)
            worst_tear = max(worst_tear, (stretch.max(), time, "/".join(owner[corner[0] * 3 + i] for i in range(3))))
            for mine, others, gap in touching.values():
                distances, nearest = cKDTree(posed[others]).query(posed[mine])
                close = distances.argmin()
                worst_gap = max(worst_gap, (distances[close] - gap, time,
                                            f"{owner[mine[close]]}-{owner[others[nearest[close]]]}"))
        bad = worst_tear[0] > TEAR or worst_gap[0] > FLOAT
        faults += bad
        print(f"  {name:9} {clip.name:15} stretch {worst_tear[0]:5.2f} at {worst_tear[1]:4.2f} {worst_tear[2]:40} "
              f"gap {worst_gap[0]:6.3f} at {worst_gap[1]:4.2f} {worst_gap[2]}{'  FAULT' if bad else ''}", flush=True)
    return faults


if __name__ == "__main__":
    wanted = sys.argv[1:] or [next(t for t, (b, _) in ENEMIES.items() if b == body)
                              for body in dict.fromkeys(b for b, _ in ENEMIES.values())] + ["Arms"]
    sys.exit(1 if sum(check(name) for name in wanted) else 0)
