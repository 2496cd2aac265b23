"""Turns a character into node trees and clips, in metres."""
from dataclasses import replace

import numpy as np
from scipy.sparse import coo_matrix
from scipy.sparse.csgraph import connected_components
from scipy.spatial.transform import Rotation, Slerp

from kit import GULLET
from lib import bake
from lib.mesh import Mesh, join
from lib.scene import Clip, Material, Node

HIDE = Material("Character", roughness=.6)
OCCLUSION_REACH = .1  # Of the body's height.
ANGLE_TOLERANCE, SHIFT_TOLERANCE = np.radians(1), .004
RAGDOLL_MASS = 40  # Kilograms for a man, so that the strongest throw sends him a few metres.
SWING_LIMITS = {"Spine": 20, "Chest": 20, "Head": 35, "UpperArm": 80, "LowerArm": 60, "UpperLeg": 50, "LowerLeg": 55}


def rounded(values):
    return np.round(values, 3).tolist()


def zone_volume(zone):
    return np.pi * zone.radius ** 2 * (np.linalg.norm(zone.end - zone.start) + zone.radius * 4 / 3)


def zone_extras(character, bone):
    skeleton, scale = character.skeleton, character.scale
    zone = skeleton.zones[bone]
    span = zone.end - zone.start
    share = zone_volume(zone) / sum(map(zone_volume, skeleton.zones.values()))
    extras = {"hitBone": zone.hit_bone, "zoneCenter": rounded(((zone.start +
                                                                zone.end) / 2 - skeleton.rest[bone]) * scale),
              "zoneRadius": rounded(zone.radius * scale), "zoneAxis": int(np.argmax(np.abs(span) + (0, 1e-6, 0))),
              "zoneHeight": rounded((np.linalg.norm(span) + 2 * zone.radius) * scale),
              "mass": rounded(max(share, .04) * RAGDOLL_MASS * scale),
              "swing": SWING_LIMITS.get(bone.removeprefix("Left").removeprefix("Right"), 30)}
    return {**extras, "zoneSize": rounded(np.multiply(zone.box, scale))} if zone.box is not None else extras


def baked_mesh(character):
    mesh = character.mesh.scale(character.scale)
    return bake.occlusion(mesh, np.ptp(mesh.positions[:, 1]) * OCCLUSION_REACH, strength=.6, samples=32)


def rigged(name, character, mesh):
    skeleton, scale = character.skeleton, character.scale
    nodes = {None: Node(name)}
    for bone, parent in skeleton.parent.items():
        nodes[bone] = nodes[parent].add(bone, position=(skeleton.rest[bone] - skeleton.rest.get(parent, 0)) * scale,
                                        extras=zone_extras(character, bone) if bone in skeleton.zones else None)
    for mount, (bone, position) in skeleton.mounts.items():
        nodes[bone].add(mount, position=(position - skeleton.rest[bone]) * scale)
    nodes[None].add("Body", mesh, material=HIDE)
    return nodes[None]


def thinned(times, values, error):
    """The coarsest evenly spaced keys that `error(kept indices)` accepts."""
    last = len(times) - 1
    for step in (last, 6, 4, 3, 2, 1):
        kept = np.unique([*range(0, last, step), last])
        if step == 1 or error(kept):
            return times[kept], values[kept]


def rotation_track(times, matrices):
    turns = Rotation.from_matrix(matrices)
    return thinned(times, turns,
                   lambda kept: (Slerp(times[kept],
                                       turns[kept])(times) * turns.inv()).magnitude().max() < ANGLE_TOLERANCE)


def vector_track(times, values):
    return thinned(times, values, lambda kept: all(
        np.abs(np.interp(times, times[kept], column[kept]) - column).max() < SHIFT_TOLERANCE for column in values.T))


def clip_extras(motion, scale):
    events = [{"time": rounded(time), "name": name, **({"int": rest[0]} if rest else {})}
              for time, name, *rest in sorted(motion.events)]
    return {"loop": motion.loop, "speed": rounded(motion.speed * scale), "events": events}


def clips(character):
    """Every clip keys the same channels, so that none leaves a bone where another put it."""
    skeleton, scale = character.skeleton, character.scale
    takes = [[character.solve(skeleton, motion.channels(time)) for time in motion.times()]
             for motion in character.motions]
    every = [pose for poses in takes for pose in poses]
    shifted = [bone for bone in skeleton.rest if any(pose.shift[bone].any() for pose in every)]
    scaled = [bone for bone in skeleton.rest if any(pose.scale[bone] != 1 for pose in every)]
    for motion, poses in zip(character.motions, takes):
        times = motion.times()
        tracks = {(bone, "rotation"): rotation_track(times, [pose.rotation[bone] for pose in poses])
                  for bone in skeleton.rest}
        for bone in shifted:
            tracks[bone, "position"] = vector_track(times, np.array([pose.translation(bone) * scale for pose in poses]))
        for bone in scaled:
            tracks[bone, "scale"] = vector_track(times, np.array([[pose.scale[bone]] * 3 for pose in poses], float))
        yield Clip(motion.name, tracks, clip_extras(motion, scale))


def wounds(mesh, inside):
    """Caps for the holes left by cutting the triangles flagged `inside` out of a mesh."""
    points, ids = np.unique(np.round(mesh.positions, 4) + 0., axis=0, return_inverse=True)

    def edges(faces):
        return {(face[i], face[(i + 1) % 3]) for face in faces.tolist() for i in range(3)}

    own, others = edges(ids.reshape(-1, 3)[inside]), edges(ids.reshape(-1, 3)[~inside])
    cut = np.array(sorted((a, b) for a, b in own if (b, a) in others and (b, a) not in own), int).reshape(-1, 2)
    loops = connected_components(coo_matrix((np.ones(len(cut)), cut.T), (len(points),) * 2),
                                 directed=False)[1][cut[:, 0]]
    for loop in np.unique(loops):
        rim = cut[loops == loop]
        centre = points[rim].mean(axis=(0, 1))
        cap = Mesh.from_faces([*points, centre], [(b, a, len(points)) for a, b in rim])
        if cap.triangle_count:  # A rim along one straight edge bounds no hole, and its cap has no area.
            yield cap.smooth(90).paint(GULLET * 1.6)


def pieces(name, character, mesh):
    """One rigid piece for each hit zone, with the pivot and axes of its bone."""
    skeleton = character.skeleton

    def owner(bone):
        return bone if bone in skeleton.zones else owner(skeleton.parent[bone])

    strongest = mesh.bones[np.arange(len(mesh.bones)), mesh.weights.argmax(axis=1)]
    owners = np.array([sorted(map(owner, corners))[1] for corners in strongest.reshape(-1, 3)])
    rigid = replace(mesh, bones=np.full_like(mesh.bones, ""), weights=np.zeros_like(mesh.weights))
    root = Node(name)
    for bone in filter(owners.__contains__, skeleton.zones):
        pivot = skeleton.rest[bone] * character.scale
        piece = join([rigid.select(owners == bone), *wounds(rigid, owners == bone)]).move(*-pivot)
        root.add(bone, piece, pivot, material=HIDE, extras=zone_extras(character, bone))
    return root
