"""Clips: named channels over time, which a body's solver turns into poses."""
from dataclasses import dataclass
from typing import Callable

import numpy as np
from scipy.interpolate import PchipInterpolator

from lib.space import smoothstep
from skeleton import vec

FRAME_RATE = 30
STEP_LIFT_PER_SPEED = .06
STEP_LIFT_LIMIT = .15


@dataclass
class Motion:
    name: str
    duration: float
    channels: Callable  # seconds -> {channel: value}
    events: tuple = ()  # (seconds, name) or (seconds, name, integer)
    loop: bool = False
    speed: float = 0  # Model units per second at which the feet stay planted.

    def times(self):
        return np.linspace(0, self.duration, round(self.duration * FRAME_RATE) + 1)

    def slowed(self, factor):
        events = [(time * factor, *rest) for time, *rest in self.events]
        return Motion(self.name, self.duration * factor, lambda t: self.channels(t / factor), events, self.loop,
                    self.speed / factor)


def wave(phase, lag=0):
    return np.sin(2 * np.pi * (phase - lag))


def keyed(name, start, keys, events=()):
    """A clip through `keys` ({seconds: changes}), each key keeping what it does not change.

    The curves never overshoot, so a foot that two keys agree on is planted; a foot that moves is lifted into a step.
    """
    poses = [start]
    for changes in keys.values():
        poses.append({**poses[-1], **changes})
    curves = {channel: PchipInterpolator([0, *keys], np.array([pose[channel] for pose in poses], float))
              for channel in start}

    def channels(time):
        values = {channel: curve(time) for channel, curve in curves.items()}
        for channel in values:
            if channel.startswith("foot") and 0 < time < max(keys):
                speed = np.hypot(*curves[channel](time, 1)[::2])
                values[channel][1] += min(speed * STEP_LIFT_PER_SPEED, STEP_LIFT_LIMIT) * (1 - values["free"])
        return values

    return Motion(name, max(keys), channels, events)


def cycle(name, duration, base, offsets, events=(), speed=0):
    """A looping clip: `base` plus what `offsets` gives for a phase from 0 to 1."""
    def channels(time):
        return {**base, **{channel: vec(base[channel]) + value for channel, value in offsets(time / duration).items()}}

    return Motion(name, duration, channels, events, True, speed)


def stride(phase, duty, length, lift):
    """A foot's (offset, toe pitch). It lands at phase 0 and is carried back at an even speed until phase `duty`."""
    phase %= 1
    if phase < duty:
        t = phase / duty
        heel = smoothstep(.6, 1, t)
        return vec(0, .08 * heel, length * (.5 - t)), 28 * heel
    t = (phase - duty) / (1 - duty)
    follow_through = length * (1 - duty) / duty * t * (1 - t) * (1 - 2 * t) * .7
    height = .08 * (1 - t) + lift * np.sin(np.pi * t ** .75)
    pitch = 28 * (1 - t) + 32 * np.sin(2 * np.pi * t)
    return vec(0, height, length * (smoothstep(0, 1, t) - .5) - follow_through), pitch


def strike(start, end):
    """The events of a blow that hurts from `start` to `end`."""
    return [(max(start - .15, 0), "AttackSound"), (start, "EnableWP"), (end, "DisableWP")]
