"""Panels, buttons, bars and HUD marks: name -> (drawing, width, height, slice border)."""
from svg import *

WHITE = "#FFFFFF"


def panel():
    corner = path(tile_star(15, 15, 7.5), "gold", INK, .6) + circle(15, 15, 2.8, TEAL)
    return (box(1, 3, 126, 124, 14, INK, opacity=.55) + box(2, 2, 124, 122, 13, "lapis", "gold", 2.5)
            + box(8, 8, 112, 110, 8, "none", GOLD, .8, .45)
            + "".join(moved(corner, f"translate({x} {y})") for x in (0, 98) for y in (0, 96)))


def button(face, lip):
    return (box(2, 7, 92, 56, 14, INK, opacity=.5) + box(2, 4, 92, 57, 14, lip)
            + box(2, 2, 92, 54, 13, face, "gold", 2) + box(7, 5, 82, 20, 9, WHITE, opacity=.13))


def round_button(face):
    return (circle(36, 38, 33, INK, opacity=.5) + circle(36, 35, 32, face, "gold", 2.5)
            + circle(36, 35, 27.5, "none", GOLD, .7, .4) + path("M12 28A25 25 0 0 1 60 28Q36 20 12 28Z", WHITE, opacity=.12))


def ribbon():
    tip = path(tile_star(27, 31, 9), "gold", INK, .6) + circle(27, 31, 3.4, TEAL)
    outline = "M30 4H162Q174 18 189 31Q174 44 162 58H30Q18 44 3 31Q18 18 30 4Z"
    return moved(path(outline, INK, opacity=.5), "translate(0 3)") + path(outline, "blue", "gold", 2.5) + tip + mirrored(tip, 192)


def tab(face, edge):
    return path("M2 62V16Q2 2 16 2H80Q94 2 94 16V62Z", face, edge, 2)


def toggle(is_on):
    return (box(2, 5, 76, 34, 17, "teal" if is_on else "#0A1436", "gold" if is_on else "#5A6BA0", 2)
            + shadowed(circle(60 if is_on else 20, 22, 13.5, "cream" if is_on else "#8794BE")))


def crosshair():
    ticks = around("".join(line("M32 9V20", color, width, opacity) for color, width, opacity in ((INK, 4.5, .6), (CREAM, 2.2, 1))), 4)
    return ticks + circle(32, 32, 3, INK, opacity=.6) + circle(32, 32, 1.8, CREAM)


def sights():
    marks = line("M128 14V84", INK, 3, .85) + line("M128 84V116", INK, 1, .9) + line("M123 96H133M125 106H131", INK, 1, .9)
    return circle(128, 128, 114, "none", INK, 5, .85) + circle(128, 128, 110.5, "none", GOLD, 1.2) + around(marks, 4, 128, 128) + circle(128, 128, 1.5, "#FF4A3A")


def minimap():
    rings = "".join(circle(80, 80, radius, "none", TEAL, .8, .4) for radius in (24, 48))
    gate = line("M80 10V70", "#D9B380", 7, .16) + path("M75 2H85L80 11Z", GOLD)
    return circle(80, 80, 75, INK, opacity=.66) + rings + circle(80, 80, 75, "none", "gold", 3) + around(gate, 4, 80, 80)


def fade(direction):
    return (f'<linearGradient id="fade" {direction}><stop stop-color="#FFF" stop-opacity="0"/>'
            '<stop offset="1" stop-color="#FFF"/></linearGradient>' + box(0, 0, 32, 32, 0, "url(#fade)"))


def tile_band():
    return (box(0, 0, 24, 24, 0, "#14286A") + path(tile_star(12, 12, 9), TEAL, GOLD, .8) + circle(12, 12, 2.6, CREAM)
            + line("M-1 .8H25M-1 23.2H25", GOLD, 1.6))


SPRITES = {
    "white": (box(0, 0, 8, 8, 0, WHITE), 8, 8, 3),
    "rounded": (box(0, 0, 32, 32, 10, WHITE), 32, 32, 12),
    "disc": (circle(48, 48, 47, WHITE), 96, 96, 0),
    "ring": (circle(48, 48, 43.5, "none", WHITE, 7), 96, 96, 0),
    "glow": (glow(48, 48, 48, WHITE), 96, 96, 0),
    "rays": (around(path("M64 64L54 0H74Z", "url(#ray)"), 12, 64, 64) + '<radialGradient id="ray" gradientUnits="userSpaceOnUse" '
             'cx="64" cy="64" r="63"><stop stop-color="#FFF"/><stop offset="1" stop-color="#FFF" stop-opacity="0"/></radialGradient>', 128, 128, 0),
    "fade_down": (fade('x2="0" y2="1"'), 32, 32, 0),
    "fade_up": (fade('y1="1" x2="0" y2="0"'), 32, 32, 0),
    "panel": (panel(), 128, 128, 28),
    "plate": (box(1.5, 1.5, 61, 61, 12, "#101F52", opacity=.86) + box(1.5, 1.5, 61, 61, 12, "none", "gold", 1.5), 64, 64, 16),
    "inset": (box(1, 1, 46, 46, 10, "#081030", opacity=.6) + box(1, 1, 46, 46, 10, "none", "#4560B0", 1, .5), 48, 48, 14),
    "card": (box(1, 1, 62, 62, 10, "blue", opacity=.6) + box(1, 1, 62, 62, 10, "none", "#7A97E6", 1, .55), 64, 64, 14),
    "card_lit": (box(1.5, 1.5, 61, 61, 10, "teal", opacity=.5) + box(1.5, 1.5, 61, 61, 10, "none", "gold", 2.5), 64, 64, 14),
    "pill": (box(1, 1, 62, 38, 19, INK, opacity=.78) + box(1, 1, 62, 38, 19, "none", "gold", 1.4), 64, 40, 19),
    "ribbon": (ribbon(), 192, 64, (48, 0, 48, 0)),
    "tile_band": (tile_band(), 24, 24, 0),
    "tile_pattern": (line(tile_star(32, 32, 32), WHITE, 1) + line(tile_star(32, 32, 14), WHITE, 1), 64, 64, 0),
    "button_primary": (button("teal", "#0A4A55"), 96, 64, 22),
    "button_plain": (button("blue", "#0D1B48"), 96, 64, 22),
    "button_gold": (button("bronze", "#45260E"), 96, 64, 22),
    "button_danger": (button("crimson", "#4A0F18"), 96, 64, 22),
    "button_round": (round_button("blue"), 72, 72, 0),
    "button_round_primary": (round_button("teal"), 72, 72, 0),
    "button_hud": (circle(48, 48, 45, INK, opacity=.55) + circle(48, 48, 45, "none", "gold", 2.5), 96, 96, 0),
    "key_cap": (box(1, 2, 26, 25, 6, "#8A6A2A") + box(1, 1, 26, 23, 6, "cream", INK, 1), 28, 28, 10),
    "badge": (circle(16, 16, 14, "crimson", CREAM, 2), 32, 32, 0),
    "tab_on": (tab("teal", "gold"), 96, 64, 18),
    "tab_off": (tab("#13245C", "#4560B0"), 96, 64, 18),
    "bar_back": (box(1, 1, 46, 22, 7, "#060C26", opacity=.85) + box(1, 1, 46, 22, 7, "none", "gold", 1.3), 48, 24, 9),
    "bar_fill": (box(0, 0, 96, 16, 2, "#D0D0D0") + box(0, 0, 96, 8, 2, WHITE), 96, 16, 4),
    "bar_cell": (path("M5 1H23L19 15H1Z", WHITE), 24, 16, 0),
    "knob": (shadowed(path(tile_star(22, 21, 18), "gold", "#7A4E10", 1)) + circle(22, 21, 7, "teal", "#7A4E10", 1), 44, 44, 0),
    "toggle_on": (toggle(True), 80, 44, 0),
    "toggle_off": (toggle(False), 80, 44, 0),
    "mask_hole": (path("M0 0H64V64H0ZM16 3H48Q61 3 61 16V48Q61 61 48 61H16Q3 61 3 48V16Q3 3 16 3Z", WHITE), 64, 64, 20),
    "outline": (box(2, 2, 60, 60, 14, "none", WHITE, 3), 64, 64, 20),
    "crosshair": (crosshair(), 64, 64, 0),
    "sights": (sights(), 256, 256, 0),
    "minimap": (minimap(), 160, 160, 0),
    "map_dot": (circle(8, 8, 6.5, WHITE, "#333333", 1.5), 16, 16, 0),
    "map_view": ('<radialGradient id="view" gradientUnits="userSpaceOnUse" cx="64" cy="64" r="62"><stop stop-color="#FFF3D6" stop-opacity=".6"/>'
                 '<stop offset="1" stop-color="#FFF3D6" stop-opacity="0"/></radialGradient>' + path("M64 64L24 14Q64 -12 104 14Z", "url(#view)")
                 + path("M64 55L70 70L64 66L58 70Z", "teal", CREAM, 1), 128, 128, 0),
    "map_side": (path("M4 26Q40 -4 76 26L69 32Q40 10 11 32Z", WHITE), 80, 36, 0),
    # Bright at its point and fading along both horns, so that it reads as a glow at the edge of sight, not a blade.
    "damage_mark": ('<linearGradient id="wane" gradientUnits="userSpaceOnUse" x1="4" x2="156"><stop stop-color="#FF3B30" stop-opacity="0"/>'
                    '<stop offset=".5" stop-color="#FF3B30"/><stop offset="1" stop-color="#FF3B30" stop-opacity="0"/></linearGradient>'
                    + path("M4 50Q40 22 68 19L80 2L92 19Q120 22 156 50Q80 20 4 50Z", "url(#wane)"), 160, 56, 0),
}
