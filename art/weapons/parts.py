"""Finishes, fittings and the node rig that all the weapons share."""
import numpy as np
from PIL import Image
from scipy import ndimage

from lib import shapes, space
from lib.mesh import join
from lib.palette import (
    BRASS,
    CREAM,
    DARK_WOOD,
    GOLD,
    LAPIS,
    LEATHER,
    ROPE,
    STEEL,
    STONE,
    TURQUOISE,
    WOOD,
    mix,
    rgb,
    to_srgb,
)
from lib.scene import Material, Node

GUNMETAL, COPPER, ENERGY = rgb("#4A5062"), rgb("#C8683A"), rgb("#5CF5EE")
# Where the right hand rests, seen from the eye and from the origin of the first-person arms.
GRIP_FROM_EYE, GRIP_FROM_ARMS = np.array([0.18, -0.4, 0.68]), np.array([0.18, -0.4, 0.55])
_EDGE_SHINE = 1.7


def _grain():
    """Wood grain in the upper half and worn metal in the lower; both repeat along u."""

    def cloud(blur, seed):
        values = ndimage.gaussian_filter(np.random.RandomState(seed).normal(size=(128, 256)), blur, mode="wrap")
        return values / values.std()

    lines = np.sin(np.arange(128)[:, None] * 0.8 + cloud((9, 26), 1) * 3)
    timber = 0.86 + cloud((1, 30), 2) * 0.06 - space.smoothstep(0.55, 1, lines) * 0.2
    steel = 0.9 + cloud(7, 3) * 0.03 + space.smoothstep(2, 3, cloud((0.6, 5), 4)) * 0.1
    return Image.fromarray((to_srgb(np.vstack([timber, steel])) * 255).astype("u1") // 2 * 2)


FINISH = Material("Weapon", texture=_grain(), roughness=0.45)


def _grained(mesh, top):
    """Lays one half of the texture along the part's longest direction."""
    centred = mesh.positions - mesh.positions.mean(axis=0)
    along, across, through = (centred @ np.linalg.eigh(centred.T @ centred)[1][:, ::-1]).T
    across = across + through * 0.8
    return mesh.mapped(
        lambda _: np.column_stack([along * 1.3, top + 0.25 + across * min(1.6, 0.21 / abs(across).max())])
    )


def wood(mesh, color=WOOD):
    return _grained(mesh, 0).tint(color).mottle(0.15, 0.4)


def matte(mesh, color):
    return _grained(mesh, 0.5).tint(color)


def metal(mesh, color=GUNMETAL):
    """Paints in a reflection: bright sky above, a dark horizon, warm ground below."""
    reflection = np.interp(mesh.normals[:, 1], (-1, -0.3, 0.25, 0.7, 1), (0.85, 0.5, 0.78, 1.2, 1.3))
    return matte(mesh, color).tint(reflection[:, None])


def brass(mesh):
    return metal(mesh, BRASS)


def lit(mesh, color, amount=1):
    return matte(mesh, color).glow(amount)


def _worn_edges(mesh):
    return mesh.paint_faces(_EDGE_SHINE, lambda _, normals: abs(normals).max(axis=1) < 0.9)


def slab(x, y, z, bevel=0.012, taper=1):
    """A bevelled box whose edges catch the light."""
    return _worn_edges(shapes.box(x, y, z, min(bevel, min(x, y, z) * 0.3), taper))


def strut(start, end, width, height):
    length = np.linalg.norm(np.subtract(end, start))
    return slab(width, height, length).move(z=length / 2).aim(start, end)


def plate(outline, depth, bevel=0.008):
    """A bevelled sheet in the x-y plane."""
    return shapes.extrude(outline, depth, bevel).paint_faces(_EDGE_SHINE, lambda _, normals: abs(normals[:, 2]) < 0.9)


def turned(profile, sides=14, **options):
    """Spins (radius, z) points round the z axis."""
    return shapes.lathe(profile, sides, **options).turn(90)


def collar(radius, z, width, sides=14, lip=0.012):
    return turned(
        [
            (radius - lip * 1.5, z - width / 2),
            (radius, z - width / 2 + lip * 0.6),
            (radius, z + width / 2 - lip * 0.6),
            (radius - lip * 1.5, z + width / 2),
        ],
        sides,
        smooth=32,
    )


def axle(radius, length, sides=10):
    """A bevelled rod along x, centred on the origin."""
    return shapes.cylinder(radius, length, sides, bevel=min(radius, length) * 0.2).move(y=-length / 2).turn(roll=90)


def coil(radius, length, turns, sides=8):
    """Rope or wire wound round the y axis, centred on the origin."""
    ridges = np.arange(turns * 2 + 1)
    profile = zip(radius * (0.86 + 0.14 * (ridges % 2)), (ridges / turns / 2 - 0.5) * length)
    winding = shapes.lathe([(0, -length / 2), *profile, (0, length / 2)], sides, smooth=85)
    return winding.tint(np.interp(np.hypot(*winding.positions[:, ::2].T) / radius, (0.86, 1), (0.5, 1))[:, None])


def rope(mesh):
    return matte(mesh, ROPE)


def rivets(points, facing=(0, 1, 0), radius=0.011, color=GOLD):
    head = turned([(radius, 0), (radius * 0.65, radius * 0.55), (0, radius * 0.75)], 5, smooth=80)
    return metal(join(head.aim(point, np.add(point, facing)) for point in points), color)


def star(outer, inner, points=8):
    """A faceted boss facing +y."""
    return shapes.lathe([(outer, 0), (0, outer * 0.28)], points * 2, smooth=0, flutes=1 - inner / outer).turn(
        yaw=90 / points
    )


def medallion(radius):
    """The defenders' gold sun on turquoise, facing +y."""
    rim = shapes.lathe([(radius, 0), (radius * 0.95, radius * 0.16), (radius * 0.8, radius * 0.06)], 14)
    return join(
        [
            brass(rim),
            matte(shapes.lathe([(radius * 0.82, radius * 0.08), (0, radius * 0.08)], 14), TURQUOISE),
            metal(star(radius * 0.72, radius * 0.38).move(y=radius * 0.09), GOLD),
        ]
    )


def shield_wing(outline, color=LAPIS):
    """An enamelled, brass-edged and riveted armour plate in the x-y plane."""
    outline = np.asarray(outline, float)
    centre = outline.mean(axis=0)
    inner = outline + space.unit(centre - outline) * 0.028
    studs = [(*point, -0.016) for point in outline + space.unit(centre - outline) * 0.055]
    face = matte(shapes.extrude(inner, 0.034), color)
    face = face.tint(0.7 + 0.8 * space.smoothstep(inner[:, 1].min(), inner[:, 1].max(), face.positions[:, 1:2]))
    ornament = rivets(studs, (0, 0, -1)) + medallion(0.062).turn(-90).move(*centre, -0.017)
    return join([brass(plate(outline, 0.026)), face, ornament, ornament.scale(1, 1, -1)])


def ring_sight(foot, height, radius=0.04):
    """A ring on a post from `foot` (y, z); its centre is at `height`."""
    y, z = foot
    ring = shapes.torus(radius, 0.0045, 14, 4).turn(90) + shapes.box(0.003, radius * 0.55, 0.003).move(
        y=radius * 0.72
    ).ring(4, axis=2)
    post = shapes.box(0.02, height - radius - y, 0.014, taper=0.45).move(y=(height - radius + y) / 2)
    return brass((ring.move(y=height) + post).move(z=z))


def handle():
    """An upright, leather-bound grip centred on the origin."""
    cap = shapes.lathe([(0.02, 0.056), (0.03, 0.064), (0.024, 0.08), (0, 0.088)], 8, smooth=70)
    return matte(coil(0.024, 0.12, 5), LEATHER * 1.3) + brass(cap + cap.scale(1, -1, 1))


def cartridge(length, tip=COPPER):
    """A round pointing along +z, centred on the origin."""
    case = turned(np.array([(0, -0.5), (0.1, -0.5), (0.095, 0.12), (0.065, 0.2)]) * length, 6, smooth=65)
    return metal(case, GOLD) + metal(
        turned(np.array([(0.065, 0.2), (0.052, 0.36), (0, 0.5)]) * length, 6, smooth=65), tip
    )


def belt(path, count, length=0.15, tip=COPPER):
    """Linked rounds hanging along a curve."""
    points = shapes.spline(path, count)
    webbing = shapes.tube(points, np.tile((0.007, length * 0.17), (count, 1)), 4, up=(0, 0, 1))
    return join(cartridge(length, tip).move(*point) for point in points) + matte(webbing, DARK_WOOD)


def plinth():
    stone = shapes.lathe(
        [(0.62, -0.06), (0.62, 0.05), (0.56, 0.1), (0.46, 0.1), (0.44, 0.17), (0, 0.17)], 16, smooth=25
    )
    return (
        matte(stone, STONE * 0.75)
        + metal(shapes.lathe([(0.38, 0.17), (0.36, 0.21), (0, 0.21)], 16))
        + matte(shapes.lathe([(0.625, -0.01), (0.625, 0.035)], 16, smooth=25), TURQUOISE)
    )


def timber_post(height):
    """A braced wooden pillar on the stone plinth."""
    top = height - 0.42
    brace = wood(strut((0, 0.2, 0.36), (0, top - 0.22, 0.07), 0.075, 0.075), DARK_WOOD * 1.4) + metal(
        slab(0.11, 0.08, 0.15).move(0, 0.23, 0.35)
    )
    return join(
        [
            plinth(),
            wood(slab(0.2, top - 0.2, 0.2, 0.02).move(y=top / 2 + 0.1)),
            brace.ring(4),
            rope(coil(0.155, 0.16, 4).move(y=top - 0.2)),
            metal(slab(0.25, 0.06, 0.25).move(y=top - 0.03)),
        ]
    )


def iron_post(height, color=LAPIS):
    """A fluted pillar with three scrolled feet on the stone plinth."""
    top = height - 0.42
    shaft = shapes.lathe([(0.16, 0.3), (0.115, top - 0.1)], 16, smooth=0, flutes=0.16)
    ends = shapes.lathe([(0.24, 0.21), (0.2, 0.27), (0.15, 0.3), (0.16, 0.34), (0.12, 0.36)], 12)
    ends += shapes.lathe(
        [(0.09, top - 0.16), (0.13, top - 0.13), (0.11, top - 0.08), (0.18, top - 0.02), (0.18, top), (0, top)], 12
    )
    foot = shapes.tube(
        shapes.spline([(0, 0.72, 0.08), (0, 0.56, 0.22), (0, 0.3, 0.33), (0, 0.13, 0.5)], 6),
        np.linspace(0.04, 0.07, 6),
        6,
    )
    return join([plinth(), matte(shaft, color), brass(ends), metal(foot).ring(3)])


def yoke(half_width, finish=metal):
    """The fork that carries a gun, with the origin at its trunnions."""
    cheek = plate(
        [
            (-0.14, -0.38),
            (0.14, -0.38),
            (0.07, -0.1),
            (0.075, 0.02),
            (0.035, 0.07),
            (-0.035, 0.07),
            (-0.075, 0.02),
            (-0.07, -0.1),
        ],
        0.045,
    )
    side = finish(cheek.turn(yaw=90).move(half_width)) + medallion(0.055).turn(roll=-90).move(half_width + 0.022)
    teeth = shapes.lathe([(0.22, -0.42), (0.22, -0.39), (0, -0.39)], 24, smooth=0, flutes=0.13)
    return join(
        [
            side.mirrored(),
            finish(slab(half_width * 2 + 0.05, 0.05, 0.28).move(y=-0.365)),
            brass(teeth),
            metal(axle(0.03, half_width * 2, 6)),
        ]
    )


class Rig:
    """The nodes that every weapon has. `gun` is the space of the trunnions, in which the weapon is modelled."""

    def __init__(self, name, height, eye, sight_height, base=None, mount=None):
        self.root = Node(name)
        if base:
            self.root.add("Base", base)
        self.yaw = self.root.add("Pivot").add("Yaw", position=(0, height, 0))
        self.yaw.add("Mount", mount)
        self.pitch = self.yaw.add("Pitch")
        self.gun = self.pitch.add("Recoil")
        self.grip = eye + GRIP_FROM_EYE
        self.pitch.add("Eye", position=eye)
        self.pitch.add("AimEye", position=(0, sight_height, eye[2] + 0.75))
        self.gun.add("Arms", position=self.grip - GRIP_FROM_ARMS)
        self.pitch.add("BarrelMuzzle", position=(-0.75, -0.1, 0.7))

    def handles(self, anchor, sides=(-1, 1)):
        """The spade grips, bracketed to the point `anchor` of the gun's right side."""
        x, y, z = self.grip
        brackets = [
            brass(
                shapes.tube(
                    shapes.spline(
                        [(x, y + dy, z), (x * 0.93, y + dy * 0.9, z + 0.06), np.add(anchor, (0, dy * 0.4, 0))], 5
                    ),
                    0.012,
                    5,
                )
            )
            for dy in (-0.064, 0.064)
        ]
        return join(join([handle().move(x, y, z), *brackets]).scale(side, 1, 1) for side in sides)

    def finish(self, body, muzzle, **points):
        """Adds the main mesh, the empties in `points` and the standard ones that it does not replace."""
        self.gun.add("Body", join(body))
        standard = {
            "Muzzle": muzzle,
            "BigMuzzle": muzzle,
            "Smoke": np.multiply(muzzle, (1, 1, 0.6)) + (0, 0.08, 0),
            "GripLeft": self.grip * (-1, 1, 1),
            "GripRight": self.grip,
        }
        for name, position in {**standard, **points}.items():
            self.gun.add(name, position=position)
        for node, _ in self.root.walk():
            node.material = FINISH
        return self.root


def swing(start, end):
    """Extras for a piece that turns between two local Euler rotations."""
    return {
        "startRotation": [round(float(angle), 2) for angle in start],
        "endRotation": [round(float(angle), 2) for angle in end],
    }


def tassel(color=TURQUOISE):
    """Hangs from the origin."""
    return matte(
        shapes.lathe([(0, -0.15), (0.026, -0.15), (0.016, -0.07), (0.004, -0.05), (0.004, 0)], 6),
        mix(color, CREAM, 0.05),
    ) + brass(shapes.sphere(0.018, 6, 3).move(y=-0.062))


def steel(mesh):
    return metal(mesh, STEEL * 1.5)
