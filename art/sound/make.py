"""Writes assets/sounds and assets/music."""
from concurrent.futures import ProcessPoolExecutor

import numpy as np

import effects
import music
import synth
import voices
from lib import ASSETS
from synth import RATE

EFFECTS = effects.RECIPES + [(f"voices/{name}", *rest) for name, *rest in voices.recipes()]
LOOPED = ("loop", "slow")
JOIN = RATE // 50


def make_effect(index):
    name, variants, level, recipe = EFFECTS[index]
    for file in [f"{name}{number + 1}" for number in range(variants)] or [name]:
        synth.seed(file)
        sound = recipe()
        if not name.endswith("Loop"):
            sound = synth.trim(synth.high(sound, 28))
        synth.write(ASSETS / f"sounds/{file}.ogg", synth.limit(sound * 10 ** ((level - synth.loudness(sound)) / 20)), 2)


def cut(role, passage):
    sound = passage.render()
    if role == "ending":
        return sound * np.minimum(np.arange(len(sound))[::-1] / (2 * RATE), 1)[:, None]
    body, tail = sound[:passage.length], sound[passage.length:]
    if role in LOOPED:
        body[:len(tail)] += tail
    return body


def make_track(name):
    """Returns the track's table of tracks.toml."""
    synth.seed(name)
    piece, passages = music.TRACKS[name]()
    parts = {role: cut(role, passage) for role, passage in passages.items()}
    # The lead-in ends as the loop does, so that both run into the loop's beginning alike.
    blend = np.linspace(0, 1, JOIN)[:, None]
    parts["lead_in"][-JOIN:] = parts["lead_in"][-JOIN:] * (1 - blend) + parts["loop"][-JOIN:] * blend
    gain = 10 ** (piece.level / 20) / np.sqrt(np.mean(parts["loop"] ** 2))
    synth.write(ASSETS / f"music/{name}.ogg", synth.limit(np.concatenate(list(parts.values())) * gain), 2)

    lines, points, start = [f"[{name}]"], [], 0
    for role, part in parts.items():
        if role != "lead_in":
            lines.append(f"{role} = [{start / RATE:.6f}, {(start + len(part)) / RATE:.6f}]")
        if role in LOOPED:
            points += [start / RATE + passages[role].bar * (bar + 1) for bar in range(passages[role].bars)]
        start += len(part)
    return "\n".join(lines + [f"break_points = [{', '.join(f'{point:.4f}' for point in points)}]"])


if __name__ == "__main__":
    with ProcessPoolExecutor(4) as pool:
        list(pool.map(make_effect, range(len(EFFECTS))))
        tables = list(pool.map(make_track, music.TRACKS))
    (ASSETS / "music/tracks.toml").write_text("\n\n".join(["# Made by art/sound. Seconds."] + tables) + "\n")
