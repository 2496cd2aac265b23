"""Makes the battlefield, the showroom and the enemy preview's stage."""
import battlefield
import sets
import textures
from lib import ASSETS, gltf


def main():
    for make in (battlefield.model, sets.showroom, sets.stage):
        scene = make()
        gltf.save(scene, ASSETS / f"models/world/{scene.name}.glb")
    folder = ASSETS / "textures/world"
    folder.mkdir(parents=True, exist_ok=True)
    textures.spring_sand().save(folder / "SpringSand.png", optimize=True)


if __name__ == "__main__":
    main()
