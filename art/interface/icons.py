"""Icons on a 64-unit square: cream glyphs for buttons, and painted ones for things that are owned."""
from svg import *

SHIELD = "M32 5Q43 12 55 12Q57 44 32 60Q7 44 9 12Q21 12 32 5Z"
FLAME = "M33 4Q35 17 45 26Q54 35 51 45Q47 59 32 59Q16 59 13 45Q11 34 21 24Q22 32 26 33Q24 16 33 4Z"
DROP = "M32 5Q52 30 51 41A19 19 0 0 1 13 41Q12 30 32 5Z"
CHEVRON = line("M40 13L21 32L40 51", width=9)
TURN = line("M51 47A21 21 0 0 0 22 21", width=7) + path("M7 31L13 8L31 28Z")
WALL = path("M6 58V36H16V42H27V36H37V42H48V36H58V58Z")
SWORD = moved(path("M32 -3L37 5V42H27V5Z") + line("M22 45H42M32 45V61", width=5.5), "rotate(42 32 32)")
SNOW = around(line("M32 32V7M25 12L32 19L39 12", width=4.2), 6)
HOURGLASS = line("M17 8H47M17 56H47", width=6) + line("M21 9Q20 25 32 32Q20 39 21 55M43 9Q44 25 32 32Q44 39 43 55", width=4) + path("M25 20H39L32 29ZM32 42L41 54H23Z")

GLYPHS = {
    "left": CHEVRON,
    "right": mirrored(CHEVRON),
    "close": line("M17 17L47 47M47 17L17 47", width=9),
    "check": line("M12 34L26 48L53 17", width=9),
    "play": path("M19 11L53 32L19 53Z", stroke=CREAM, width=4),
    "pause": box(15, 12, 12, 40, 3) + box(37, 12, 12, 40, 3),
    "skip": path("M8 15L31 32L8 49ZM33 15L56 32L33 49Z", stroke=CREAM, width=3),
    "upgrade": line("M14 31L32 13L50 31M14 51L32 33L50 51", width=8),
    "info": circle(32, 13, 6) + line("M25 27H33V51M23 52H42", width=7),
    "settings": around(box(26.5, 4, 11, 13, 2.5, CREAM), 8) + circle(32, 32, 14, "none", CREAM, 11),
    "trophy": path("M17 7H47V22Q47 36 35 39V47H45V57H19V47H29V39Q17 36 17 22Z") + line("M17 13H8Q7 29 20 31M47 13H56Q57 29 44 31", width=4),
    "leaderboard": box(23, 26, 18, 32, 2) + box(4, 37, 17, 21, 2) + box(43, 43, 17, 15, 2) + path(star(32, 13, 11, 4.8, 5)),
    "mail": path("M6 19L32 39L58 19V51H6ZM8 13H56L32 32Z", stroke=CREAM, width=1.5),
    "gift": path("M8 21H29V31H8ZM35 21H56V31H35ZM12 35H29V57H12ZM35 35H52V57H35Z") + line("M32 19Q14 19 18 9Q26 3 32 19Q38 3 46 9Q50 19 32 19", width=4),
    "shield": path(SHIELD + tile_star(32, 30, 12)),
    "video": path("M12 12H52Q60 12 60 20V44Q60 52 52 52H12Q4 52 4 44V20Q4 12 12 12ZM25 21V43L44 32Z"),
    "repair": moved(box(13, 5, 38, 18, 4) + box(27.5, 26, 9, 38, 4), "rotate(40 32 32)"),
    "timer": circle(32, 35, 21, "none", CREAM, 6) + line("M32 23V35L40 41M25 6H39", width=5.5),
    "lock": path("M12 28H52V58H12ZM32 35A5 5 0 0 0 30 44V51H34V44A5 5 0 0 0 32 35Z", stroke=CREAM, width=1) + line("M21 28V19A11 11 0 0 1 43 19V28", width=6.5),
    "user": circle(32, 20, 13) + path("M8 57Q9 37 32 37Q55 37 56 57Z"),
    "cloud": path("M17 50A12.5 12.5 0 0 1 15 25A16 16 0 0 1 46 23A13.5 13.5 0 0 1 48 50Z"),
    # A disk, with the tile star on its label: kept on this machine.
    "saved": path("M12 6H45L58 19V52Q58 58 52 58H12Q6 58 6 52V12Q6 6 12 6ZM18 10V23H41V10ZM14 33V54H50V33Z")
             + box(32, 12.5, 5.5, 8, 1) + path(tile_star(32, 43.5, 7.5)),
    "home": path("M32 6L60 32H52V57H38V40H26V57H12V32H4Z"),
    "quit": line("M20 16A21 21 0 1 0 44 16M32 7V31", width=7),
    "globe": circle(32, 32, 25, "none", CREAM, 4.5) + line("M32 7Q12 32 32 57Q52 32 32 7M10 23H54M10 41H54", width=3.5),
    "link": line("M27 12H11V53H52V37M30 34L54 10M39 9H55V25", width=6),
    "battle": SWORD + mirrored(SWORD),
    "skull": path("M32 6Q55 6 55 29Q55 40 46 44V56H39V50H35V56H29V50H25V56H18V44Q9 40 9 29Q9 6 32 6ZM22 24A6.5 6.5 0 1 0 22.1 24ZM42 24A6.5 6.5 0 1 0 42.1 24ZM32 37L28 44H36Z"),
    "busy": "".join(moved(circle(32, 9, 3 + i * .4, CREAM, opacity=.2 + i * .11), f"rotate({45 * i} 32 32)") for i in range(8)),
    "fire": path(star(32, 32, 29, 13, 8) + "M32 25A7 7 0 1 0 32.1 25Z"),
    "aim": circle(32, 32, 20, "none", CREAM, 4.5) + around(line("M32 5V20", width=4.5), 4) + circle(32, 32, 3.5),
    "cover_down": WALL + line("M20 17L32 28L44 17M32 6V26", width=6),
    "cover_up": WALL + line("M20 17L32 6L44 17M32 8V28", width=6),
    "turn_left": TURN,
    "turn_right": mirrored(TURN),
    "snow": SNOW,
    "hourglass": HOURGLASS,
    "mouse_left": box(15, 5, 34, 54, 17, "none", CREAM, 4) + path("M32 5V29H15V22Q15 5 32 5Z", TEAL, CREAM, 3),
    "mouse_right": box(15, 5, 34, 54, 17, "none", CREAM, 4) + path("M32 5V29H49V22Q49 5 32 5Z", TEAL, CREAM, 3),
}


def chest(body, trim, is_open):
    base = box(7, 33, 50, 24, 3, body, INK, 1) + path("M12 33H18V57H12ZM46 33H52V57H46Z", trim, INK, .6) + box(7, 52, 50, 5, 0, trim, INK, .6)
    if is_open:
        lid = path("M10 31L6 12Q32 2 58 12L54 31Z", body, INK, 1) + path("M14 30L11 15Q32 8 53 15L50 30Z", INK, opacity=.65)
        return lid + path("M7 34L11 28H53L57 34Z", "#120C0A", GOLD, .6) + base + box(28, 33, 8, 7, 1.5, trim, INK, .6)
    lid = (path("M7 34V25Q7 12 20 12H44Q57 12 57 25V34Z", body, INK, 1)
           + path("M12 34V16Q15 12.5 18 12.2V34ZM46 34V12.2Q49 12.5 52 16V34Z", trim, INK, .6) + box(7, 30, 50, 5, 0, trim, INK, .6))
    return base + lid + path(tile_star(32, 35, 8), trim, INK, .7) + circle(32, 35, 2.8, TEAL, INK, .5)


PAINTED = {
    "coin": circle(32, 34, 27, "#8A5A12") + circle(32, 31, 27, "gold", "#8A5A12", 1.5) + circle(32, 31, 20.5, "#D69A28", "#FFE9A0", 1.2)
            + path(tile_star(32, 31, 15), "gold", "#A8701A", 1) + circle(32, 31, 4.5, "#C98A1E"),
    "diamond": path("M17 10H47L60 26L32 58L4 26Z", "#2FB6E8", "#0C4A80", 1.5) + path("M17 10L22 26H4ZM47 10L42 26H60Z", "#8FE9FF")
               + path("M32 10L42 26H22Z", "#E6FDFF") + path("M22 26H42L32 58Z", "#6FDCFA") + path("M42 26H60L32 58Z", "#1784C4"),
    "star_on": path(star(32, 34, 28, 13, 5), "gold", "#8A5A12", 2),
    "star_off": path(star(32, 34, 28, 13, 5), "#0C173F", "#4560B0", 2),
    "xp": path(tile_star(32, 32, 29), "gold", "#8A5A12", 1.2) + circle(32, 32, 18, "teal", "#0A4A55", 1.2) + path(star(32, 33, 13, 5.5, 5)),
    "heart": path("M32 57Q4 38 6 21Q9 8 21 8Q29 9 32 17Q35 9 43 8Q55 8 58 21Q60 38 32 57Z", "crimson", CREAM, 2.5),
    "armor": path(SHIELD, "steel", CREAM, 2.5) + path(tile_star(32, 30, 11), "blue"),
    "heat": path(FLAME, "flame", CREAM, 2.5) + path("M32 36Q42 46 38 53Q32 58 26 53Q22 46 32 36Z", "#FFF0B0"),
    "blood": path(DROP, "crimson", CREAM, 2.5) + line("M21 42Q22 50 29 52", CREAM, 3, .6),
}
for number, (body, trim) in enumerate((("wood", "bronze"), ("blue", "steel"), ("crimson", "gold")), 1):
    PAINTED[f"chest{number}"] = chest(body, trim, False)
    PAINTED[f"chest{number}_open"] = chest(body, trim, True)

# Equipment, at four levels: leather, bronze, black iron, gold.
TIERS = (("wood", "bronze"), ("bronze", "steel"), ("iron", "steel"), ("gold", "cream"))


def armor(level, metal, trim):
    shoulder = path("M20 10Q5 10 3 26Q12 28 18 22Z", metal, INK, .9) + (path("M5 17L1 8L11 12Z", trim, INK, .6) if level > 1 else "")
    skirt = "".join(path(f"M{x} 48H{x + 7}V58L{x + 3.5} 61L{x} 58Z", metal, INK, .7) for x in (18, 25, 32, 39))
    return (skirt + path("M16 11L25 7Q32 16 39 7L48 11Q45 22 49 30L45 49H19L15 30Q19 22 16 11Z", metal, INK, 1)
            + line("M32 14V44M19 35Q32 42 45 35", INK, .7, .5) + line("M25 7.500Q32 16 39 7.5", GOLD, 1.6)
            + (shoulder + mirrored(shoulder) if level else "") + box(18, 44, 28, 5.5, 1.5, trim, INK, .7)
            + path(tile_star(32, 26, 5 + level), trim, INK, .6) + circle(32, 26, 2 + level * .5, TEAL))


def cooler(level, metal, trim):
    handle = line("M25 15Q9 13 14 31", INK, 4.2) + line("M25 15Q9 13 14 31", GOLD, 2.6)
    return ((handle + mirrored(handle) if level else "") + box(22, 55, 20, 6, 2, metal, INK, .8)
            + path("M26 11H38V21Q53 26 53 39Q53 57 32 57Q11 57 11 39Q11 26 26 21Z", "ice", INK, 1)
            + box(23, 8, 18, 6, 2, metal, INK, .8) + path("M27 8Q32 -3 37 8Z", trim, INK, .7) + box(24, 19, 16, 4, 1.5, metal, INK, .7)
            + circle(32, 40, 13, "blue", metal, 1.5 + level * .6) + moved(SNOW, "translate(20.5 28.5) scale(.36)"))


def barrel(level, metal, trim):
    hoops = "".join(path(f"M{x} {y}Q32 {y + 6} {64 - x} {y}V{y + 4}Q32 {y + 10} {x} {y + 4}Z", trim if level == 0 else metal, INK, .7)
                    for x, y in ((12.5, 22), (12.5, 46)))
    return (path("M16 16Q7 37 16 57Q32 63 48 57Q57 37 48 16Z", "wood" if level < 2 else "crimson", INK, 1)
            + line("M24 19Q20 38 24 59M32 20V60M40 19Q44 38 40 59", INK, .6, .45) + hoops
            + path("M16 16Q32 8 48 16Q32 23 16 16Z", "#4A2A16", INK, 1) + line("M32 15Q33 5 43 7", "#E9D3A0", 1.8)
            + glow(45, 7, 8, "#FFB040") + path(star(45, 7, 6, 2, 6), "#FFF0B0")
            + moved(path(FLAME, "flame", INK, 2), "translate(23 29) scale(.28)"))


def slow_motion(level, metal, trim):
    cap = lambda y: box(13, y, 38, 6.5, 2.5, metal, INK, .9)
    halo = around(circle(32, 3.5, 1.5, TEAL), 4 + 4 * level) if level else ""
    return (halo + glow(32, 32, 28, TEAL, .6) + path("M20 12H44Q45 26 34 32Q45 38 44 52H20Q19 38 30 32Q19 26 20 12Z", "#CFF6FF", INK, .9, .85)
            + path("M23 20H41Q39 27 32 31Q25 27 23 20ZM32 41Q41 46 43 52H21Q23 46 32 41Z", "gold") + line("M32 31V43", GOLD, 1)
            + box(15, 11, 3, 42, 1, trim, INK, .6) + box(46, 11, 3, 42, 1, trim, INK, .6) + cap(6) + cap(51.5))


EQUIPMENT = {f"{name}{level + 1}": draw(level, *TIERS[level])
             for name, draw in (("Armor", armor), ("Cooler", cooler), ("Barrel", barrel), ("SlowMotion", slow_motion))
             for level in range(len(TIERS))}
