"""Writes node trees as binary glTF, mirroring x to get from the engine's space to glTF's."""
import io
import json
import struct
from pathlib import Path

import numpy as np

from . import space

_MIRROR = np.diag([-1.0, 1, 1, 1])
_MIRROR_QUATERNION = np.array([1, -1, -1, 1])
_COMPONENT_TYPES = {"uint8": 5121, "uint16": 5123, "uint32": 5125, "float32": 5126}
_ELEMENT_TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
_VERTEX_BUFFER, _INDEX_BUFFER = 34962, 34963


# Floats are snapped to this binary grid (about a micrometre) before they are stored, so that the last bits of
# arithmetic, which shift whenever a shared helper reorders a sum, do not change a file whose model did not.
_GRID = 2.0**20
_DIGITS = 6


def _snapped(values):
    return np.round(np.asarray(values, float) * _GRID) / _GRID + 0.0


class _Writer:
    def __init__(self, root):
        self.document = {"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}]}
        self.binary = bytearray()
        self.nodes, self.worlds = zip(*root.walk())
        self.index = {node.name: i for i, node in enumerate(self.nodes)}
        self.materials = {}
        self.images = {}
        self.accessors = {}

    def append(self, kind, entry):
        self.document.setdefault(kind, []).append(entry)
        return len(self.document[kind]) - 1

    def view(self, data, target=None):
        entry = {"buffer": 0, "byteOffset": len(self.binary), "byteLength": len(data)}
        self.binary += data + bytes(-len(data) % 4)
        return self.append("bufferViews", {**entry, "target": target} if target else entry)

    def accessor(self, values, dtype="float32", target=None, bounded=False, **flags):
        if dtype == "float32":
            values = _snapped(values)
        values = np.ascontiguousarray(values, dtype).reshape(len(values), -1)
        key = values.tobytes(), values.shape, dtype, target, bounded
        if key not in self.accessors:
            if bounded:
                flags.update(min=values.min(axis=0).tolist(), max=values.max(axis=0).tolist())
            self.accessors[key] = self.append(
                "accessors",
                {
                    "bufferView": self.view(key[0], target),
                    "componentType": _COMPONENT_TYPES[dtype],
                    "count": len(values),
                    "type": _ELEMENT_TYPES[values.shape[1]],
                    **flags,
                },
            )
        return self.accessors[key]

    def texture(self, picture):
        if id(picture) not in self.images:
            png = io.BytesIO()
            picture.save(png, "PNG", optimize=True)
            image = self.append("images", {"bufferView": self.view(png.getvalue()), "mimeType": "image/png"})
            self.images[id(picture)] = self.append("textures", {"source": image})
        return self.images[id(picture)]

    def material(self, material):
        if material not in self.materials:
            surface = {
                "baseColorFactor": list(material.color),
                "metallicFactor": 0,
                "roughnessFactor": material.roughness,
            }
            if material.texture:
                surface["baseColorTexture"] = {"index": self.texture(material.texture)}
            self.materials[material] = self.append(
                "materials",
                {
                    "name": material.name,
                    "pbrMetallicRoughness": surface,
                    "doubleSided": material.double_sided,
                    "alphaMode": "BLEND" if material.blend else "OPAQUE",
                },
            )
        return self.materials[material]

    def mesh(self, node, joints):
        mesh = node.mesh.transformed(_MIRROR)
        columns = {
            "POSITION": (np.round(mesh.positions, 5), "float32"),
            "NORMAL": (np.round(mesh.normals, 3), "float32"),
            "COLOR_0": (np.round(np.clip(mesh.colors, 0, 1) * 4095) * (65535 / 4095), "uint16"),
        }
        if node.material.texture or mesh.uvs.any():
            columns["TEXCOORD_0"] = np.round(mesh.uvs, 5), "float32"
        if joints:
            slots = np.vectorize(lambda bone: joints.index(bone) if bone else 0)(mesh.bones)
            columns["JOINTS_0"] = slots * (mesh.weights > 0), "uint8"
            columns["WEIGHTS_0"] = mesh.weights, "float32"
        rows = np.hstack([values for values, _ in columns.values()]) + 0.0
        _, first, indices = np.unique(rows, axis=0, return_index=True, return_inverse=True)
        # Vertices go in order of first use, which is kind to the GPU's caches.
        order = np.argsort(first)
        columns["NORMAL"] = space.unit(columns["NORMAL"][0]), "float32"
        attributes = {
            name: self.accessor(
                values[first[order]],
                dtype,
                _VERTEX_BUFFER,
                bounded=name == "POSITION",
                **({"normalized": True} if name == "COLOR_0" else {}),
            )
            for name, (values, dtype) in columns.items()
        }
        indices = self.accessor(
            np.argsort(order)[indices.ravel()], "uint16" if len(first) < 65535 else "uint32", _INDEX_BUFFER
        )
        return self.append(
            "meshes",
            {
                "name": node.name,
                "primitives": [
                    {"attributes": attributes, "indices": indices, "material": self.material(node.material)}
                ],
            },
        )

    def skin(self, joints, mesh_world):
        indices = [self.index[name] for name in joints]
        binds = [(_MIRROR @ np.linalg.inv(self.worlds[i]) @ mesh_world @ _MIRROR).T for i in indices]
        return self.append("skins", {"joints": indices, "inverseBindMatrices": self.accessor(binds)})

    def node(self, node, world):
        entry = {"name": node.name}
        if node.position.any():
            entry["translation"] = (np.round(node.position * (-1, 1, 1), _DIGITS) + 0.0).tolist()
        if node.rotation.magnitude() > 1e-9:
            entry["rotation"] = (np.round(node.rotation.as_quat() * _MIRROR_QUATERNION, _DIGITS + 1) + 0.0).tolist()
        if node.children:
            entry["children"] = [self.nodes.index(child) for child in node.children]
        if node.extras:
            entry["extras"] = node.extras
        if node.mesh is not None:
            joints = sorted(set(node.mesh.bones.ravel()) - {""}, key=self.index.__getitem__)
            entry["mesh"] = self.mesh(node, joints)
            if joints:
                entry["skin"] = self.skin(joints, world)
        self.append("nodes", entry)

    def clip(self, clip):
        samplers, channels = [], []
        for (name, channel), (times, values) in clip.tracks.items():
            if channel == "rotation":
                values = space.rotation(values).as_quat() * _MIRROR_QUATERNION
                # Neighbouring keys stay in one hemisphere, so that blending takes the short way.
                values[1:] *= np.cumprod(np.where((values[1:] * values[:-1]).sum(axis=1) < 0, -1, 1))[:, None]
            elif channel == "position":
                channel, values = "translation", np.multiply(values, (-1, 1, 1))
            channels.append({"sampler": len(samplers), "target": {"node": self.index[name], "path": channel}})
            samplers.append({"input": self.accessor(times, bounded=True), "output": self.accessor(values)})
        entry = {"name": clip.name, "samplers": samplers, "channels": channels}
        self.append("animations", {**entry, "extras": clip.extras} if clip.extras else entry)

    def file(self):
        self.append("buffers", {"byteLength": len(self.binary)})
        text = json.dumps(self.document, separators=(",", ":"), default=lambda value: value.tolist()).encode()
        text += b" " * (-len(text) % 4)
        body = (
            struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(self.binary), b"BIN") + self.binary
        )
        return struct.pack("<4sII", b"glTF", 2, 12 + len(body)) + body


def save(root, path, clips=()):
    """Writes a tree and its clips. Extras are stored as given, so vectors in them stay in the engine's space."""
    writer = _Writer(root)
    for node, world in zip(writer.nodes, writer.worlds):
        writer.node(node, world)
    for clip in clips:
        writer.clip(clip)
    path = Path(path)
    path.parent.mkdir(parents=True, exist_ok=True)
    size = path.write_bytes(writer.file())
    triangles = sum(node.mesh.triangle_count for node in writer.nodes if node.mesh is not None)
    print(f"  {path.name}: {triangles} triangles, {size // 1024} KB")
