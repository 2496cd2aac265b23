"""The modelling kit that the art scripts share.

Everything is written in the engine's own space: metres, degrees, x right, y up, z forward; positive pitch looks down
and Euler order is z, x, y. `gltf.save` converts to glTF's space, so the game sees the very numbers in the scripts.

    from lib import ASSETS, bake, gltf, palette, preview, shapes
    from lib.scene import Node

    pot = shapes.lathe([(0, 0), (.2, 0), (.3, .3), (.1, .6)], 10).gradient(palette.OCHRE, palette.SAND)
    root = Node("Pot", bake.occlusion(pot, reach=.4))
    gltf.save(root, ASSETS / "models/props/pot.glb")
    preview.portrait(root).save("pot.png")
"""
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"
