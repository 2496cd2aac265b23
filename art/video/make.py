"""Films the trailer, which the desktop's video network shows as its rewarded video. Needs ffmpeg."""
import subprocess
from multiprocessing import Pool

import shots
from lib import ASSETS

FPS = 24
LENGTH = 6.25
WORKERS = 4
# The cuts fall on the beats of the music, whose ending strikes with the title.
BEAT = 60 / 110
MUSIC, MUSIC_ENDING = "music/Caravan.ogg", 28.3636
CUTS = ((0, shots.march), (3 * BEAT, shots.dragon), (5 * BEAT, shots.defence), (8 * BEAT, shots.title))
# File, start in seconds, volume.
SOUNDS = (
    ("voices/AttackCall1", .1, .7), ("enemies/GiantStep1", .3, .7), ("enemies/GiantStep2", 1.1, .7),
    ("voices/DragonAngry1", 3 * BEAT - .1, .8), ("enemies/WingBeat1", 3.6 * BEAT, .8),
    *((f"weapons/MiniGunFire{i % 3 + 1}", 5 * BEAT + i * shots.SHOT_INTERVAL, .45) for i in range(18)),
    ("impacts/BigExplosion1", 8 * BEAT, .6),
)


def frame(index):
    time = index / FPS
    start, shot = max((cut for cut in CUTS if cut[0] <= time), key=lambda cut: cut[0])
    return shot(time - start).tobytes()


def encoder(file):
    """Takes raw frames as input 0, the music as input 1 and then the sounds."""
    inputs = ["-f", "rawvideo", "-pix_fmt", "rgb24", "-s", "{}x{}".format(*shots.SIZE), "-r", FPS, "-i", "-",
              "-ss", MUSIC_ENDING - CUTS[-1][0], "-i", ASSETS / MUSIC]
    graph = [f"[0]scale=1024:576:flags=area,vignette=PI/6,fade=in:d=0.15,fade=out:st={LENGTH - .25}:d=0.25[picture]"]
    for number, (name, start, volume) in enumerate(SOUNDS, 2):
        inputs += ["-i", ASSETS / f"sounds/{name}.ogg"]
        graph.append(f"[{number}]volume={volume},adelay={round(start * 1000)}:all=1[s{number}]")
    graph.append("[1]" + "".join(f"[s{number}]" for number in range(2, len(SOUNDS) + 2))
                 + f"amix={len(SOUNDS) + 1}:normalize=0,volume=0.7,alimiter=limit=0.8:level=0,"
                 + f"afade=in:d=0.1,afade=out:st={LENGTH - .8}:d=0.8[sound]")
    command = ["ffmpeg", "-v", "error", "-y", *inputs, "-filter_complex", ";".join(graph), "-map", "[picture]",
               "-map", "[sound]", "-t", LENGTH, "-c:v", "libx264", "-preset", "slow", "-crf", 22, "-maxrate", "1900k",
               "-bufsize", "2M", "-pix_fmt", "yuv420p", "-c:a", "aac", "-b:a", "96k", "-movflags", "+faststart",
               "-fflags", "+bitexact", file]
    return subprocess.Popen(list(map(str, command)), stdin=subprocess.PIPE)


def main():
    file = ASSETS / "videos/trailer.mp4"
    file.parent.mkdir(exist_ok=True)
    shots.backdrop()  # Builds the models once, before the workers fork.
    with Pool(WORKERS) as pool, encoder(file) as ffmpeg:
        for picture in pool.imap(frame, range(round(LENGTH * FPS))):
            ffmpeg.stdin.write(picture)
    if ffmpeg.returncode:
        raise SystemExit("ffmpeg failed")


if __name__ == "__main__":
    main()
