"""Makes the weapons, their ammunition and their pictures."""
import ammunition
import guns
import siege
from lib import ASSETS, bake, gltf, preview
from lib.palette import rgb
from lib.scene import Material, Node

WEAPONS = (siege.crossbow, siege.catapult, siege.cannon, guns.machine_gun, guns.heavy_gun, guns.mini_gun, guns.rail_gun)
# These share their place with the silver load; the game shows one at a time.
ALTERNATIVE_LOADS = {"Crossbow": ("GoldenArrow",), "Catapult": ("GoldenBall", "BigBall")}
PICTURE_PITCH = {"Crossbow": 38, "Cannon": 12}
PICTURES = ASSETS / "textures/weapons"
GLOSSY = Material(roughness=0.2)
STUDIO = preview.Light(
    to_sun=(0.7, 0.75, 0.25), sun=rgb("#FFF0D6") * 1.15, sky=rgb("#DCE4F6") * 0.85, bounce=rgb("#E6C8A0") * 0.7
)


def as_shown(weapon):
    """Hides the alternative loads, in place."""
    for name in ALTERNATIVE_LOADS.get(weapon.name, ()):
        weapon.find(name).mesh = None
    return weapon


def save_picture(model, name, size, yaw, pitch):
    PICTURES.mkdir(parents=True, exist_ok=True)
    preview.portrait(model, yaw, pitch, size, light=STUDIO, transparent=True, samples=3).save(
        PICTURES / f"{name}.png", optimize=True
    )


def as_icon(mesh):
    """Long things lie on the diagonal, and thin ones are fattened to read at a small size."""
    low, high = mesh.bounds()
    slenderness = (high - low)[2] / (high - low)[1]
    girth = max(slenderness / 4.5, 1)
    return Node("Icon", mesh.scale(girth, girth, 1).turn(-45 if slenderness > 1.25 else 0), material=GLOSSY)


def plain(mesh):
    """Small things need no texture."""
    return mesh.mapped(lambda positions: positions[:, :2] * 0)


def main():
    for make in WEAPONS:
        weapon = bake.tree_occlusion(make(), reach=0.16, strength=0.75)
        gltf.save(weapon, ASSETS / f"models/weapons/{weapon.name}.glb")
        save_picture(as_shown(weapon).find("Yaw"), weapon.name, (512, 320), 58, PICTURE_PITCH.get(weapon.name, 22))
    for weapon, kinds in ammunition.projectiles().items():
        for kind, mesh in zip(("Silver", "Golden", "Big"), kinds):
            gltf.save(Node(weapon + kind, plain(mesh)), ASSETS / f"models/weapons/{weapon}{kind}.glb")
            save_picture(as_icon(mesh), weapon + kind, (128, 128), 80, 10)
    for name, mesh in ammunition.props().items():
        gltf.save(Node(name, plain(mesh)), ASSETS / f"models/props/{name}.glb")


if __name__ == "__main__":
    main()
