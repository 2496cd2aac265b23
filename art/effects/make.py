"""Paints the textures of particles, traces and marks. Most are white, to be tinted by whatever shows them."""
import numpy as np
from PIL import Image
from scipy import ndimage

from lib import ASSETS

SIZE = 128
Y, X = (np.mgrid[0:SIZE, 0:SIZE] + .5) / SIZE * 2 - 1
RADIUS, ANGLE = np.hypot(X, Y), np.arctan2(Y, X)


def step(low, high, value):
    t = np.clip((value - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def noise(seed, blur):
    """About -1..1, and tiling."""
    chance = np.random.default_rng(seed)
    layers = [ndimage.gaussian_filter(chance.normal(size=X.shape), blur / 2 ** i, mode="wrap") for i in range(3)]
    return sum(layer / layer.std() / 2 ** i for i, layer in enumerate(layers)) / 2.5


def blobs(seed, count, spread, size):
    """A cluster of balls, as a height field."""
    chance = np.random.default_rng(seed)
    height = np.zeros_like(X)
    for _ in range(count):
        far, angle = chance.random() ** .6, chance.uniform(0, 2 * np.pi)
        radius = size(far) * chance.uniform(.8, 1.1)
        distance = np.hypot(X - spread * far * np.cos(angle), Y - spread * far * np.sin(angle))
        height = np.maximum(height, np.sqrt(np.clip(radius ** 2 - distance ** 2, 0, None)))
    return height


def save(name, alpha, color=1.0):
    color = np.asarray(color, float)
    rgb = np.broadcast_to(color[..., None] if color.ndim != 3 else color, (SIZE, SIZE, 3))
    file = ASSETS / f"textures/effects/{name}.png"
    file.parent.mkdir(parents=True, exist_ok=True)
    Image.fromarray((np.dstack([rgb, alpha]).clip(0, 1) * 255).round().astype(np.uint8)).save(file, optimize=True)


def heat_colors(heat):
    return np.dstack([step(-.2, .35, heat), step(.05, .85, heat), step(.55, 1.15, heat)])


def puff(seed):
    height = ndimage.gaussian_filter(blobs(seed, 14, .48, lambda far: .5 - .16 * far), 2.2)
    lit_from_above = np.gradient(height, axis=0) * 14
    return step(.02, .3, height), (.84 + lit_from_above).clip(.6, 1), height


INSIDE = step(1, .85, RADIUS)

spikes = .42 + .56 * np.abs(np.cos(ANGLE * 3.5 + .5 * np.sin(ANGLE * 3))) ** 5 * (.8 + .2 * np.sin(ANGLE * 2 + 1))
flash = (1 - RADIUS / spikes).clip(0, 1)
save("flash", (step(0, .45, flash) + .3 * step(1, 0, RADIUS)) * INSIDE, heat_colors(.4 + flash))

alpha, shade, _ = puff(3)
save("smoke", alpha, shade)

alpha, _, height = puff(8)
save("fire", alpha, heat_colors(height * 1.9 + .16 * noise(1, 7)))

save("dust", step(1, .05, RADIUS + .2 * noise(2, 9)) * (.75 + .2 * noise(3, 5)) * INSIDE)
save("glow", step(1, 0, RADIUS) ** 2)
save("spark", step(1, 0, np.hypot(X, Y * 1.3)) ** 1.4)
save("twinkle", step(1, .25, np.sqrt(np.abs(X)) + np.sqrt(np.abs(Y))) + .4 * step(.6, 0, RADIUS))
save("ring", step(.55, .9, RADIUS) ** 2 * step(.99, .91, RADIUS))
save("trace", step(1, 0, np.abs(Y)) ** 1.6)
save("blob_shadow", step(1, .25, RADIUS), 0.0)
save("chip", step(.02, -.02, RADIUS - .72 - .16 * np.sin(ANGLE * 3 + 1) - .08 * np.sin(ANGLE * 5)), .85 - .15 * np.sign(Y + .4 * X))
save("scorch", step(.95, .2, RADIUS + .1 * noise(4, 5) + .06 * np.sin(ANGLE * 13)) * INSIDE * .85, .06)

splat = blobs(5, 46, .88, lambda far: .42 * (1.05 - far) ** 1.2 + .015)
save("blood", step(.01, .05, ndimage.gaussian_filter(splat, 1)), np.dstack([.56 - .4 * splat, .05 + 0 * X, .07 + 0 * X]))
save("ripple", np.ones_like(X), np.dstack([.5 + .4 * noise(6, 9), .5 + .4 * noise(7, 9), .5 + .4 * noise(8, 9)]))
