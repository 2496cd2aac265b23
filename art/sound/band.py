"""The players. Plucked strings and hand drums are synthesised here; bowed strings, reeds and horns come from FluidSynth.

A melody is written as words: "5:2 4 3:.5 -:1.5" is the mode's fifth degree for two eighths, the fourth for one, the third
for half of one, and a rest. Degree 8 is the octave, 0 the step below the tonic. A rhythm has one letter a sixteenth.
"""
import struct
import subprocess
import tempfile
from functools import cache
from pathlib import Path

import numpy as np
from scipy import signal

import synth
from synth import RATE, burst, chance, mix, pluck, ring, thump

SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
TAIL = 4  # Seconds for which a passage rings on.

# Semitones; the halves are the quarter tones that give each mode its colour.
SHUR = (0, 1.5, 3, 5, 7, 8, 10)
CHAHARGAH = (0, 1.5, 4, 5, 7, 8.5, 11)
HOMAYUN = (0, 1.5, 4, 5, 7, 8, 10)
ESFAHAN = (0, 2, 3, 5, 7, 8.5, 11)

# name: (MIDI note of the lowest D that it plays from, level, place from left to right, program or synthesiser)
INSTRUMENTS = {
    "tar": (50, .9, -.35, lambda hertz: pluck(hertz, .9, 1.15, (1, 1.002))),
    "santur": (62, .7, .4, lambda hertz: pluck(hertz, 1.8, 1.2, (1, 1.003, .998))),
    "oud": (38, .85, -.1, lambda hertz: pluck(hertz, .8, .8, (1, 1.002))),
    "ney": (62, .85, .15, 77),
    "sorna": (62, .75, .2, 111),
    "kamancheh": (62, .7, -.2, 110),
    "strings": (50, .55, 0, 48),
    "bass": (38, .6, 0, 43),
    "horns": (50, .8, -.15, 60),
    "choir": (50, .45, .1, 52),
}
# letter: (gain, place, stroke)
STROKES = {
    "B": (1.25, 0, lambda: synth.drive(mix((thump(.7, 150, 55), 1), (burst(.12, 150, 1400), .45)), 1.8)),
    "D": (.8, .1, lambda: mix((thump(.35, 170, 92), 1), (ring(.25, 147, (1, 1.59, 2.14)), .4), (burst(.03, 300, 2500), .3))),
    "T": (.55, .25, lambda: mix((ring(.1, synth.vary(560, .03), (1, 1.59, 2.14, 2.65, 3.6)), 1), (burst(.045, 1500, 7000), .9))),
    "k": (.22, -.2, lambda: mix((ring(.06, synth.vary(680, .05), (1, 1.59, 2.3)), 1), (burst(.03, 1800, 7000), .8))),
    "s": (.16, -.5, lambda: mix((burst(.2, 5000, 12000, .006), 1), (synth.grit(.16, 500, 5000, 12000) * synth.decay(.16, .06), 1))),
    "G": (.7, 0, lambda: mix((ring(3.5, 73.4, (1, 2, 2.7, 3.3, 4.1, 5.2, 6.8, 8.3, 11.1)), 1), (burst(3, 3000, 11000, .01), .25))),
}


@cache
def _stroke(letter, _variant):
    return synth.unit(STROKES[letter][2]())


@cache
def _plucked(instrument, key):
    return INSTRUMENTS[instrument][3](440 * 2 ** ((key - 69) / 12))


def _place(x, pan):
    angle = (pan + 1) * np.pi / 4
    return x[:, None] * np.array([np.cos(angle), np.sin(angle)])


def _midi(program, notes):
    """One channel for tempered notes and one bent up a quarter tone; a tick is a millisecond."""
    events = [(0, bytes([0xC0 | channel, program])) for channel in (0, 1)] + [(0, bytes([0xE1, 0, 0x50]))]
    for start, seconds, key, force in notes:
        channel = int(key % 1 > .25)
        events.append((round(start * 1000), bytes([0x90 | channel, int(key), round(100 * force)])))
        events.append((round((start + seconds * .96) * 1000), bytes([0x80 | channel, int(key), 0])))
    events.sort(key=lambda event: event[0])
    events.append((events[-1][0] + 2000, b"\xff\x2f\x00"))
    track, now = b"", 0
    for time, message in events:
        wait, now = time - now, time
        track += bytes([0x80 | wait >> 14, 0x80 | wait >> 7 & 0x7F, wait & 0x7F]) + message
    return b"MThd" + struct.pack(">IHHH", 6, 0, 1, 500) + b"MTrk" + struct.pack(">I", len(track)) + track


def _sampled(program, notes):
    with tempfile.TemporaryDirectory() as folder:
        score, sound = Path(folder, "score.mid"), Path(folder, "sound.raw")
        score.write_bytes(_midi(program, notes))
        subprocess.run(["fluidsynth", "-niq", "-R0", "-C0", "-r", str(RATE), "-T", "raw", "-O", "float", "-F", sound,
                        SOUND_FONT, score], check=True, capture_output=True)
        return np.fromfile(sound, "<f4").reshape(-1, 2).mean(axis=1)


@cache
def _balance(instrument):
    """The gain that makes an instrument's ordinary note as loud as any other's."""
    key, level, _, source = INSTRUMENTS[instrument]
    tone = _plucked(instrument, key + 7) if callable(source) else _sampled(source, [(0, 1, key + 7, 1)])
    return level * 10 ** ((-14 - synth.loudness(tone)) / 20)


class Passage:
    """So many bars of a piece, to which parts are added."""

    def __init__(self, piece, bars):
        self.piece, self.bars = piece, bars
        self.eighth = 60 / piece.eighths_per_minute
        self.bar = self.eighth * piece.eighths_per_bar
        self.length = round(bars * self.bar * RATE)
        self.notes, self.strokes = {}, []

    def play(self, instrument, bar, melody, times=1, force=1., octave=0):
        start = bar * self.bar
        for word in melody.replace("|", " ").split() * times:
            degrees, _, eighths = word.partition(":")
            seconds = float(eighths or 1) * self.eighth
            for degree in degrees.split("+") if degrees != "-" else ():
                octaves, step = divmod(int(degree) - 1, 7)
                key = INSTRUMENTS[instrument][0] + self.piece.key + 12 * (octaves + octave) + self.piece.mode[step]
                self.notes.setdefault(instrument, []).append((start, seconds, key, force * chance.uniform(.88, 1)))
            start += seconds
        assert abs(start / self.bar - round(start / self.bar)) < 1e-6, f"not whole bars: {melody}"
        return self

    def beat(self, bar, rhythm, times=1, force=1.):
        assert len(rhythm) % (2 * self.piece.eighths_per_bar) == 0, f"not whole bars: {rhythm}"
        self.strokes += [(bar * self.bar + index * self.eighth / 2, letter, force * chance.uniform(.8, 1))
                         for index, letter in enumerate(rhythm * times) if letter != "."]
        return self

    def render(self):
        """In stereo, with TAIL seconds after the last bar."""
        out = np.zeros((self.length + TAIL * RATE, 2))

        def add(x, start, gain, pan):
            first = round(start * RATE)
            x = x[:len(out) - first]
            out[first:first + len(x)] += _place(x * gain, pan)

        for start, letter, force in self.strokes:
            gain, pan, _ = STROKES[letter]
            add(_stroke(letter, chance.integers(4)), start, gain * force, pan)
        for instrument, notes in self.notes.items():
            _, _, pan, source = INSTRUMENTS[instrument]
            if not callable(source):
                add(_sampled(source, notes), 0, _balance(instrument), pan)
                continue
            for start, seconds, key, force in notes:
                # A long note on the tar or the santur is held by a tremolo.
                held = instrument != "oud" and seconds > 2.5 * self.eighth
                for index, offset in enumerate(np.arange(0, seconds * .8, .085) if held else [0]):
                    gain = force * (chance.uniform(.22, .36) if index else 1) * _balance(instrument)
                    add(_plucked(instrument, key), start + offset + chance.uniform(0, .006), gain, pan)
        hall = np.stack([signal.fftconvolve(synth.high(out[:, side], 180), synth.room(2.2))[:len(out)] for side in (0, 1)], 1)
        return synth.high(out + hall * self.piece.hall, 32)
