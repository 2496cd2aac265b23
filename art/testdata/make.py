"""Small files for the tests of models, animation and sound, with numbers that are easy to check."""
import subprocess

import numpy as np
from PIL import Image

from lib import ASSETS, gltf, shapes
from lib.scene import Clip, Material, Node

DATA = ASSETS.parent / "tests/data"
RATE = 44100


def puppet():
    """Hips with a leg and, on a spine, a head and a two-bone right arm; beside them a textured crate with a lid."""
    body = (shapes.box(.3, 1, .2).move(y=.5).paint((.2, .2, .8)).bind("Leg")
            + shapes.box(.4, .2, .3).move(y=1).paint((.8, .8, .2)).bind("Hips")
            + shapes.box(.4, .6, .2).move(y=1.4).paint((.8, .2, .2)).bind("Spine")
            + shapes.box(.2, .2, .2).move(y=1.9).paint((.8, .6, .4)).bind("Head")
            + shapes.box(1, .1, .1).move(.7, 1.6).paint((.2, .8, .2)).bind("UpperArm"))
    root = Node("Puppet")
    hips = root.add("Hips", position=(0, 1, 0), extras={"mass": 12, "hitBone": "Hips", "zoneCenter": [.1, .2, .3]})
    hips.add("Leg")
    spine = hips.add("Spine", position=(0, .2, 0))
    spine.add("Head", position=(0, .6, 0))
    spine.add("UpperArm", position=(.2, .4, 0)).add("LowerArm", position=(.5, 0, 0)).add("RightHand", position=(.5, 0, 0))
    root.add("Body", body)
    planks = Material("Planks", texture=Image.new("RGB", (2, 2), (200, 120, 40)), double_sided=True)
    root.add("Crate", shapes.box(.5, .5, .5), position=(-2, 0, 1), euler=(0, 90, 0), material=planks).add("Lid", position=(0, .25, .1))

    clips = [
        Clip("Idle", {("Hips", "position"): ([0, 1], [(0, 1, 0), (0, 1, 0)])}, {"loop": True}),
        Clip("Move", {("Hips", "position"): ([0, .5, 1], [(0, 1, 0), (1, 1, 0), (0, 1, 0)]),
                      ("Leg", "rotation"): ([0, .5, 1], [(0, 0, 0), (40, 0, 0), (0, 0, 0)])},
             {"loop": True, "speed": 2, "events": [{"time": 0, "name": "FootStep", "int": -1}, {"time": .5, "name": "FootStep", "int": 1}]}),
        Clip("Strike", {("Spine", "rotation"): ([0, 1], [(0, 0, 0), (0, 60, 0)]), ("Hips", "position"): ([0, 1], [(0, 2, 0), (0, 2, 0)])},
             {"events": [{"time": .25, "name": "Shoot"}, {"time": 1, "name": "EndShoot"}]}),
    ]
    gltf.save(root, DATA / "puppet.glb", clips)


def save_ogg(name, samples):
    subprocess.run(["ffmpeg", "-v", "error", "-y", "-f", "f32le", "-ar", str(RATE), "-ac", str(samples.shape[1]), "-i", "-",
                    "-c:a", "libvorbis", "-q:a", "1", "-fflags", "+bitexact", "-flags", "+bitexact", DATA / name],
                   input=samples.astype("<f4").tobytes(), check=True)


def sounds():
    """A beep, and a stereo sweep long enough to be streamed, in which no two stretches are alike."""
    seconds = np.arange(6 * RATE)[:, None] / RATE
    save_ogg("beep.ogg", .5 * np.sin(2 * np.pi * 440 * seconds[:RATE // 4]))
    save_ogg("sweep.ogg", .5 * np.sin(2 * np.pi * seconds * (np.array([200, 300]) + 20 * seconds)))


def movie():
    """Two seconds at 4:3, red over green and then blue, with a mono tone at another rate than the mix's."""
    frames = np.zeros((20, 48, 64, 3), "u1")
    frames[:10, :24, :, 0] = frames[:10, 24:, :, 1] = frames[10:, :, :, 2] = 255
    subprocess.run(["ffmpeg", "-v", "error", "-y", "-f", "rawvideo", "-pix_fmt", "rgb24", "-s", "64x48", "-r", "10", "-i", "-",
                    "-f", "lavfi", "-i", "sine=440:r=22050:d=2", "-pix_fmt", "yuv420p", "-b:a", "16k",
                    "-movflags", "+faststart", "-fflags", "+bitexact", DATA / "clip.mp4"], input=frames.tobytes(), check=True)


DATA.mkdir(parents=True, exist_ok=True)
puppet()
sounds()
movie()
