"""Measures the models in assets/ against the budgets: triangles and bones per body, triangles per weapon, and the
size of all the assets together.

    python3 art/budgets.py

Exits non-zero when something is over.
"""
import json
import struct
import sys
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[1] / "assets"
MEGABYTE = 1 << 20
TOTAL = 40 * MEGABYTE
BONES = 24
# "About" 1,500 for a walker: a tenth over still counts; a big body may have 4,000, a weapon 8,000.
WALKER, BIG, WEAPON = 1650, 4000, 8000
BIG_BODIES = ("Giant", "Dragon")
TRIANGLES = 4  # glTF's mode for a list of triangles


def document(path):
    data = path.read_bytes()
    length, kind = struct.unpack_from("<I4s", data, 12)
    if kind != b"JSON":
        raise ValueError(f"{path}: the first chunk is not JSON")
    return json.loads(data[20:20 + length])


def triangles(gltf):
    total = 0
    for mesh in gltf.get("meshes", []):
        for primitive in mesh["primitives"]:
            if primitive.get("mode", TRIANGLES) != TRIANGLES:
                raise ValueError("only triangle lists are counted")
            accessor = primitive.get("indices", primitive["attributes"]["POSITION"])
            total += gltf["accessors"][accessor]["count"] // 3
    return total


def meshes_drawn(gltf):
    return sum(len(mesh["primitives"]) for mesh in gltf.get("meshes", []))


def main():
    faults = []
    print("bodies: type, triangles, bones, draw calls")
    for path in sorted((ASSETS / "models/enemies").glob("*.glb")):
        if path.stem.endswith("Parts"):
            continue
        gltf = document(path)
        count, bones, draws = triangles(gltf), max(len(s["joints"]) for s in gltf["skins"]), meshes_drawn(gltf)
        limit = BIG if path.stem.startswith(BIG_BODIES) else WALKER
        over = count > limit or bones > BONES or draws != 1
        faults += [path.stem] * over
        print(f"  {path.stem:10} {count:5} {bones:3} {draws:2}{'  OVER' if over else ''}")
    print("weapons: triangles")
    for path in sorted((ASSETS / "models/weapons").glob("*.glb")):
        count = triangles(document(path))
        over = count > WEAPON
        faults += [path.stem] * over
        print(f"  {path.stem:16} {count:5}{'  OVER' if over else ''}")
    sizes = {}
    for path in ASSETS.rglob("*"):
        if path.is_file():
            folder = path.relative_to(ASSETS).parts[0]
            sizes[folder] = sizes.get(folder, 0) + path.stat().st_size
    total = sum(sizes.values())
    print("assets: " + ", ".join(f"{folder} {size / MEGABYTE:.1f} MB" for folder, size in sorted(sizes.items())))
    print(f"  all {total / MEGABYTE:.1f} MB of {TOTAL // MEGABYTE}")
    if total > TOTAL:
        faults.append("assets")
    print(f"over: {', '.join(faults) or 'nothing'}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
