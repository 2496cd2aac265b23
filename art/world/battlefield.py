"""The forecourt, its four roads and everything out to the horizon."""
import numpy as np

import architecture as build
import horizon
import props
from assembly import BLOB, Assembly, baked, fire_points, gather, sectors
from lib import shapes, space
from lib.mesh import join
from lib.palette import GOLD, OCHRE, SAND, TURQUOISE, mix, rgb
from lib.scene import Node

DAIS_RADIUS, DAIS_FOOT, DAIS_HEIGHT, POST_HEIGHT = 5.6, 6.9, 0.36, 0.4
GATE_DISTANCE, ROAD_HALF_WIDTH, ROAD_LENGTH = 36, 5.5, 90
SAFFRON, AZURE, PLUM = rgb("#F09A2A"), rgb("#2F6AD8"), rgb("#8E4AB0")

# For the roads along +z, +x, -z and -x: banner colour, what is left of the gate, and the landmark with its bearing.
DIRECTIONS = (
    (TURQUOISE, [(-9.5, 14), (3, 14), (5, 13.7), (7, 12.2), (9.5, 9.5)], horizon.palace, 29),
    (SAFFRON, [(-9.5, 14), (-4.5, 14), (-2.5, 12.4), (-1, 9), (3, 8), (5, 10.5), (9.5, 12.6)], horizon.ziggurat, -29),
    (AZURE, [(-9.5, 7.5), (-6, 9.6), (-3, 12), (0, 14), (9.5, 14)], horizon.hall_of_columns, 29),
    (PLUM, [(-9.5, 7), (-7, 8.4), (-5.5, 6), (2, 8), (3.2, 12), (5, 14), (9.5, 14)], horizon.beacon_rock, -29),
)


def ground(fine_to, step):
    """A flat sheet of sand, finely divided near the origin to take baked shade."""
    outer = [distance for distance in (18, 26, 34, 46, 54, 64, 76, 92, 130, 200, 340, 620) if distance > fine_to + step]
    half = [*np.arange(0, fine_to + 0.1, step), *outer]
    lines = np.array([-value for value in half[:0:-1]] + half)
    sheet = shapes.sheet([[(x, 0, z) for x in lines] for z in lines])
    off_road = abs(sheet.positions[:, ::2]).min(axis=1) + space.noise(sheet.positions, 5) * 1.5
    trodden = (1 - space.smoothstep(3.5, 7.5, off_road)) * 0.5 + space.smoothstep(
        0, 0.7, space.noise(sheet.positions, 9, 2)
    ) * 0.35
    return Assembly(sand=sheet.paint(mix(SAND * 1.04, OCHRE, trodden)))


def dais(random):
    steps = [(DAIS_FOOT, 0), (DAIS_FOOT, 0.13), (6.2, 0.13), (6.2, 0.31), (4.9, 0.31), (0, 0.31)]
    stone = [shapes.lathe(steps, 32, smooth=0).paint(OCHRE * 0.6), build.mosaic(2.5).move(y=DAIS_HEIGHT)]
    stone += [
        build.paved_ring(*ring, random)
        for ring in (
            (2.45, 3.4, 16, DAIS_HEIGHT),
            (3.4, 4.3, 22, DAIS_HEIGHT),
            (5.1, 6.25, 28, DAIS_HEIGHT),
            (6.2, 6.95, 30, 0.18),
        )
    ]
    stone += [
        build.paved_ring(*ring, 0.045, random, keep)
        for *ring, keep in ((6.9, 8.2, 32, 1), (8.2, 9.6, 36, 0.92), (9.6, 11, 40, 0.8))
    ]
    return Assembly(
        stone=join(stone), tile=build.tile_ring([(5.14, DAIS_HEIGHT - 0.01), (4.2, DAIS_HEIGHT - 0.01)], 64, 32)
    )


def approach(color, skyline, side, random):
    """One road along +z with its gate. The landmark shows on `side` (1 right, -1 left), so that side is kept low."""
    parts = [
        Assembly(stone=build.paved_road(11, 62, 4.6, random)),
        build.gate(skyline, color * 0.8).place(z=GATE_DISTANCE),
        build.column(9).place(-side * 12.5, 16.5),
        build.column(9).place(-side * 12.5, 22),
        Assembly(stone=build.limestone(build.block(1.1, 0.85, 7.6, 0.08).move(-side * 12.5, 9, 19.2))),
        build.column(3.4, True, 1).place(side * 12.5, 16.5),
        build.column(2.1, True, 2).place(side * 12.5, 22),
        build.column(5.2, True, 3).place(-side * 12.5, 27.5),
        build.fallen_column().place(side * 9.6, 19.5, side * 55),
        props.rocks(1.1, random).place(-side * 8.6, 14.4),
        props.rubble(1.6, 7, random).place(side * 8.6, 31.5),
        props.standard(color).place(-side * 8.2, 21.5, -side * 12),
        props.standard(color, 5.6).place(side * 10.4, 28, side * 12),
    ]
    for hand in (-1, 1):
        parts += [
            props.brazier().place(hand * 6.7, 31.5, scale=1.35),
            props.drift(4, 2.2, 1).place(hand * 12, 34.6),
            props.rocks(random.uniform(1.6, 2.6), random).place(hand * random.uniform(12, 14), random.uniform(62, 84)),
        ]
        obelisk = build.limestone(build.block(1.5, 0.7, 1.5) + build.block(0.95, 4.2, 0.95, taper=0.65).move(y=0.7))
        obelisk += build.block(0.64, 0.7, 0.64, taper=0.05).move(y=4.9).paint(GOLD)
        parts += [Assembly(stone=obelisk, solid=build.block(1.2, 5, 1.2)).place(hand * 8.4, z) for z in (58, 80)]
        heights = (4.6,) * 5 if hand != side else (4.4, 2.2, 0.7, 1.6, 3.2)
        ends = [(hand * 9.5, GATE_DISTANCE), (hand * 22, GATE_DISTANCE)]
        parts.append(build.wall(*ends[::hand], heights[::hand], random))
        parts.append((build.tower(9, domed=True) if hand != side else build.tower(4.8)).place(hand * 23, GATE_DISTANCE))
    return gather(parts)


def corner(index, color, random):
    """What lies between two roads, laid out along +z and then turned onto the diagonal."""
    heights = ((4.6, 4.6, 4.6, 2.4, 1, 3.4), (3.6, 1.2, 2.6, 4.6, 4.6, 4.6))[index % 2]
    hand = (-1, 1)[index % 2]
    parts = [
        build.wall((-7.6, 41.7), (7.6, 41.7), heights, random),
        props.brazier().place(0, 8.4),
        build.house(color, domed=index % 2 == 0).place(hand * 1.5, 35.5, hand * 8),
        props.drift(5, 2.5, 0.9).place(-hand * 5, 39),
        props.rocks(1.5, random).place(hand * 1.5, 25),
        props.drift(2.6, 1.8, 0.45).place(0, 16.5),
    ]
    # Even corners lie between two landmarks: their trees huddle on the diagonal to leave both in view.
    cypresses = (((3.4, 31, 9.5), (4.8, 32, 6.5)), ((8.4, 32, 10.5), (10.4, 33, 7.5), (-8.6, 32, 9)))[index % 2]
    parts += [props.cypress(height, index + x).place(x, z) for x, z, height in cypresses]
    parts += [
        props.palm(height, random).place(x, z, random.uniform(0, 360))
        for x, z, height in ((-0.6, 27.5, 8), (-2.2, 29, 5.4))
    ]
    return gather(parts).place(yaw=45)


def open_spots(count, near, far, random):
    """(x, z) points in the sand between the roads."""
    spots = []
    while len(spots) < count:
        spot = space.rotation((0, random.uniform(0, 360), 0)).apply(
            (0, 0, near + (far - near) * random.uniform() ** 1.5)
        )[::2]
        if abs(spot).min() > ROAD_HALF_WIDTH:
            spots.append(spot)
    return spots


def details(random):
    parts = [
        props.tuft(random.uniform(0.5, 0.95), props.DRY_GRASS * 0.5, props.DRY_GRASS, random).move(x, 0, z)
        for x, z in open_spots(70, 11, 32, random)
    ]
    parts += [
        props.shrub(random.uniform(0.4, 0.75), rgb("#7F9048"), random).move(x, 0, z)
        for x, z in open_spots(14, 14, 33, random)
    ]
    parts += [
        props.boulder(random.uniform(0.14, 0.32), random).move(x, 0, z) for x, z in open_spots(24, 11, 24, random)
    ]
    camp = gather([props.supplies().place(12, 14.4, 30), props.battle_litter(random).place(-6.6, 11.8, -20)])
    return Assembly(stone=join(parts) + camp.merged().ring(4))


def spring(random):
    parts = [props.flowers(random).move(x, 0, z) for x, z in open_spots(90, 10.5, 26, random)]
    return Assembly(plain=join(parts) + props.blossom_tree(random).move(17.5, 0, 27).ring(4))


def walkable():
    """The ground that walkers use: the forecourt, the roads, and the dais as a gentle cone."""
    lines = (-ROAD_LENGTH, -GATE_DISTANCE - 2, -11, 11, GATE_DISTANCE + 2, ROAD_LENGTH)
    sheet = shapes.sheet([[(x, 0, z) for x in lines] for z in lines])
    centres = abs(sheet.centres()[:, ::2])
    sheet = sheet.select((centres.min(axis=1) < 11) | (centres.max(axis=1) < GATE_DISTANCE + 2))
    return sheet + shapes.lathe(
        [(DAIS_FOOT + 0.5, 0), (DAIS_RADIUS + 0.5, DAIS_HEIGHT), (0, DAIS_HEIGHT)], 16, smooth=0
    )


def model():
    random = np.random.RandomState(4)
    court, landmarks = [dais(random)], []
    for index, (color, skyline, landmark, bearing) in enumerate(DIRECTIONS):
        court.append(
            (approach(color, skyline, int(np.sign(bearing)), random) + corner(index, color, random)).place(
                yaw=index * 90
            )
        )
        landmarks.append(landmark().turn(yaw=-np.sign(bearing) * 14).move(z=150).turn(yaw=index * 90 + bearing))
    court, floor, dunes = gather(court), ground(42, 3), horizon.dunes(random)
    sand = floor.layers["sand"]
    floor = Assembly(sand=sand.select(np.linalg.norm(sand.triangles, axis=2).max(axis=1) > DAIS_FOOT - 0.2))
    near = court.merged() + sand
    landmarks = join(landmarks)
    distance = baked(Assembly(plain=landmarks), landmarks + floor.merged(), 9)["plain"] + dunes + horizon.mountains()
    collision = Node(
        "Collision",
        children=[
            Node("Walkable", walkable()),
            Node("Obstacles", court.layers["solid"].smooth(180)),
            Node("Outskirts", (dunes + shapes.lathe([(300, -0.05), (0, -0.05)], 8)).paint(1).smooth(180)),
        ],
    )
    return Node(
        "Battlefield",
        children=[
            sectors("Court", baked(court, near, 3), 8),
            sectors("Ground", baked(floor, near, 5), 4),
            sectors("Distance", {"plain": distance}, 8),
            sectors("Details", baked(details(random), near, 1), 4),
            sectors("Spring", spring(random).layers, 4),
            Node("BlobShadows", court.layers["blob"], material=BLOB),
            collision,
            fire_points(court),
            Node("Post", position=(0, POST_HEIGHT, 0)),
            Node("IntroStart", position=(0, 0, -20)),
        ],
    )
