"""Pictures for judging the characters.

    review.py sheet OUT.png [TYPE...]        a portrait of each type
    review.py clips OUT.png TYPE [CLIP...]   a strip of each clip
    review.py outlines OUT.png [TYPE...]     each type in black, side on and from the front, as it reads far away
"""
import sys
from dataclasses import replace

import numpy as np
from PIL import Image, ImageDraw

import export
from cast import ENEMIES, character
from lib import palette, preview, shapes
from lib.scene import Node

STRIP_FRAMES = 9
SUN = preview.Light(to_sun=(.5, .75, .5))


def staged(name, wanted=()):
    figure = character(name)
    figure = replace(figure, motions=[m for m in figure.motions if m.name in wanted] or figure.motions)
    return figure, export.rigged(name, figure, export.baked_mesh(figure))


def labelled(picture, text):
    ImageDraw.Draw(picture).text((4, 2), text, "black")
    return picture


def portrait(name):
    figure, root = staged(name)
    pose = next(export.clips(replace(figure, motions=figure.motions[:1]))).pose(0)
    return labelled(preview.portrait(root, 25, 10, (400, 440), pose=pose, samples=2),
                    f"{name} {figure.mesh.triangle_count}")


def outlines(name):
    figure, root = staged(name)
    pose = next(export.clips(replace(figure, motions=figure.motions[:1]))).pose(0)
    for yaw in (90, 0):
        picture = preview.portrait(root, yaw, 5, (240, 240), pose=pose, transparent=True)
        shape = Image.new("RGB", picture.size, "white")
        shape.paste("black", mask=picture.getchannel("A"))
        yield labelled(shape, name)


def own_view(root, pose):
    """The view from a model's `Camera` bone, if it has one."""
    for node, world in root.walk(pose):
        if node.name == "Camera":
            return dict(eye=world[:3, 3], target=world[:3, 3] + world[:3, 2], fov=75)
    return None


def strips(name, wanted):
    figure, body = staged(name, wanted)
    low, high = body.flattened().bounds()
    size = max(high[1] - low[1], (high - low).max() * .8)
    root = body
    if low[1] > -.3:
        root = Node("Stage", shapes.cylinder(size * 4, .01, 16).move(y=-.01).paint(palette.SAND), children=[body])
    for motion, clip in zip(figure.motions, export.clips(figure)):
        times = np.linspace(0, motion.duration, STRIP_FRAMES, endpoint=not motion.loop)
        # Frame the whole clip, so that a lunge or a throw stays in the picture.
        corners = np.array([body.flattened(clip.pose(time)).bounds() for time in times])
        low, high = corners[:, 0].min(axis=0), corners[:, 1].max(axis=0)
        reach = max(size, high[1] - low[1], (high - low).max() * .8)
        target = np.array([(low[0] + high[0]) / 2, high[1] * .42, (low[2] + high[2]) / 2])
        camera = dict(eye=target + np.array([3.1, .8, 2.3]) * reach, target=target, fov=21)
        for time in times:
            pose = clip.pose(time)
            picture = preview.render(root, size=(210, 190), light=SUN, pose=pose, **own_view(root, pose) or camera)
            yield labelled(picture, f"{clip.name} {time:.2f}")


if __name__ == "__main__":
    kind, out, *names = sys.argv[1:]
    if kind == "sheet":
        preview.contact_sheet(map(portrait, names or ENEMIES), 4).save(out)
    elif kind == "outlines":
        preview.contact_sheet((p for name in names or ENEMIES for p in outlines(name)), 8).save(out)
    else:
        preview.contact_sheet(strips(names[0], names[1:]), STRIP_FRAMES).save(out)
