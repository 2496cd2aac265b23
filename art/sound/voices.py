"""Cries: a buzzing throat, shaped by the resonances of a mouth that moves from vowel to vowel."""
from dataclasses import dataclass

import numpy as np

from synth import *

FORMANTS = {"a": (780, 1200, 2600), "o": (500, 850, 2500), "u": (340, 760, 2400), "e": (540, 1800, 2550),
            "i": (320, 2200, 2950), "@": (580, 1150, 2450)}


@dataclass
class Throat:
    pitch: float
    size: float = 1  # Of the mouth, against a man's.
    rasp: float = .3
    breath: float = .15
    pace: float = 1  # Stretches every cry.
    echo: float = .12


THROATS = {
    "Soldier": Throat(150, rasp=.4),
    "Archer": Throat(195, size=.9, rasp=.2, breath=.25, pace=.85),
    "Wizard": Throat(112, size=1.05, rasp=.15, breath=.55, pace=1.35, echo=.6),
    "Hyena": Throat(430, size=.68, rasp=.3, breath=.2, pace=.7),
    "Giant": Throat(66, size=1.65, rasp=.75, pace=1.7, echo=.25),
    "Orc": Throat(100, size=1.15, rasp=.95, breath=.3),
    "Dragon": Throat(165, size=1.45, rasp=1, breath=.7, pace=2.1, echo=.4),
    "Player": Throat(125, rasp=.25, breath=.3, echo=.04),
}


def cry(throat, seconds, vowels, melody, effort=1., peak=.15):
    seconds = vary(seconds * throat.pace, .12)
    tremor = 1 + .02 * wander(seconds, 22) + .05 * throat.rasp * wander(seconds, 160)
    hertz = vary(throat.pitch) * curve(seconds, *melody) * tremor
    rasp = throat.rasp * effort
    # A strained throat flaps at half its pitch and below.
    source = saw(hertz) * (1 + .6 * rasp * sine(hertz / 2) + .7 * rasp * wander(seconds, 110))
    air = high(noise(seconds), 400) * (1 + .6 * sine(hertz)) * curve(seconds, 1.6, .7, .7, 1, 1.4)
    source = high(unit(source), 250, 1) + air * throat.breath * .09

    def mouth(frequency, progress):
        gain = .03 / (1 + (frequency / 3500) ** 4)
        for index, strength in enumerate((1, .9, .6)):
            centre = along(progress, [FORMANTS[vowel][index] for vowel in vowels]) / throat.size
            gain = gain + strength / (1 + ((frequency - centre) / (70 + .05 * centre)) ** 2)
        return gain

    shape = np.interp(clock(seconds) / seconds, [0, peak * .4, peak, .6, .85, 1], [0, .7, 1, .75, .3, 0])
    return drive(sculpt(source, mouth) * shape, 1.2 + 2 * rasp)


def cackle(throat):
    count = chance.integers(6, 9)
    return mix(*[(cry(throat, .15, "ei", np.array((1.2, 1.6, 1.1)) * (1.15 - .05 * n), .5), 1 - .07 * n, n * .125)
                 for n in range(count)])


def angry(throat):
    return cry(throat, 1, chance.choice(["oaaa@", "eaao"]), (.85, 1.35, 1.45, 1.4, 1.25, .8), 1.2, .25)


def attack(throat):
    return cry(throat, .36, chance.choice(["iaa", "@aa", "ea@"]), (1.1, 1.5, 1.35, 1), 1.1)


def small_pain(throat):
    return cry(throat, .2, chance.choice(["@u", "ou", "e@"]), (1.3, 1.2, .85), .7)


def pain(throat):
    return cry(throat, .55, chance.choice(["aa@", "eao"]), (1.4, 1.75, 1.5, .95))


def dead(throat):
    return cry(throat, 1.05, chance.choice(["aaao@u", "eaa@ou"]), (1.5, 1.8, 1.5, 1.15, .8, .5), peak=.1)


def attack_call():
    """A war horn beyond the walls, and the host's answer."""
    seconds = 1.5
    hertz = chance.choice([98, 110, 130.8]) * curve(seconds, .9, 1, 1, 1, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.44)
    horn = sweep(saw(hertz * (1 + .004 * wander(seconds, 12))), (300, 600, 800, 700, 350), 1.3)
    crowd = [(angry(Throat(vary(150, .3), vary(1, .12))), .22, chance.uniform(.9, 1.25)) for _ in range(9)]
    return reverb(low(mix((horn * curve(seconds, 0, .9, 1, .7, 1, 1, .8, 0), 1), *crowd), 2600), .7, 1.8)


def recipes():
    """(name, variants, loudness, recipe)"""
    def voiced(throat, kind):
        return lambda: reverb(kind(throat), throat.echo)

    for body, throat in THROATS.items():
        if body == "Player":
            kinds = [("SmallPain", 3, small_pain), ("MediumPain", 2, attack), ("BigPain", 2, pain), ("Dead", 1, dead)]
        else:
            kinds = [("Angry", 2, cackle if body == "Hyena" else angry), ("Attack", 3, attack),
                     ("SmallPain", 3, small_pain), ("Pain", 2, pain), ("Dead", 2, dead)]
        for name, variants, kind in kinds:
            yield body + name, variants, -14 if throat.size > 1.4 else -17, voiced(throat, kind)
    yield "AttackCall", 3, -19, attack_call
