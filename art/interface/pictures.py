"""The pictures that are too large for the atlas: name -> (drawing, width, height, pixels per unit)."""
import math
import random

from svg import *


def emblem():
    """A gate tower before the sun, in a tile star; 128 units square."""
    tower = "M42 98V58H38V44H46V50H53V44H60V50H68V44H75V50H82V44H90V58H86V98H73V80Q73 71 64 65Q55 71 55 80V98Z"
    return (path(tile_star(64, 64, 62), "gold", "#6E4610", 1.5) + path(tile_star(64, 64, 55), "lapis") + circle(64, 64, 40, "flame", "gold", 2)
            + path("M27 80Q45 72 64 82T101 80A40 40 0 0 1 27 80Z", "#7A3A2A") + path(tower, INK) + line("M64 46V29", INK, 1.6)
            + path("M65 28L79 33L65 38Z", TEAL) + line("M43 61H85", TEAL, 2))


def lettering(text, x, y, size, family, spacing=0, fill="gold"):
    common = f'x="{x}" y="{y}" font-family="{family}" font-weight="bold" font-size="{size}" letter-spacing="{spacing}" text-anchor="middle"'
    return shadowed(f'<text {common} fill="{INK}" stroke="{INK}" stroke-width="{size / 8}" stroke-linejoin="round">{text}</text>'
                    f'<text {common} fill="{paint(fill)}" stroke="{paint(fill)}" stroke-width="{size / 45}">{text}</text>')


def logo():
    rule = line("M62 257H128", GOLD, 2) + path(tile_star(52, 257, 7), "gold", INK, .8)
    return (moved(shadowed(emblem()), "translate(192 2) scale(1.06)") + lettering("THALOR", 260, 222, 96, "Noto Serif", 3) + rule
            + mirrored(rule, 520) + lettering("DEFENCE", 264, 270, 36, "Noto Serif", 9, "cream")
            + lettering("دفاع تالور", 260, 324, 36, "Noto Kufi Arabic", fill="teal"))


def ridge(base, height, roughness, seed, color):
    chance = random.Random(seed)
    peaks = "".join(f"L{x + chance.uniform(-20, 20):.0f} {base - height * chance.random() * (1 if i % 2 else .35):.0f}"
                    for i, x in enumerate(range(-40, 1400, roughness)))
    return path(f"M-60 720{peaks}L1400 720Z", color)


def skyline(color):
    def battlements(x, y, width):
        return "".join(box(x + i, y - 9, 8, 10, 0, color) for i in range(0, width - 6, 14))

    def tower(x, y, width):
        return (box(x, y, width, 640 - y, 0, color) + box(x - 5, y, width + 10, 14, 0, color) + battlements(x - 5, y, width + 10)
                + glow(x + width / 2, y + 42, 20, "#FFB040", .7) + path(f"M{x + width / 2 - 4} {y + 50}v-12l4 -6l4 6v12Z", "#FFD27A"))

    def cypress(x, height):
        return path(f"M{x} {610 - height}Q{x + 24} 580 {x + 6} 620H{x - 6}Q{x - 24} 580 {x} {610 - height}Z", color)

    dome = path("M196 500Q168 440 240 402L242 376L244 402Q316 440 288 500Z", color) + box(190, 496, 104, 120, 0, color)
    gate = path("M960 640V470H1090V640H1056V545Q1056 515 1025 498Q994 515 994 545V640Z", color) + battlements(960, 470, 134)
    return (box(0, 556, 430, 90, 0, color) + battlements(0, 556, 430) + box(1090, 556, 200, 90, 0, color) + battlements(1090, 556, 200)
            + box(860, 566, 100, 80, 0, color) + battlements(860, 566, 100) + dome + gate + tower(70, 440, 54) + tower(360, 490, 40)
            + tower(925, 430, 40) + tower(1085, 430, 40) + cypress(470, 120) + cypress(500, 85) + cypress(820, 105) + cypress(1220, 170))


def backdrop():
    chance = random.Random(4)
    sky = ('<linearGradient id="sky" x2="0" y2="1"><stop stop-color="#0A1440"/><stop offset=".42" stop-color="#2B3585"/>'
           '<stop offset=".62" stop-color="#A8587A"/><stop offset=".76" stop-color="#F59A52"/></linearGradient>' + box(0, 0, 1280, 720, 0, "url(#sky)"))
    stars = "".join(circle(chance.uniform(0, 1280), y, chance.uniform(.5, 1.4), CREAM, opacity=.9 - y / 360)
                    for y in (chance.uniform(0, 300) for _ in range(150)))
    dragon = path("M-22 -2L-10 -8L-2 -13L-4 -6Q8 -3 20 3L12 -26L26 -44L78 -50Q62 -42 64 -33Q50 -32 52 -20Q41 -16 44 5"
                  "Q70 14 98 -2L92 10Q66 22 42 14L46 24L36 21L31 14L25 22L22 13Q4 4 -8 0Z", "#1B1740")
    return (sky + stars + glow(660, 545, 330, "#FFC46A", .85) + circle(660, 540, 62, "#FFE9B0") + ridge(560, 130, 75, 2, "#8A4A72")
            + ridge(590, 90, 60, 7, "#5A3566") + moved(dragon, "translate(1030 250) scale(1.3)") + moved(dragon, "translate(1160 320) scale(.6)")
            + skyline("#221A45") + path("M0 625Q260 590 560 622T1280 612V720H0Z", "#191438") + path("M0 690Q400 640 760 676T1280 660V720H0Z", "#0E0C28"))


def finger_print():
    chance = random.Random(3)
    ridges = ""
    for i in range(11):
        width, height = 5 + 6.4 * i, 9 + 8.4 * i
        dashes = " ".join(f"{chance.uniform(25, 110):.0f} {chance.uniform(6, 10):.0f}" for _ in range(6))
        ridges += (f'<ellipse cx="{80 + math.sin(i * .5) * 1.5:.1f}" cy="100" rx="{width}" ry="{height}" fill="none" stroke="#FFF" stroke-width="3.2" '
                   f'stroke-linecap="round" stroke-dasharray="{dashes}" transform="rotate({6 - i * .6} 80 100)"/>')
    return ridges


def edge_glow(color, clear_radius):
    return (f'<radialGradient id="edge" r=".72"><stop offset="{clear_radius}" stop-color="{color}" stop-opacity="0"/>'
            f'<stop offset="1" stop-color="{color}"/></radialGradient>' + box(0, 0, 640, 360, 0, "url(#edge)"))


def along_edges(draw, count, seed):
    chance = random.Random(seed)
    angles = [2 * math.pi * (i + chance.random()) / count for i in range(count)]
    reach = lambda angle: chance.uniform(.9, 1.05) / max(abs(math.cos(angle)), abs(math.sin(angle)))
    return "".join(draw(320 + 320 * r * math.cos(a), 180 + 180 * r * math.sin(a), chance) for a, r in ((a, reach(a)) for a in angles))


def splat(x, y, chance, size=16):
    blots = ((chance.uniform(0, 2 * math.pi), chance.random() ** 1.5) for _ in range(22))
    return "".join(circle(x + 2.6 * size * far * math.cos(angle), y + 2.6 * size * far * math.sin(angle), size * (1.08 - far) ** 2 + .6, "#8E1016")
                   for angle, far in blots)


def crystal(x, y, chance):
    arm = line("M0 0V-30M-7 -24L0 -17L7 -24M-9 -16L0 -8L9 -16", "#F2FDFF", 1.2, .55)
    return moved(around(arm, 6, 0, 0), f"translate({x:.0f} {y:.0f}) rotate({chance.uniform(0, 60):.0f}) scale({chance.uniform(.5, 1.5):.2f})")


PICTURES = {
    "logo": (logo(), 520, 350, 2),
    "emblem": (emblem(), 128, 128, 2),
    "backdrop": (backdrop(), 1280, 720, 1.5),
    "finger_print": (finger_print(), 160, 200, 2),
    "vignette": (edge_glow("#FFFFFF", .45), 640, 360, .5),
    "frost": (edge_glow("#9FE6FF", .62) + along_edges(crystal, 46, 1), 640, 360, 1.5),
    "blood": (edge_glow("#7A0C12", .6) + along_edges(splat, 15, 2), 640, 360, 1.5),
    "blood_drop": (splat(64, 64, random.Random(9), 22), 128, 128, 2),
}
