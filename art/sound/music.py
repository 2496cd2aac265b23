"""The tracks, as notes. Each gives its passages in the order of the file."""
from dataclasses import dataclass

from band import CHAHARGAH, ESFAHAN, HOMAYUN, SHUR, Passage


@dataclass
class Piece:
    mode: tuple
    eighths_per_minute: int
    eighths_per_bar: int
    key: int = 0  # Semitones above D.
    hall: float = .3
    level: float = -21  # Decibels, over the loop.


def battle(piece, riff, theme, answer, roots, groove, heavy, fill, lead):
    """24 bars: the riff, the theme, the answer, a breath, and the theme with everyone. Tunes and roots are 4 bars long."""
    whole = piece.eighths_per_bar
    shaker = "s." * whole
    fifths = " ".join(f"{root}+{root + 4}:{whole}" for root in roots)
    bass = " ".join(f"{root}:{whole}" for root in roots)

    lead_in = Passage(piece, 2).play("oud", 0, riff, force=.8).beat(0, groove + fill).play("bass", 0, f"1:{2 * whole}")

    loop = Passage(piece, 24).play("oud", 0, riff, 12).beat(0, groove * 3 + fill, 6)
    loop.play("tar", 0, riff, 2).play("bass", 0, f"1:{2 * whole}", 2).beat(0, heavy, 4, .7)
    loop.play("tar", 4, theme, octave=1).play("santur", 4, theme, force=.6).play("bass", 4, bass, 3)
    loop.play(lead, 8, theme).play("tar", 8, riff, 4, .7).play("strings", 8, fifths, 2, .85).beat(4, heavy, 12)
    loop.play(lead, 12, answer).play("santur", 12, answer, force=.7).beat(8, shaker, 8)
    loop.play("ney", 16, answer).play("choir", 16, f"1+5:{2 * whole}", 2).beat(19, heavy)
    loop.play(lead, 20, theme).play("horns", 20, theme).play("tar", 20, theme, octave=1).play("choir", 20, fifths)
    loop.play("bass", 20, bass).play("strings", 20, fifths).beat(20, heavy, 4, 1.1).beat(20, shaker, 4)
    for bar in (8, 20):
        loop.beat(bar, "G".ljust(2 * whole, "."))
    return piece, {"lead_in": lead_in, "loop": loop, "ending": flourish(piece)}


def flourish(piece):
    whole = piece.eighths_per_bar
    cadence = f"5 4:.5 3:.5 2 0 1:{2 * whole - 4}"
    ending = Passage(piece, 2).play("tar", 0, cadence, octave=1).play("horns", 0, cadence).play("oud", 0, cadence)
    ending.play("strings", 0, f"-:4 1+5+8:{2 * whole - 4}")
    return ending.beat(0, "B.TkT.D.B".ljust(4 * whole, ".")).beat(0, "........G".ljust(4 * whole, "."))


def menu(piece, ripple, theme, answer, roots, groove, lead):
    """24 slow bars: santur alone, the theme, its answer, both again on the tar, and the theme in unison."""
    whole = piece.eighths_per_bar
    fifths = " ".join(f"{root}+{root + 4}:{whole}" for root in roots)
    lead_in = Passage(piece, 1).play("santur", 0, f"1:.5 2:.5 3:.5 4:.5 5:{whole - 2}", force=.7)
    loop = Passage(piece, 24).play("santur", 0, ripple, 12, .5).play("strings", 0, fifths, 6, .6)
    loop.play("oud", 0, " ".join(f"{root}:{whole - 2} {root + 4}:2" for root in roots), 6, .7)
    loop.play(lead, 4, theme, force=.9).play(lead, 8, answer, force=.9).beat(4, groove, 20, .5)
    loop.play("tar", 12, theme, octave=1).play("tar", 16, answer, octave=1).play("choir", 16, fifths, 2, .6)
    loop.play(lead, 20, theme).play("tar", 20, theme, force=.6)
    ending = Passage(piece, 1).play("santur", 0, f"5:.5 3:.5 2:.5 0:.5 1:{whole - 2}", force=.7).play("oud", 0, f"1:{whole}")
    return piece, {"lead_in": lead_in, "loop": loop, "ending": ending}


def caravan():
    return battle(Piece(SHUR, 330, 6), riff="1 1 5 1 4 3 | 1 1 5 0 2 0",
                  theme="5:2 5 4 5 6 | 5:2 4 3:2 4 | 5 4 3 4 3 2 | 3 2 0 1:3",
                  answer="8:2 8 7 8 9 | 8:2 7 6:2 5 | 7 6 5 6 5 4 | 3 4 6 5:3", roots=(1, 1, 0, 1),
                  groove="D.kkT.D.T.kk", heavy="B.....B...B.", fill="D.TkTkD.TTTT", lead="kamancheh")


def gates():
    return battle(Piece(CHAHARGAH, 272, 8), riff="1 1:.5 1:.5 5 1 1 2 3 2 | 1 1:.5 1:.5 5 1 -1 0 1 0",
                  theme="-1:1.5 1:.5 1:3 2 3 4 | 5:3 4:.5 3:.5 4 3 2:2 | 3 4 5 6 5:2 4 3 | 2:1.5 3:.5 2 0 1:4",
                  answer="5:1.5 8:.5 8:3 7 6 5 | 6:3 5:.5 4:.5 5:4 | 8 7 6 5 6 5 4 3 | 4 3 2 3 5:4", roots=(1, 1, 4, 1),
                  groove="D.kkT.kD.kD.T.kk", heavy="B.....B.B.......", fill="D.TkD.TkTkTkTTTT", lead="sorna")


def embers():
    return battle(Piece(HOMAYUN, 300, 7, key=-2), riff="1 1 2 1 3 2 1 | 1 1 2 1 0 -1 0",
                  theme="1:2 3 4 5:3 | 6 5 4 3 4:3 | 4:2 5 4 3 2 3 | 2:2 0:2 1:3",
                  answer="8:2 7 6 7:3 | 6 7 6 5 4:3 | 4 5 6 7 8 7 6 | 5:2 4 6 5:3", roots=(1, 4, 0, 1),
                  groove="D.kkT.kkD.T.Tk", heavy="B.......B...B.", fill="D.TkD.TkTkTTTT", lead="sorna")


def div():
    return battle(Piece(HOMAYUN, 296, 8, key=-4, hall=.38), riff="1 1 1 2 1 1 3 2 | 1 1 1 2 1 0 -1 0",
                  theme="5:3 6:3 5:2 | 4 3 4 5 3:2 2:2 | 4:3 6:3 7:2 | 6 5 4 2 1:4",
                  answer="8:3 9:3 8:2 | 7 6 7 8 6:2 5:2 | 7 7 6 5 6 6 5 4 | 3 4 5 6 5:4", roots=(1, 1, 4, 1),
                  groove="D.kT.kD.kkT.D.Tk", heavy="B.....B.....B...", fill="DkTkDkTkDTDTTTTT", lead="kamancheh")


def garden():
    return menu(Piece(ESFAHAN, 150, 6, hall=.5, level=-24), ripple="1 5 8 5 3 5 | 1 5 8 9 8 5",
                theme="5:3 4 3 4 | 5:2 6 5:3 | 4:2 5 4 3 2 | 3 2 0 1:3",
                answer="8:3 7 6 5 | 6:2 7 8:3 | 8 7 6 5:2 4 | 3 4 6 5:3", roots=(1, 1, 4, 1), groove="D...k.T...kk", lead="ney")


def dusk():
    return menu(Piece(HOMAYUN, 168, 8, key=-2, hall=.55, level=-24), ripple="1 5 8 5 1 4 5 4 | 1 5 8 5 6 5 4 5",
                theme="3:2 4 5 5:4 | 6 5 4 3 4:4 | 4:2 6 5 4 3 2:2 | 3 2 1 0 1:4",
                answer="5:2 7 8 8:4 | 9 8 7 6 5:4 | 7:2 6 5 6 5 4:2 | 3 2 3 4 5:4", roots=(1, 4, 0, 1),
                groove="D.....k.T...k.k.", lead="kamancheh")


def approach():
    piece = Piece(SHUR, 288, 8, hall=.4)
    lead_in = Passage(piece, 1).beat(0, "B.k.k.kkTkTkTTTT").beat(0, "G...............")
    running = Passage(piece, 4).beat(0, "D.kkT.kkD.kkT.Tk", 4).beat(0, "B.......B.......", 4)
    running.play("oud", 0, "1 1 1 2 1 1 3 2", 4).play("strings", 0, "1+5:16 0+4:8 1+5:8").play("horns", 0, "1:6 3:2 5:8 4:6 3:2 5:8")
    slow = Passage(piece, 4).beat(0, "B..D" + "." * 28, 2, .8).play("choir", 0, "1+5:32").play("ney", 0, "5:10 4:2 3:2 2:2 1:16")
    return piece, {"lead_in": lead_in, "loop": running, "slow": slow, "ending": flourish(piece)}


TRACKS = {track.__name__.capitalize(): track for track in (caravan, gates, embers, div, garden, dusk, approach)}
