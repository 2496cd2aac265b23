"""Draws the interface: the kit's atlas, the equipment pictures and the full-screen pictures."""
import numpy as np
from PIL import Image
from scipy import ndimage

import frames
import icons
import pictures
import svg
from lib import ASSETS

SCALE = 2
ATLAS_WIDTH = 2048
GAP = 8


def bled(picture):
    """Gives clear pixels the colour of the nearest drawn one, so that filtering leaves no dark fringe."""
    pixels = np.array(picture)
    nearest = ndimage.distance_transform_edt(pixels[..., 3] < 8, return_distances=False, return_indices=True)
    pixels[..., :3] = pixels[..., :3][tuple(nearest)]
    return Image.fromarray(pixels)


def save(picture, name):
    file = ASSETS / "textures" / name
    file.parent.mkdir(parents=True, exist_ok=True)
    picture.save(file, optimize=True)


def kit_sprites():
    for name, (body, width, height, border) in frames.SPRITES.items():
        yield name, svg.render(body, width, height, SCALE), border if isinstance(border, tuple) else (border,) * 4
    for name, body in (icons.GLYPHS | icons.PAINTED).items():
        yield f"icon_{name}", svg.render(svg.shadowed(body), 64, 64, SCALE * (2 if "chest" in name else 1)), (0,) * 4


def make_kit():
    """Packs the sprites on shelves, tallest first, each with its edge pixels repeated into the gap."""
    placed, lines = [], []
    x = y = shelf = 0
    for name, picture, border in sorted(kit_sprites(), key=lambda sprite: -sprite[1].height):
        if x + picture.width + GAP > ATLAS_WIDTH:
            x, y, shelf = 0, y + shelf, 0
        margin = GAP // 2
        placed.append((Image.fromarray(np.pad(np.array(bled(picture)), ((margin,) * 2, (margin,) * 2, (0, 0)), "edge")), (x, y)))
        slices = f", border = {[side * SCALE for side in border]}" if any(border) else ""
        lines.append(f"{name} = {{ rect = {[x + margin, y + margin, picture.width, picture.height]}{slices} }}\n")
        x, shelf = x + picture.width + GAP, max(shelf, picture.height + GAP)

    atlas = Image.new("RGBA", (ATLAS_WIDTH, y + shelf))
    for picture, corner in placed:
        atlas.paste(picture, corner)
    save(atlas, "ui/kit.png")
    (ASSETS / "textures/ui/kit.toml").write_text(
        f'# Made by art/interface.\nimage = "kit.png"\nscale = {SCALE}\n\n[sprites]\n' + "".join(sorted(lines)))


make_kit()
for name, body in icons.EQUIPMENT.items():
    save(bled(svg.render(svg.shadowed(body), 64, 64, 4)), f"Equipments/{name}.png")
for name, (body, width, height, scale) in pictures.PICTURES.items():
    save(bled(svg.render(body, width, height, scale)), f"ui/{name}.png")
