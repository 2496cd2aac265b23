"""Measures the sounds as the game will play them, decoded from the files in assets/ with sox.

    PYTHONPATH=art python3 art/sound/measure.py [--all]

Prints the loudest files (peak in dBFS) and, for every seamless loop, the jump across the seam beside the largest
step between neighbouring samples just before and after it; with --all, every file's peak. Exits non-zero when a
file reaches full scale or a seam jumps more than twice as far as its neighbourhood does.
"""
import subprocess
import sys
import tomllib

import numpy as np

from lib import ASSETS

# Decoding to floats keeps overshoots past full scale visible instead of clamping them away.
RATE = 44100
NEIGHBOURHOOD = RATE // 100


def decoded(path):
    raw = subprocess.run(["sox", str(path), "-t", "f32", "-r", str(RATE), "-"], capture_output=True, check=True).stdout
    channels = int(subprocess.run(["soxi", "-c", str(path)], capture_output=True, text=True, check=True).stdout)
    return np.frombuffer(raw, "<f4").reshape(-1, channels)


def peak_db(samples):
    return 20 * np.log10(max(np.abs(samples).max(), 1e-9))


def seam(samples, begin, end):
    """The jump from the loop's last sample to its first, and the largest step within a few ms on either side."""
    jump = np.abs(samples[begin] - samples[end - 1]).max()
    around = np.concatenate([samples[end - NEIGHBOURHOOD:end], samples[begin:begin + NEIGHBOURHOOD]])
    steps = np.abs(np.diff(samples[end - NEIGHBOURHOOD:end], axis=0)).max(), np.abs(
        np.diff(samples[begin:begin + NEIGHBOURHOOD], axis=0)).max()
    return jump, max(steps), np.abs(around).max()


def main(everything):
    faults, peaks, seams = 0, [], []
    for path in sorted(ASSETS.glob("sounds/**/*.ogg")):
        samples = decoded(path)
        name = str(path.relative_to(ASSETS))
        peaks.append((peak_db(samples), name))
        if path.stem.endswith("Loop"):
            seams.append((name, *seam(samples, 0, len(samples))))
    tracks = tomllib.loads((ASSETS / "music/tracks.toml").read_text())
    for name, table in tracks.items():
        samples = decoded(ASSETS / f"music/{name}.ogg")
        peaks.append((peak_db(samples), f"music/{name}.ogg"))
        for role in ("loop", "slow"):
            if role in table:
                begin, end = (round(t * RATE) for t in table[role])
                seams.append((f"music/{name}.ogg {role}", *seam(samples, begin, end)))

    peaks.sort(reverse=True)
    print(f"{len(peaks)} files; peak dBFS, loudest first:")
    for db, name in peaks if everything else peaks[:12]:
        print(f"  {db:7.2f}  {name}")
    print(f"  quietest peak {peaks[-1][0]:.2f} ({peaks[-1][1]})")
    faults += sum(db >= 0 for db, _ in peaks)

    print("seams: jump across the seam | largest neighbouring step | level near the seam")
    for name, jump, step, level in seams:
        bad = jump > 2 * max(step, 1e-4)
        faults += bad
        print(f"  {jump:8.5f} | {step:8.5f} | {level:6.3f}  {name}{'  CLICK' if bad else ''}")
    print(f"{faults} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main("--all" in sys.argv))
