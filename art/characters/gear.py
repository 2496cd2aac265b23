"""Weapons and armour. A weapon is modelled round the fist that holds it and points along z."""
from dataclasses import dataclass

import numpy as np

from kit import IVORY, SOOT, ball, chunk, glowing, horn, limb, plate, shaded, spike, turned
from lib import shapes
from lib.mesh import join
from lib.palette import BRONZE, CRIMSON, DARK_WOOD, EMBER, FLAME, GOLD, IRON, LEATHER, SILVER, STEEL, WOOD, rgb


@dataclass(frozen=True)
class Tier:
    rank: int
    armour: np.ndarray
    trim: np.ndarray
    cloth: np.ndarray
    under: np.ndarray
    glow: np.ndarray


TIERS = (Tier(0, LEATHER * .8, IRON * 1.6, CRIMSON, IRON * 1.2, FLAME),
         Tier(1, rgb("#8C6428"), rgb("#2A7F78"), CRIMSON * .85, IRON, FLAME),
         Tier(2, IRON * 1.5, STEEL * 1.9, CRIMSON * 1.1, IRON * .7, rgb("#FF4A24")),
         Tier(3, GOLD, CRIMSON * .8, CRIMSON * .75, IRON * .7, rgb("#7DF7FF")))
UP = (0, 1, 0)


def haft(back, front, radius=.028, color=DARK_WOOD):
    return limb([(0, 0, back), (0, 0, front)], radius, color, 5, UP)


def blade(stations, steel):
    """A wedge-sectioned blade through (z, y of the back, y of the edge)."""
    rings = [[(.022, back, z), (-.022, back, z), (-.016, (back + 2 * edge) / 3, z), (0, edge, z),
              (.016, (back + 2 * edge) / 3, z)] for z, back, edge in stations]
    mesh = shapes.loft(rings).smooth(14).paint(steel)
    return mesh.paint_faces(SILVER, lambda _, normals: (normals[:, 1] < -.2) & (np.abs(normals[:, 0]) > .3))


def scimitar(metal, steel=STEEL * 2):
    return join([haft(-.13, .12), ball((0, 0, -.15), .048, metal, 5, 3),
                 limb([(0, -.15, .17), (0, 0, .12), (0, .14, .08)], [.022, .045, .022], metal, 4),
                 blade([(.13, .04, -.05), (.42, .04, -.085), (.7, .09, -.11), (.88, .19, -.04), (1.06, .25, .24)],
                       steel)])


def axe(metal):
    bit = [(.62, .04), (.62, -.08), (.47, -.17), (.52, -.3), (.7, -.37), (.9, -.32), (1, -.19), (.8, -.08), (.8, .04)]
    head = plate(bit, .04, metal).paint(lambda p: np.where(p[:, 1:2] < -.25, SILVER, metal))
    return join([haft(-.22, .88, .032), head, spike((0, 0, .71), (0, .24, .74), .065, metal)])


def studs(z, radius, length, count, color, twist=0):
    stud = spike((radius * .8, 0, z), (radius + length, 0, z + length * .15), length * .4, color)
    return stud.ring(count, axis=2).turn(roll=twist)


def mace(metal):
    return join([haft(-.2, .7, .034, IRON), ball((0, 0, .76), .16, IRON * 1.5, 7, 4), studs(.76, .15, .14, 6, metal),
                 spike((0, 0, .88), (0, 0, 1.08), .06, metal)])


def shield(tier):
    """Strapped to the back of the left fist."""
    radius = .37 + tier.rank * .02
    rim, field = (tier.trim, tier.armour) if tier.rank in (0, 2) else (tier.armour, IRON)
    face = turned((DARK_WOOD, [(0, 0), (radius, -.02)]), (rim, [(radius, .03), (radius - .05, .055)]),
                  (tier.cloth, [(radius * .5, .095)]), (field, [(.1, .11)]), (rim, [(.07, .16), (0, .18)]), sides=10)
    ray = chunk([(.17, .1, -.055), (.17, .1, .055), (radius - .045, .062, 0), (.19, .125, 0)],
                IVORY if tier.rank < 3 else GOLD)
    face += ray.ring(4 if tier.rank < 2 else 6)
    if tier.rank >= 2:
        face += spike((0, .15, 0), (0, .38, 0), .055, rim) + spike((radius - .02, .02, 0), (radius + .11, .02, 0), .045,
                                                                   rim, 3).ring(6)
    return face.turn(roll=90).move(-.09, .08, 0)


def pauldron(tier, size=1, horned=None):
    """For the right shoulder, round its joint; black iron and gold have a horn unless `horned` says otherwise."""
    cap = turned((tier.trim, [(0, -.02), (.19, -.05), (.185, 0)]), (tier.armour, [(.13, .095), (0, .135)]), sides=8)
    if tier.rank >= 2 if horned is None else horned:
        cap += horn([(.03, .09, 0), (.05, .2, 0), (-.02, .33, 0)], .055, tier.trim if tier.rank == 2 else GOLD, 2)
    return cap.scale(size).turn(roll=-28).move(.03, .02, 0)


BOW_HALF_LENGTH, BOW_BRACE, ARROW_LENGTH = .92, .2, 1.25


def bow(tier):
    """The limbs run along z and the arrow flies down y, past the knuckles."""
    path = shapes.spline([(0, 0, 0), (0, -.05, .26), (0, .07, .55), (0, BOW_BRACE, .78),
                          (0, .13, BOW_HALF_LENGTH + .06)], 7)
    half = limb(path, [.036, .048, .046, .04, .034, .028, .01], DARK_WOOD if tier.rank == 0 else IRON * 1.4, 4, UP)
    half = half.paint_faces(IVORY if tier.rank == 0 else GOLD, lambda centres, _: centres[:, 2] > .68)
    half += spike((0, -.03, .16), (0, -.2, .27), .04, tier.cloth if tier.rank == 0 else GOLD)
    return half + half.scale(1, 1, -1)


def arrow(feather):
    """From its nock at the origin along z."""
    flight = shaded(shapes.sheet([[(0, 0, .02), (0, 0, .24)], [(0, .06, 0), (0, .055, .13)]]).two_sided(), feather)
    return join([limb([(0, 0, 0), (0, 0, ARROW_LENGTH - .1)], .018, WOOD, 3, UP, False), flight.ring(3, axis=2),
                 spike((0, 0, ARROW_LENGTH - .14), (0, 0, ARROW_LENGTH), .045, SILVER)])


STAFF_ORB = 1.16


def staff(metal, magic):
    prong = horn([(0, 0, .88), (0, .2, 1.03), (0, .23, 1.27), (0, .08, 1.48)], .05, metal)
    return join([haft(-.85, .92, .032, SOOT * 2), ball((0, 0, .88), .07, metal, 5, 3), prong.ring(3, axis=2),
                 spike((0, 0, -.84), (0, 0, -1.02), .045, metal),
                 shapes.sphere(.14, 7, 4).gradient(magic, magic * .5 + .5).glow().turn(pitch=90).move(z=STAFF_ORB)])


def club(tier):
    """A giant's: a tree trunk, a banded cudgel, an iron-studded bar or a golden maul."""
    wood = (WOOD * .6, DARK_WOOD, IRON * 1.3, IRON * 1.2)[tier.rank]
    stud = (IVORY, BRONZE * 1.3, STEEL * 2, GOLD)[tier.rank]
    body = shapes.lathe([(0, -.22), (.07, -.19), (.045, -.12), (.05, .18), (.09, .5), (.155, .82), (.165, 1),
                         (.11, 1.1),
                         (0, 1.12)], 8, smooth=50)
    parts = [shaded(body, wood).mottle(.35, .12).turn(pitch=90), studs(.96, .16, .11, 5, stud),
             studs(.74, .135, .1, 5, stud, 36)]
    if tier.rank:
        band = turned((stud, [(.09, .55), (.125, .56), (.135, .62), (.11, .63)]), sides=8)
        parts += [band.turn(pitch=90), spike((0, 0, 1.08), (0, 0, 1.28), .07, stud)]
    if tier.rank >= 2:
        seam = shapes.lathe([(.16, .83), (.166, .87)], 8).turn(pitch=90)
        parts.append(glowing(seam, tier.glow))
    if tier.rank == 3:
        parts.append(plate([(.66, .1), (.58, .3), (.85, .4), (1.14, .3), (1.04, .1)], .04, GOLD).ring(2, axis=2))
    return join(parts)


FIRE_LANCE_TIP = 1.3


def fire_lance(metal):
    cup = turned((metal, [(.03, 1), (.07, 1.06), (.125, 1.24), (0, 1.18)]), sides=6).turn(pitch=90)
    flame = spike((0, 0, 1.2), (0, 0, 1.6), .1, FLAME, 5).gradient(FLAME, EMBER, axis=2).glow()
    return join([haft(-.6, 1.02, .032), cup, flame, studs(1.18, .1, .11, 3, IVORY)])
