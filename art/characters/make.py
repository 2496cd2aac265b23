"""Makes the enemies, their pieces and the first-person arms. Names given on the command line limit it to those."""
import sys

import export
from cast import ENEMIES, character
from lib import ASSETS, gltf


def make(name):
    figure = character(name)
    mesh = export.baked_mesh(figure)
    folder = ASSETS / "models" / ("enemies" if name in ENEMIES else "weapons")
    gltf.save(export.rigged(name, figure, mesh), folder / f"{name}.glb", export.clips(figure))
    if name in ENEMIES:
        gltf.save(export.pieces(f"{name}Parts", figure, mesh), folder / f"{name}Parts.glb")


if __name__ == "__main__":
    for wanted in sys.argv[1:] or [*ENEMIES, "Arms"]:
        make(wanted)
