"""The raw materials of the sounds: sources, envelopes, filters, rooms, and writing a file. A signal is a numpy array."""
import subprocess
import zlib

import numpy as np
from scipy import signal

RATE = 44100
CEILING = .84  # Leaves room for the encoder's overshoot.
chance = np.random.default_rng(0)


def seed(name):
    """Makes what follows depend on the name alone, so that changing one sound changes no other."""
    chance.bit_generator.state = np.random.default_rng(zlib.crc32(name.encode())).bit_generator.state


def vary(value, share=.08):
    return value * chance.uniform(1 - share, 1 + share)


def clock(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def curve(seconds, *values):
    """Passes through evenly spaced values."""
    return np.interp(clock(seconds), np.linspace(0, seconds, len(values)), values)


def decay(seconds, fall, attack=.001):
    """Rises within `attack`, falls by 1/e each `fall`, and ends at zero."""
    t = clock(seconds)
    return np.minimum(t / attack, 1) * np.exp(-t / fall) * np.minimum((seconds - t) / (seconds * .2), 1)


def swell(seconds, peak=.5):
    return np.interp(clock(seconds), [0, seconds * peak, seconds], [0, 1, 0]) ** 2


def noise(seconds):
    return chance.normal(size=round(seconds * RATE))


def wander(seconds, rate):
    """A slow random value of about -1..1."""
    return curve(seconds, *chance.uniform(-1, 1, max(2, round(seconds * rate))))


def phase(hertz):
    return np.cumsum(hertz) / RATE


def sine(hertz):
    return np.sin(2 * np.pi * phase(hertz))


def saw(hertz):
    """Free of aliasing."""
    angle = 2 * np.pi * phase(hertz)
    return sum(np.sin(k * angle) / k for k in range(1, min(48, int(9000 / np.max(hertz))) + 1))


def _filter(x, hertz, kind, order):
    return signal.sosfilt(signal.butter(order, hertz, kind, fs=RATE, output="sos"), x, axis=0)


def low(x, hertz, order=2):
    return _filter(x, hertz, "low", order)


def high(x, hertz, order=2):
    return _filter(x, hertz, "high", order)


def band(x, bottom, top):
    return _filter(x, (bottom, top), "band", 2)


def sculpt(x, gain):
    """A filter that changes as it goes: `gain(hertz, progress)` over a column of frequencies and a row from 0 to 1."""
    hertz, _, spectrum = signal.stft(x, RATE, nperseg=512, noverlap=384)
    progress = np.linspace(0, 1, spectrum.shape[1])
    return signal.istft(spectrum * gain(hertz[:, None] + 1, progress), RATE, nperseg=512, noverlap=384)[1][:len(x)]


def along(progress, values):
    return np.interp(progress, np.linspace(0, 1, len(values)), values)


def sweep(x, centres, octaves=.7):
    return sculpt(x, lambda hertz, progress: np.exp(-(np.log2(hertz / along(progress, centres)) / octaves) ** 2))


def unit(x):
    return x / np.abs(x).max()


def drive(x, amount):
    return unit(np.tanh(unit(x) * amount))


def mix(*layers):
    """Each layer is (signal, gain) or (signal, gain, start in seconds); a signal's peak counts as 1."""
    placed = [(unit(x) * gain, round(sum(start) * RATE)) for x, gain, *start in layers]
    out = np.zeros(max(len(x) + start for x, start in placed))
    for x, start in placed:
        out[start:start + len(x)] += x
    return out


def room(seconds, brightness=3500):
    """The response of stone walls: the highs die first."""
    tail = noise(seconds)
    response = low(tail, brightness) * decay(seconds, seconds / 9, .015) + low(tail, 700) * decay(seconds, seconds / 5, .03)
    return response / np.sqrt(np.sum(response ** 2))


def reverb(x, wet=.2, seconds=.9):
    out = signal.fftconvolve(x, room(seconds)) * wet
    out[:len(x)] += x
    return out


def seamless(x, overlap=.3):
    """Lays the end over the beginning."""
    n = round(overlap * RATE)
    angle = np.linspace(0, np.pi / 2, n)
    out = x[:-n].copy()
    out[:n] = x[:n] * np.sin(angle) + x[-n:] * np.cos(angle)
    return out


# Small sounds that larger ones are made of

def thump(seconds, start, end):
    t = clock(seconds)
    return sine(end + (start - end) * np.exp(-t / (seconds * .12))) * decay(seconds, seconds / 4.5)


def burst(seconds, bottom, top, attack=.001):
    return band(noise(seconds), bottom, top) * decay(seconds, seconds / 5, attack)


def ring(seconds, hertz, ratios):
    """A struck body with these modes; the higher die sooner."""
    t = clock(seconds)
    return sum(np.sin(2 * np.pi * hertz * ratio * t) * decay(seconds, seconds / 4.5 / ratio ** .6) / ratio ** .7
               for ratio in ratios if hertz * ratio < 15000)


def wood(hertz, seconds=.12):
    return mix((ring(seconds, vary(hertz), (1, 1.6, 2.4, 3.9, 5.3)), 1), (burst(.03, 800, 5000), .5))


def metal(hertz, seconds=.3):
    return mix((ring(seconds, vary(hertz, .04), (1, 1.47, 2.09, 2.76, 4.07, 5.4)), 1), (burst(.02, 2500, 10000), .7))


def bell(hertz, seconds=.9):
    return ring(seconds, hertz, (1, 2, 3.01, 4.2, 5.43))


def whoosh(seconds, *centres, peak=.45):
    return sweep(noise(seconds), centres) * swell(seconds, peak)


def grit(seconds, rate, bottom=900, top=7000):
    """Crackle, or falling gravel."""
    grains = noise(seconds) * (chance.random(round(seconds * RATE)) < rate / RATE)
    grains[0] = 1
    return band(signal.fftconvolve(grains, burst(.012, 300, 12000))[:len(grains)], bottom, top)


def pluck(hertz, seconds=1.2, brightness=1., strings=(1,)):
    """A course of strings, plucked near the bridge."""
    t = clock(seconds)
    partials = range(1, min(22, int(9000 / hertz)) + 1)
    tone = sum(np.sin(2 * np.pi * hertz * string * k * (1 + 8e-5 * k * k) * t) * np.sin(np.pi * k * .13)
               * np.exp(-t * k ** 1.1 * .9 / brightness) / k ** (1.5 - .5 * brightness)
               for string in strings for k in partials)
    return mix((tone * decay(seconds, seconds / 3.5, .002), 1), (burst(.015, 1500, 6000), .18))


def loudness(x):
    """Of the loudest fifth of a second, in decibels, counting deep bass as little as the ear does."""
    power = high(x, 90) ** 2
    window = min(len(power), RATE // 5)
    total = np.cumsum(np.concatenate([[0], power]))
    return 10 * np.log10((total[window:] - total[:-window]).max() / window)


def limit(x):
    """Rounds off the peaks above half the ceiling."""
    knee = CEILING / 2
    return np.where(np.abs(x) > knee, np.sign(x) * (knee + knee * np.tanh((np.abs(x) - knee) / knee)), x)


def trim(x):
    """Drops the inaudible tail, and makes both ends zero."""
    x = x[:np.nonzero(np.abs(x) > np.abs(x).max() * .002)[0][-1] + 1].copy()
    fade = min(len(x) // 4, RATE // 25)
    x[-fade:] *= np.linspace(1, 0, fade)
    x[:16] *= np.linspace(0, 1, 16)
    return x


def write(path, x, quality):
    path.parent.mkdir(parents=True, exist_ok=True)
    channels = 1 if x.ndim == 1 else x.shape[1]
    subprocess.run(["ffmpeg", "-v", "error", "-y", "-f", "f32le", "-ar", str(RATE), "-ac", str(channels), "-i", "-",
                    "-c:a", "libvorbis", "-q:a", str(quality), "-fflags", "+bitexact", "-flags", "+bitexact", path],
                   input=x.astype("<f4").tobytes(), check=True)
