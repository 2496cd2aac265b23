"""Pictures for judging the world, the weapons and the props, made from the scripts rather than the files.

    review.py world OUT.png      the battlefield from the post down each road and from above, the showroom, the stage
    review.py weapons OUT.png    each weapon from three sides, as the showroom turns it, and its three loads
    review.py props OUT.png      barrels, shells and the enemies' shots
"""
import sys
from pathlib import Path

import numpy as np
from PIL import ImageDraw

ART = Path(__file__).resolve().parent
sys.path += [str(ART / folder) for folder in ("weapons", "world")]
import ammunition  # noqa: E402
import battlefield  # noqa: E402
import make as weapons  # noqa: E402
import sets  # noqa: E402
from lib import bake, preview  # noqa: E402
from lib.scene import Node  # noqa: E402

DAY = preview.Light(to_sun=(.45, .8, .35))
# What the engine draws; collision shapes, blob shadows and the spring extras are not.
SEEN = ("Court", "Ground", "Distance", "Details", "Set")


def labelled(picture, text):
    ImageDraw.Draw(picture).text((4, 2), text, "black")
    return picture


def shown(scene):
    return Node(scene.name, children=[part for part in scene.children if part.name in SEEN])


def triangles(node):
    return sum(mesh.triangle_count for _, mesh in node.world_meshes())


def world():
    field = shown(battlefield.model())
    eye = np.array([0, 1.85, 0])
    for name, direction in (("+z", (0, 0, 1)), ("+x", (1, 0, 0)), ("-z", (0, 0, -1)), ("-x", (-1, 0, 0))):
        target = eye + np.array(direction) * 40 + (0, -1.4, 0)
        yield labelled(preview.render(field, eye, target, (640, 360), 60, DAY), f"post towards {name}")
    yield labelled(preview.render(field, (60, 55, -60), (0, 0, 0), (640, 360), 60, DAY), "above, from +x -z")
    room = shown(sets.showroom())
    yield labelled(preview.render(room, (0, 2.6, -4.2), (0, 1.4, 0), (640, 360), 45, DAY), "showroom")
    stage = shown(sets.stage())
    yield labelled(preview.render(stage, (1.6, 1.3, -6), (0, 1.1, 6), (640, 360), 50, DAY), "stage")
    yield labelled(preview.render(stage, (1.6, 2.5, -13), (0, 3, 8), (640, 360), 50, DAY), "stage, giants' view")


def weapon_views():
    for make in weapons.WEAPONS:
        weapon = weapons.as_shown(bake.tree_occlusion(make(), reach=0.16, strength=0.75))
        count = triangles(weapon)
        for yaw in (20, 100, 200):
            picture = preview.portrait(weapon, yaw, 15, (360, 300), light=weapons.STUDIO, samples=2)
            yield labelled(picture, f"{weapon.name} {count} tris, yaw {yaw}")
    for name, kinds in ammunition.projectiles().items():
        for kind, mesh in zip(("Silver", "Golden", "Big"), kinds):
            yield labelled(preview.portrait(weapons.as_icon(mesh), 80, 10, (360, 300), light=weapons.STUDIO),
                           f"{name}{kind} {mesh.triangle_count} tris")


def props():
    for name, mesh in ammunition.props().items():
        yield labelled(preview.portrait(Node(name, mesh), 30, 20, (300, 300), light=weapons.STUDIO),
                       f"{name} {mesh.triangle_count} tris")


if __name__ == "__main__":
    kind, out = sys.argv[1:3]
    pictures = {"world": world, "weapons": weapon_views, "props": props}[kind]()
    preview.contact_sheet(pictures, {"world": 2, "weapons": 3, "props": 4}[kind]).save(out)
