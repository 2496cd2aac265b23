"""Repeating textures. All but the tiles are nearly white: vertex colours give the hue."""
import numpy as np
from PIL import Image, ImageDraw
from scipy import ndimage

from lib import palette, space


def _cloud(size, blur, seed):
    values = ndimage.gaussian_filter(np.random.RandomState(seed).normal(size=(size, size)), blur, mode="wrap")
    return values / values.std()


def _picture(light, tint=(1, 1, 1)):
    """Dark parts lean to warm brown, as dust in a hollow does."""
    linear = np.clip(light, 0, 1)[..., None] ** np.array([0.85, 1, 1.1]) * tint
    return Image.fromarray((palette.to_srgb(linear) * 255).astype("u1")).quantize(24, dither=Image.NONE)


def _ripples(size):
    y, x = np.mgrid[:size, :size] / size
    phase = (x * 7 + y * 9 + _cloud(size, 22, 1) * 0.38) % 1
    crests = np.where(phase < 0.72, phase / 0.72, (1 - phase) / 0.28)
    strength = space.smoothstep(-1.4, 0.8, _cloud(size, 36, 2))
    pebbles = space.smoothstep(2.7, 3.3, _cloud(size, 1.5, 3))
    return 0.9 + (crests - 0.6) * 0.24 * strength + _cloud(size, 14, 4) * 0.018 - pebbles * 0.28


def sand():
    return _picture(_ripples(512))


def spring_sand():
    grass = space.smoothstep(-0.5, 0.3, _cloud(512, 26, 5) + _cloud(512, 2.5, 6) * 0.45)
    return _picture(_ripples(512), palette.mix(np.ones(3), np.array([0.36, 0.76, 0.36]), grass))


def brick():
    size, rows, columns = 256, 10, 4
    y, x = np.mgrid[:size, :size] / size
    row = (y * rows).astype(int)
    along = (x * columns + row % 2 * 0.5 + np.random.RandomState(1).uniform(0, 0.2, rows)[row]) % columns
    edge = np.minimum(np.minimum(along % 1, 1 - along % 1) * 2.5, np.minimum(y * rows % 1, 1 - y * rows % 1))
    tone = np.random.RandomState(2).uniform(0.72, 1, (rows, columns))[row, along.astype(int)]
    bricks = (
        tone
        * (0.56 + 0.44 * space.smoothstep(0.02, 0.13, edge + _cloud(size, 2, 3) * 0.02))
        * (1.04 - y * rows % 1 * 0.1)
    )
    plaster = space.smoothstep(0.2, 0.7, _cloud(size, 20, 8) + _cloud(size, 3, 9) * 0.2) * 0.8
    return _picture(bricks * (1 - plaster) + 0.93 * plaster + _cloud(size, 2, 4) * 0.012)


def stone():
    cracks = (1 - space.smoothstep(0, 0.05, abs(_cloud(256, 18, 1) + _cloud(256, 3, 2) * 0.12))) * (
        _cloud(256, 20, 3) > 0.6
    )
    pits = space.smoothstep(2.2, 3, _cloud(256, 1.2, 5))
    return _picture(0.92 + np.round(_cloud(256, 9, 4) + _cloud(256, 2, 6) * 0.3) * 0.028 - cracks * 0.25 - pits * 0.14)


def star(points, outer, inner):
    """The outline of a star round the origin."""
    angles = np.arange(points * 2) * np.pi / points
    return np.column_stack([np.sin(angles), np.cos(angles)]) * np.tile([outer, inner], points)[:, None]


def tile():
    """One square of a glazed band: an eight-pointed star between gold borders."""
    size = 512
    picture = Image.new("RGB", (size, size), "#1F3F8F")
    draw = ImageDraw.Draw(picture)
    for x, outline, color in (
        (0.5, star(8, 0.37, 0.283), "#F4E9CF"),
        (0.5, star(8, 0.33, 0.252), "#2BB3B1"),
        (0.5, star(8, 0.17, 0.1), "#1F3F8F"),
        (0.5, star(8, 0.08, 0.08), "#E8B23A"),
        (0, star(2, 0.12, 0.09), "#E8B23A"),
        (1, star(2, 0.12, 0.09), "#E8B23A"),
    ):
        draw.polygon([tuple(point) for point in (outline + (x, 0.5)) * size], color)
    for inset, color in ((0.11, "#E8B23A"), (0.07, "#2BB3B1")):
        draw.rectangle((0, 0, size, size * inset), color)
        draw.rectangle((0, size * (1 - inset), size, size), color)
    return picture.resize((128, 128), Image.LANCZOS)
