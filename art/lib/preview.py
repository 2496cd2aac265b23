"""Ray-cast pictures of models, lit roughly as the game lights them: sun with shadows, sky ambient, haze and glow."""
from dataclasses import dataclass, field

import numpy as np
from PIL import Image

from . import palette, rays, space
from .mesh import Mesh, join
from .scene import Node


def _color(code, scale=1):
    return field(default_factory=lambda: palette.rgb(code) * scale)


@dataclass
class Light:
    to_sun: tuple = (0.55, 0.75, -0.35)
    sun: np.ndarray = _color("#FFF0D6", 0.95)
    sky: np.ndarray = _color("#B4C8F0", 0.6)
    bounce: np.ndarray = _color("#D9B380", 0.45)
    zenith: np.ndarray = _color("#2F6FD0")
    haze: np.ndarray = _color("#D5DEE6")
    haze_distance: float = 900


def _albedo(texture, uvs):
    texels = (np.asarray(texture.convert("RGB")) / 255) ** 2.2
    size = np.array(texture.size)
    cell = np.floor(uvs * size - 0.5).astype(int)
    blend = uvs * size - 0.5 - cell
    return sum(
        texels[(cell[:, 1] + j) % size[1], (cell[:, 0] + i) % size[0]]
        * np.where((i, j), blend, 1 - blend).prod(axis=1, keepdims=True)
        for i, j in np.ndindex(2, 2)
    )


def _shade(parts, mesh, hits, eye, directions, light):
    corner = hits["face"] * 3
    shares = [share[:, None] for share in (1 - hits["u"] - hits["v"], hits["u"], hits["v"])]

    def at_hits(values):
        return sum(values[corner + i] * share for i, share in enumerate(shares))

    normals, colors = space.unit(at_hits(mesh.normals)), at_hits(mesh.colors)
    albedo, gloss = colors[:, :3], np.zeros((len(hits), 1))
    owner = np.repeat(np.arange(len(parts)), [part.triangle_count for _, part in parts])[hits["face"]]
    uvs = at_hits(mesh.uvs) if any(node.material.texture for node, _ in parts) else None
    for index, (node, _) in enumerate(parts):
        mine = owner == index
        albedo[mine] *= node.material.color[:3]
        gloss[mine] = 1 - node.material.roughness
        if node.material.texture:
            albedo[mine] *= _albedo(node.material.texture, uvs[mine])

    distance, to_sun = hits["distance"][:, None], space.unit(light.to_sun)
    points = eye + directions * distance + normals * distance * 0.002
    sunlit = (rays.cast(mesh, points, to_sun)["face"] < 0) * np.maximum(normals @ to_sun, 0)
    shine = np.maximum((normals * space.unit(to_sun - directions)).sum(axis=1, keepdims=True), 0) ** 24 * gloss
    lit = albedo * palette.mix(light.bounce, light.sky, normals[:, 1] * 0.5 + 0.5)
    lit += light.sun * sunlit[:, None] * (albedo + shine * np.sqrt(np.abs(albedo)))
    lit = palette.mix(albedo * 1.2, lit, colors[:, 3])
    return palette.mix(lit, light.haze, 1 - np.exp(-distance[:, 0] / light.haze_distance))


def render(model, eye, target, size=(640, 360), fov=60, light=None, pose=None, transparent=False, samples=1):
    """A picture of a mesh or node tree; `fov` is vertical and `samples` is rays per pixel along each axis."""
    light = light or Light()
    root = Node("", model) if isinstance(model, Mesh) else model
    parts = [(node, mesh) for node, mesh in root.world_meshes(pose) if not node.material.blend]
    parts = [(node, mesh.two_sided() if node.material.double_sided else mesh) for node, mesh in parts]
    mesh = join(part for _, part in parts)
    width, height = size[0] * samples, size[1] * samples
    x, y = np.meshgrid(np.arange(width) + 0.5 - width / 2, height / 2 - 0.5 - np.arange(height))
    view = np.stack([x, y, np.full_like(x, height / 2 / np.tan(np.radians(fov) / 2))], axis=-1).reshape(-1, 3)
    directions = space.look_rotation(np.subtract(target, eye)).apply(space.unit(view))
    hits = rays.cast(mesh, eye, directions, front_only=True)
    covered = hits["face"] >= 0
    pixels = palette.mix(light.haze, light.zenith, np.clip(directions[:, 1] * 1.8, 0, 1) ** 0.6)
    pixels[covered] = _shade(parts, mesh, hits[covered], np.asarray(eye), directions[covered], light)
    pixels = np.column_stack([palette.to_srgb(pixels), covered | (not transparent)])
    return Image.fromarray((pixels * 255 + 0.5).astype("u1").reshape(height, width, 4)).resize(size, Image.BOX)


def portrait(model, yaw=35, pitch=15, size=(320, 320), fov=25, pose=None, margin=1.06, **options):
    """The whole model filling the frame, seen from `yaw` (0 is its front, 90 its right) and `pitch` above."""
    points = (model if isinstance(model, Mesh) else model.flattened(pose)).positions
    camera = space.rotation((pitch, yaw + 180, 0))
    seen = camera.inv().apply(points)
    slopes = np.tan(np.radians(fov) / 2) * np.array([size[0] / size[1], 1]) / margin
    # The frustum's opposite sides each touch the model; the eye is where they meet.
    high, low = (seen[:, :2] - seen[:, 2:] * slopes).max(axis=0), (seen[:, :2] + seen[:, 2:] * slopes).min(axis=0)
    eye = camera.apply([*(high + low) / 2, ((low - high) / (2 * slopes)).min()])
    options.setdefault("light", Light(to_sun=space.rotation((0, yaw, 0)).apply((0.5, 0.75, 0.55))))
    return render(model, eye, eye + camera.apply((0, 0, 1)), size, fov, pose=pose, **options)


def contact_sheet(pictures, columns=4):
    """Equal-sized pictures laid out in a grid."""
    pictures = list(pictures)
    width, height = pictures[0].size
    page = Image.new("RGB", (width * columns, height * -(-len(pictures) // columns)), "#1b2a52")
    for i, picture in enumerate(pictures):
        page.paste(picture, (i % columns * width, i // columns * height), picture.convert("RGBA"))
    return page
