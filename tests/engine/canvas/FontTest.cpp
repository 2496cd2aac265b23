#include "engine/canvas/Font.h"
#include "engine/canvas/TextLayout.h"
#include "support/CanvasTest.h"

namespace Thalor {
namespace {

/// The file of the face that draws the first character of `text` as the layout reads it, "box" for the missing-glyph
/// box, and "" for nothing drawn.
std::string FaceOf(std::string_view text, bool bold = false)
{
    TextLayout layout;
    layout.Build(text, {.Style = bold ? FontStyle::Bold : FontStyle::Normal}, {10000, 100});
    const TextLayout::Character& first = layout.CharactersOf(layout.Lines().front()).front();
    if (!first.Shape->Face)
        return "";
    return first.Shape->Index == 0 ? "box" : first.Shape->Face->FileName();
}

TEST(Font, Probe)
{
    for (const char* text : {"★", "❤", "❤\uFE0F", "⭐", "⭐\uFE0E", "✅", "→", "⇨", "➜", "⬅", "⬅\uFE0F", "😀", "🎉", "🥰", "\u0378", "✔", "☀", "♥", "©", "™", "#\uFE0F\u20E3", "🏽", "🇮", "⚡"}) {
        std::cout << text << " " << FaceOf(text) << " / " << FaceOf(text, true) << "\n";
    }
    for (const char* text : {"👍🏽x", "👨\u200D👩\u200D👧x", "🇮🇷x", "#\uFE0F\u20E3x", "🏳\uFE0F\u200D🌈x", "❤\uFE0F\u200D🔥x", "🇮x", "👍x"}) {
        TextLayout layout;
        layout.Build(text, {}, {10000, 100});
        std::cout << text << ":";
        for (const auto& c : layout.CharactersOf(layout.Lines().front()))
            std::cout << " " << (c.Shape->Face ? c.Shape->Face->FileName() : "-") << "#" << c.Shape->Index << "/" << c.Shape->Advance;
        std::cout << "\n";
    }
}

}  // namespace
}  // namespace Thalor
