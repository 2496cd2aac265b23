"""The game's colours, as linear RGB arrays that can be scaled and mixed."""
import numpy as np


def rgb(code):
    """Linear colour of an sRGB code such as "#D9B380"."""
    value = np.array([int(code.lstrip("#")[i : i + 2], 16) for i in (0, 2, 4)]) / 255
    return np.where(value <= 0.04045, value / 12.92, ((value + 0.055) / 1.055) ** 2.4)


def to_srgb(linear):
    linear = np.clip(linear, 0, 1)
    return np.where(linear <= 0.0031308, linear * 12.92, 1.055 * linear ** (1 / 2.4) - 0.055)


def mix(a, b, amount):
    """Blends two colours; `amount` is a number or one number per vertex."""
    amount = np.clip(np.asarray(amount, float), 0, 1)[..., None]
    return a * (1 - amount) + b * amount


SAND, OCHRE, SHADE, STONE = map(rgb, ("#D9B380", "#B9824A", "#7A5A48", "#CDBFA6"))
TURQUOISE, LAPIS, GOLD, CREAM = map(rgb, ("#2BB3B1", "#1F3F8F", "#E8B23A", "#F4E9CF"))
IRON, CRIMSON = map(rgb, ("#2E2B33", "#B02A30"))
STEEL, SILVER, BRASS, BRONZE = map(rgb, ("#6B7280", "#D5DBE3", "#CE9B3F", "#A86B35"))
WOOD, DARK_WOOD, LEATHER, ROPE = map(rgb, ("#96592E", "#55301C", "#6E3F26", "#D2B47C"))
EMBER, FLAME = map(rgb, ("#FF6A1A", "#FFD25A"))
