"""Which body, at which rank, plays each enemy type."""
from importlib import import_module

_CLASSES = {"Soldier": ["soldier"] * 4, "Archer": ["archer", "archer", "wizard", "wizard"], "Hyena": ["hyena"] * 4,
            "Giant": ["giant"] * 4, "Dragon": ["orc", "orc", "dragon", "dragon"]}
ENEMIES = {f"{name}{tier + 1}": (body, bodies[:tier].count(body))
           for name, bodies in _CLASSES.items() for tier, body in enumerate(bodies)}


def character(name):
    if name == "Arms":
        return import_module("arms").make()
    body, rank = ENEMIES[name]
    return import_module(body).make(rank)
