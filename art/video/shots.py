"""What the trailer shows: each shot turns a time into a picture."""
import sys
from dataclasses import replace
from functools import cache
from pathlib import Path

import numpy as np
from PIL import Image, ImageChops, ImageEnhance, ImageFilter

from lib import ASSETS, bake, preview, space
from lib.palette import rgb
from lib.scene import Node

sys.path += [str(Path(__file__).resolve().parents[1] / folder) for folder in ("characters", "weapons", "world")]
import battlefield
import cast
import export
import guns

SIZE = (1280, 720)
FIELD_OF_VIEW = 42
SHOT_INTERVAL = 1 / 11
SUNSET = preview.Light(
    to_sun=(-.62, .42, -.66), sun=rgb("#FFC98A") * 1.5, sky=rgb("#A8B0F0") * .55, bounce=rgb("#E0A070") * .42,
    zenith=rgb("#2A56B8"), haze=rgb("#FFD2A0"), haze_distance=800,
)
# Type, clip, and where it starts: x, height, z. All come down the road towards -z.
ARMY = (
    ("Soldier4", "Move", (.4, 0, 24)), ("Soldier2", "Move", (-1.9, 0, 25.5)), ("Soldier3", "Move", (2.6, 0, 26.5)),
    ("Hyena3", "Move", (-3.3, 0, 29)), ("Archer2", "Move", (-4.4, 0, 28)), ("Archer4", "Move", (4.4, 0, 28.5)),
    ("Soldier1", "Move", (-1, 0, 29)), ("Soldier1", "Move", (1.7, 0, 30)), ("Giant3", "Move", (0, 0, 32)),
)


@cache
def scenery():
    shown = ("Court", "Ground", "Distance", "Details")
    return [part for part in battlefield.model().children if part.name in shown]


@cache
def actor(name, clip_name):
    figure = cast.character(name)
    figure = replace(figure, motions=[motion for motion in figure.motions if motion.name == clip_name])
    return export.rigged(name, figure, export.baked_mesh(figure)), next(export.clips(figure)), figure.motions[0].duration


@cache
def gun():
    return bake.tree_occlusion(guns.mini_gun(), reach=.16, strength=.75)


def posed(name, clip_name, time, position, euler=(0, 180, 0)):
    model, clip, length = actor(name, clip_name)
    mesh = model.flattened(clip.pose(time % length))
    return Node(name, replace(mesh, weights=mesh.weights * 0), position, euler, material=export.HIDE)


def army(time):
    for rank, (name, clip_name, (x, y, z)) in enumerate(ARMY):
        speed = actor(name, clip_name)[1].extras["speed"]
        yield posed(name, clip_name, time + rank * .37, (x, y, z - speed * time))


def between(start, end, share):
    return np.add(start, np.subtract(end, start) * share)


def film(figures, eye, target, pose=None):
    stage = Node("Stage", children=[*scenery(), *figures])
    picture = preview.render(stage, eye, target, SIZE, FIELD_OF_VIEW, SUNSET, pose).convert("RGB")
    return ImageEnhance.Contrast(ImageEnhance.Color(picture).enhance(1.12)).enhance(1.08)


def on_screen(point, eye, target):
    x, y, depth = space.look_rotation(np.subtract(target, eye)).inv().apply(np.subtract(point, eye))
    focal = SIZE[1] / 2 / np.tan(np.radians(FIELD_OF_VIEW) / 2)
    return SIZE[0] / 2 + x * focal / depth, SIZE[1] / 2 - y * focal / depth, focal / depth


def with_light(picture, sprite, tint, spot, size, angle=0):
    """Adds a tinted effect sprite, `size` metres wide, at a spot from `on_screen`."""
    x, y, scale = spot
    side = max(int(size * scale), 1)
    shape = Image.open(ASSETS / f"textures/effects/{sprite}.png").convert("RGBA")
    shape = shape.resize((side, side), Image.BICUBIC).rotate(angle, Image.BICUBIC)
    light = Image.new("RGB", SIZE)
    light.paste(ImageChops.multiply(shape.convert("RGB"), Image.new("RGB", shape.size, tint)),
                (int(x - side / 2), int(y - side / 2)), shape)
    return ImageChops.add(picture, light)


def march(time):
    return film(army(time), between((2.6, .7, 15.6), (1.2, .8, 12.8), time / 1.6), (0, 3, 30))


def dragon(time):
    position = between((5, 13, 33), (1, 10.5, 24), time / 1.1)
    beast = posed("Dragon4", "Fly", time + .2, position, (-13, 232, -16))
    return film([beast], (-5, 4.5, 9), position + (-1.5, -.3, -1))


def defence(time, firing=True):
    pose = {"Barrels": {"rotation": space.rotation((0, 0, time * 500))},
            "Yaw": {"rotation": space.rotation((0, 5 * np.sin(time * 3), 0))}}
    post = Node("Post", position=(0, .4, 0), children=[gun()])
    turn = np.radians(-62 + 36 * space.smoothstep(-.5, 2, time))
    eye, target = (-3.3 * np.sin(turn), 2.35, -3.3 * np.cos(turn) + .3), (0, 2.05, 1.1)
    picture = film([post, *army(time + 1.7)], eye, target, pose)
    if not firing:
        return picture

    muzzle = next(world for node, world in post.walk(pose) if node.name == "Muzzle")
    shot, age = divmod(time / SHOT_INTERVAL, 1)
    spot = on_screen(muzzle[:3, 3] + muzzle[:3, 2] * .25, eye, target)
    picture = with_light(picture, "glow", "#B0500C", spot, 2 - age)
    picture = with_light(picture, "flash", "#FFD890", spot, 1.3 - .8 * age, shot * 77)
    for step in np.linspace(0, 1.5, 24):
        tracer = on_screen(muzzle[:3, 3] + muzzle[:3, 2] * (1 + 6 * age + step), eye, target)
        picture = with_light(picture, "glow", "#C08030", tracer, .09)
    return picture


@cache
def backdrop():
    blurred = defence(1.7, firing=False).filter(ImageFilter.GaussianBlur(9))
    return Image.blend(blurred, Image.new("RGB", SIZE, "#0C1848"), .68)


def title(time):
    picture = with_light(backdrop(), "glow", "#A06820", (SIZE[0] / 2, SIZE[1] * .42, 1), 1100)
    logo = Image.open(ASSETS / "textures/ui/logo.png").convert("RGBA")
    scale = .76 + .02 * time + .5 * np.exp(-time * 14)
    logo = logo.resize((int(logo.width * scale), int(logo.height * scale)), Image.LANCZOS)
    picture.paste(logo, ((SIZE[0] - logo.width) // 2, (SIZE[1] - logo.height) // 2), logo)
    sparkle = np.sin(np.clip((time - .45) / .7, 0, 1) * np.pi)
    picture = with_light(picture, "twinkle", "#FFF4D0", (950, 335, 1), 170 * sparkle, time * 90)
    return Image.blend(picture, Image.new("RGB", SIZE, "#FFF0D0"), .8 * np.exp(-time * 12))
