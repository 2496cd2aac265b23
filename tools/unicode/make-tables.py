#!/usr/bin/env python3
"""Writes src/engine/core/UnicodeTables.cpp from the Unicode character database.

The tables hold what the text shaper and the text layout need: the bidirectional class of every character, bracket
pairs, mirrored glyphs, the Arabic joining types, the Arabic presentation forms, the default-ignorable characters and
the characters that are shown as emoji unless a variation selector asks otherwise, the pictographs that emoji
sequences are made of, and the marks that sit on the character before them.
The generated file is committed, so that a build needs no data files. Run it again after a new database is installed:

    tools/unicode/make-tables.py [DATABASE_FOLDER]      # /usr/share/unicode by default
"""

import pathlib
import re
import shutil
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUTPUT = ROOT / "src/engine/core/UnicodeTables.cpp"

# Must match the enumerations of engine/core/Unicode.h.
BIDI_CLASSES = ["L", "R", "AL", "EN", "ES", "ET", "AN", "CS", "NSM", "BN", "B", "S", "WS", "ON",
                "LRE", "LRO", "RLE", "RLO", "PDF", "LRI", "RLI", "FSI", "PDI"]
JOINING_TYPES = ["U", "R", "L", "D", "C", "T"]
FORMS = ["isolated", "final", "initial", "medial"]


def rows(path):
    for line in path.read_text(encoding="utf-8").splitlines():
        line = line.split("#", 1)[0].strip()
        if line:
            yield [field.strip() for field in line.split(";")]


def code_range(field):
    first, _, last = field.partition("..")
    return int(first, 16), int(last or first, 16)


def merged(ranges):
    """Joins neighbouring ranges of the same value: [(first, last, value)] sorted by first."""
    result = []
    for first, last, value in sorted(ranges):
        if result and result[-1][1] + 1 == first and result[-1][2] == value:
            result[-1] = (result[-1][0], last, value)
        else:
            result.append((first, last, value))
    return result


def bidi_classes(folder):
    ranges = [(*code_range(row[0]), BIDI_CLASSES.index(row[1]))
              for row in rows(folder / "extracted/DerivedBidiClass.txt")]
    starts = []
    for first, _, value in merged(ranges):
        if not starts or starts[-1][1] != value:
            starts.append((first, value))
    return starts


def general_categories(folder):
    categories = {}
    lines = list(rows(folder / "UnicodeData.txt"))
    for index, row in enumerate(lines):
        code = int(row[0], 16)
        if row[1].endswith(", Last>"):
            first = int(lines[index - 1][0], 16)
            for inner in range(first, code + 1):
                categories[inner] = row[2]
        else:
            categories[code] = row[2]
    return categories, lines


def joining_types(folder, categories):
    listed = {}
    for row in rows(folder / "ArabicShaping.txt"):
        listed[int(row[0], 16)] = JOINING_TYPES.index(row[2])
    ranges = []
    for code, category in categories.items():
        value = listed.get(code, JOINING_TYPES.index("T") if category in ("Mn", "Me", "Cf") else 0)
        if value:
            ranges.append((code, code, value))
    for code, value in listed.items():
        if code not in categories and value:
            ranges.append((code, code, value))
    return merged(ranges)


def marks(categories):
    ranges = [(code, code, 1) for code, category in categories.items() if category in ("Mn", "Me")]
    return [(first, last) for first, last, _ in merged(ranges)]


def presentation_forms(lines):
    forms = {}
    for row in lines:
        match = re.fullmatch(r"<(isolated|final|initial|medial)> ([0-9A-F]{4,6})", row[5])
        if match:
            base = int(match.group(2), 16)
            forms.setdefault(base, [0, 0, 0, 0])[FORMS.index(match.group(1))] = int(row[0], 16)
    return sorted(forms.items())


def default_ignorables(folder):
    ranges = [(*code_range(row[0]), 1) for row in rows(folder / "DerivedCoreProperties.txt")
              if row[1] == "Default_Ignorable_Code_Point"]
    return [(first, last) for first, last, _ in merged(ranges)]


def emoji_property(folder, name):
    ranges = [(*code_range(row[0]), 1) for row in rows(folder / "emoji/emoji-data.txt") if row[1] == name]
    return [(first, last) for first, last, _ in merged(ranges)]


def brackets(folder):
    return sorted((int(row[0], 16), int(row[1], 16), 1 if row[2] == "o" else 2)
                  for row in rows(folder / "BidiBrackets.txt"))


def mirrors(folder):
    return sorted((int(row[0], 16), int(row[1], 16)) for row in rows(folder / "BidiMirroring.txt"))


def lines_of(items, per_line):
    text = []
    for start in range(0, len(items), per_line):
        text.append("    " + " ".join(items[start:start + per_line]))
    return "\n".join(text)


def main():
    folder = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "/usr/share/unicode")
    version = re.search(r"DerivedBidiClass-([0-9.]+)\.txt",
                        (folder / "extracted/DerivedBidiClass.txt").read_text(encoding="utf-8")).group(1)
    categories, lines = general_categories(folder)

    classes = bidi_classes(folder)
    joining = joining_types(folder, categories)
    forms = presentation_forms(lines)
    ignorables = default_ignorables(folder)
    emoji = emoji_property(folder, "Emoji_Presentation")
    pictographs = emoji_property(folder, "Extended_Pictographic")
    combining = marks(categories)
    pairs = brackets(folder)
    mirrored = mirrors(folder)

    out = f"""// Generated by tools/unicode/make-tables.py from the Unicode {version} character database. Do not edit.

#include "engine/core/Unicode.h"

namespace Thalor::Engine::Unicode::Tables {{

// Each entry gives the class from its first character up to the next entry's.
const ClassStart BidiClassStarts[] = {{
{lines_of([f"{{0x{first:X}, {value}}}," for first, value in classes], 6)}
}};
const std::size_t BidiClassStartCount = std::size(BidiClassStarts);

const JoiningRange JoiningRanges[] = {{
{lines_of([f"{{0x{first:X}, 0x{last:X}, {value}}}," for first, last, value in joining], 5)}
}};
const std::size_t JoiningRangeCount = std::size(JoiningRanges);

// Isolated, final, initial and medial; 0 where Unicode has none.
const ArabicForms PresentationForms[] = {{
{lines_of([f"{{0x{base:X}, {{0x{f[0]:X}, 0x{f[1]:X}, 0x{f[2]:X}, 0x{f[3]:X}}}}}," for base, f in forms], 3)}
}};
const std::size_t PresentationFormCount = std::size(PresentationForms);

const CodeRange DefaultIgnorables[] = {{
{lines_of([f"{{0x{first:X}, 0x{last:X}}}," for first, last in ignorables], 6)}
}};
const std::size_t DefaultIgnorableCount = std::size(DefaultIgnorables);

const CodeRange EmojiPresentations[] = {{
{lines_of([f"{{0x{first:X}, 0x{last:X}}}," for first, last in emoji], 6)}
}};
const std::size_t EmojiPresentationCount = std::size(EmojiPresentations);

const CodeRange Pictographs[] = {{
{lines_of([f"{{0x{first:X}, 0x{last:X}}}," for first, last in pictographs], 6)}
}};
const std::size_t PictographCount = std::size(Pictographs);

// The general categories Mn and Me.
const CodeRange Marks[] = {{
{lines_of([f"{{0x{first:X}, 0x{last:X}}}," for first, last in combining], 6)}
}};
const std::size_t MarkCount = std::size(Marks);

const BracketPair Brackets[] = {{
{lines_of([f"{{0x{code:X}, 0x{pair:X}, {kind}}}," for code, pair, kind in pairs], 6)}
}};
const std::size_t BracketCount = std::size(Brackets);

const MirrorPair Mirrors[] = {{
{lines_of([f"{{0x{code:X}, 0x{pair:X}}}," for code, pair in mirrored], 7)}
}};
const std::size_t MirrorCount = std::size(Mirrors);

}}  // namespace Thalor::Engine::Unicode::Tables
"""
    OUTPUT.write_text(out, encoding="utf-8")
    if shutil.which("clang-format"):
        subprocess.run(["clang-format", "-i", str(OUTPUT)], check=True, cwd=ROOT)
    print(f"{OUTPUT.relative_to(ROOT)}: {len(classes)} class starts, {len(joining)} joining ranges, "
          f"{len(forms)} letters with forms, {len(pairs)} brackets, {len(mirrored)} mirrors, {len(emoji)} emoji ranges, {len(pictographs)} pictograph ranges, "
          f"{len(combining)} mark ranges")


if __name__ == "__main__":
    main()
