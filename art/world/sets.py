"""The two small scenes outside battle: the showroom and the stage on which a new enemy is presented."""
import numpy as np

import architecture as build
import horizon
import props
from assembly import Assembly, baked, fire_points, gather, sectors
from battlefield import ground
from lib import shapes
from lib.mesh import join
from lib.palette import BRASS, CRIMSON, IRON, LAPIS, TURQUOISE, mix, rgb
from lib.scene import Node

STAND_HEIGHT = 0.3


def _scene(name, near, distance, points):
    floor = ground(12, 4)
    surroundings = near.merged() + floor.merged()
    root = Node(
        name,
        children=[
            sectors("Set", baked(near + floor, surroundings, 2.5), 1),
            Node("Distance", distance),
            fire_points(near),
        ],
    )
    for point, position in points.items():
        root.add(point, position=position)
    return root


def _stand():
    drum = shapes.lathe([(1.85, 0), (1.85, 0.07), (1.72, 0.1), (1.72, 0.26)], 40).paint(LAPIS)
    rim = shapes.lathe(
        [
            (1.72, 0.23),
            (1.78, 0.25),
            (1.76, STAND_HEIGHT + 0.01),
            (1.66, STAND_HEIGHT + 0.01),
            (1.65, STAND_HEIGHT - 0.02),
        ],
        40,
    )
    return Assembly(
        stone=drum + rim.paint(BRASS) + build.mosaic(1.68).move(y=STAND_HEIGHT - 0.012),
        tile=build.tile_ring([(3.1, 0.04), (2.5, 0.04)], 48, 28),
    )


def _slate(random):
    """The terrace is dark and cool, so that wood and brass stand out against it."""
    return mix(rgb("#33507E"), rgb("#2F6E84"), random.uniform()) * random.uniform(0.8, 1.1)


def _curtain(width):
    folds = [
        [(x, y, 0.2 + i % 2 * 0.16) for i, x in enumerate(np.linspace(-width / 2, width / 2, 15))]
        for y in (0.6, 1, 1.12, 2.4, 4.3)
    ]
    cloth = shapes.sheet(folds).gradient(mix(LAPIS, TURQUOISE, 0.3), LAPIS * 0.6)
    return Assembly(stone=cloth.paint_faces(BRASS, lambda c, _: abs(c[:, 1] - 1.06) < 0.06))


def _arcade_bay(width):
    arch = build.arched_wall(width, 4.9, 0.7, width - 1.1, 2.5, 4.15, 4)
    rim = build.arch_curve(width - 0.95, 2.5, 4.25, 4)
    trim = (
        build.block(1.3, 0.5, 1, 0.05).move(width / 2)
        + build.block(1.25, 0.22, 0.95, 0.04).move(width / 2, 2.35)
        + build.block(width, 0.6, 0.35).move(z=0.1)
    )
    return Assembly(
        brick=build.clay(arch + join(build.merlon(0.8, 0.4).move(x * width, 4.9) for x in (-1 / 3, 0, 1 / 3)), 4),
        stone=build.limestone(trim),
        tile=build.tile_band([(-width / 2, 4.62), (width / 2, 4.62)], 0.45, -0.38) + build.tile_band(rim, 0.26, -0.37),
    )


def showroom():
    """A round arcaded terrace that looks finished from every side, since the camera circles the stand."""
    random = np.random.RandomState(2)
    radius, bays = 11, 14
    bay = _arcade_bay(2 * radius * np.tan(np.pi / bays)).place(z=radius)
    edges = (1.8, 2.52), (3.08, 4.2), (4.2, 5.5), (5.5, 7), (7, 8.8), (8.8, 11)
    parts = [
        _stand(),
        Assembly(
            stone=join(
                build.paved_ring(inner, outer, int(12 + outer * 2.2), 0.05, random, color=_slate)
                for inner, outer in edges
            )
            + shapes.lathe([(11, 0.004), (0, 0.004)], 14).paint(BRASS * 0.5)
        ),
    ]
    for i in range(bays):
        pier = Assembly(stone=build.banner(0.75, 2, (TURQUOISE, LAPIS)[i % 2]).move(0, 4.3, radius - 0.3))
        pier += (
            props.brazier().place(z=radius - 1)
            if i % 2
            else Assembly(stone=props.jar(1.1, TURQUOISE).move(z=radius - 0.7))
        )
        tree = props.palm(random.uniform(3.5, 4.5), random) if i % 4 == 0 else props.cypress(random.uniform(6, 9), i)
        view = _curtain(4.2).place(z=radius) if i % 2 else tree.place(random.choice((-2, 2)), random.uniform(19, 26))
        parts += [(bay + view).place(yaw=i * 360 / bays), pier.place(yaw=(i + 0.5) * 360 / bays)]
    distance = join(
        [horizon.dunes(random).scale(1, 0.5, 1), horizon.mountains(), horizon.palace().scale(0.6).move(z=170)]
    )
    return _scene("Showroom", gather(parts), distance, {"Stand": (0, STAND_HEIGHT + 0.04, 0)})


def stage():
    """The enemy's own gate, with a road that leads out of it towards -z and the camera."""
    random = np.random.RandomState(6)
    gate_z = 16
    parts = [
        build.gate([(-9.5, 14), (9.5, 14)], CRIMSON * 0.7).place(z=gate_z),
        Assembly(stone=build.paved_road(0, 46, 4.2, random)).place(z=-14),
    ]
    for side in (-1, 1):
        ends = [(side * 9.5, gate_z), (side * 35, gate_z - 4)]
        parts += [
            build.wall(*ends[::side], (5.5, 5.5, 5.5, 5.5, 5.5, 5.5, 3, 1.5)[::side], random),
            build.tower(11).place(side * 15, gate_z - 1),
            props.standard(CRIMSON).place(side * 7.6, 9, side * 15),
            props.standard(IRON * 2).place(side * 10.5, 4, side * 25),
            build.column(3.5 + side, True, side).place(side * 8.6, -1),
            props.rocks(1.6, random).place(side * 12, 8),
            props.battle_litter(random).place(side * 6, 4.5, side * 30),
            props.rubble(1.5, 6, random).place(side * 7.5, 12),
            props.drift(5, 2.5, 1).place(side * 20, gate_z - 3),
            props.cypress(9, side).place(side * 21, 10),
        ]
        parts += [props.brazier().place(side * 5.2, z, scale=1.15) for z in (1, 12)]
    distance = horizon.dunes(random) + horizon.mountains().turn(yaw=16)
    distance = distance.select(distance.centres()[:, 2] > -40)
    return _scene(
        "Stage",
        gather(parts),
        distance,
        {"WalkStart": (0, 0.045, 9), "WalkEnd": (0, 0.045, -1), "Camera": (1.6, 1.3, -6)},
    )
