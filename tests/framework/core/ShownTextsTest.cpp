#include "engine/canvas/FontFace.h"
#include "engine/canvas/TextLayout.h"
#include "engine/core/Utf8.h"
#include "engine/storage/Files.h"
#include "framework/core/localization/Localization.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace Thalor::Framework {
namespace {

using ShippedTexts = EngineTest;

/// Every packaged text of both languages as it is shown, and its lines in boxes of several widths, as the file
/// tests/data/shown-texts.txt holds them. A change to the shaper or the layout must leave them as they are; a change
/// to the texts themselves writes the file anew with THALOR_TEXT_DUMP set to its path, and the difference is read.
TEST_F(ShippedTexts, ShowEveryTextAsTheFileOfShownTextsHoldsIt)
{
    constexpr int Dictionaries = 2;
    constexpr float Widths[] = {120, 200, 320, 480};
    std::string dump;
    for (const Language language : {Language::English, Language::Persian}) {
        Localization::SetSelectedLanguage(language);
        for (int index = 0; index < Dictionaries; ++index) {
            for (const TextKey& text : Localization::GetDictionary(index)->Keys()) {
                dump += fmt::format("{}:{}:{} = {}\n", int(language), index, text.Key, text.Value);
                for (const float width : Widths) {
                    TextLayout layout;
                    layout.Build(text.Value, {}, {width, 10000});
                    dump += fmt::format("  {}:", width);
                    for (const TextLayout::Line& line : layout.Lines()) {
                        std::string shown;
                        for (const TextLayout::Character& character : layout.CharactersOf(line))
                            Utf8::Append(shown, character.Code);
                        dump += fmt::format(" [{}]", shown);
                    }
                    dump += '\n';
                }
            }
        }
    }
    if (const char* path = std::getenv("THALOR_TEXT_DUMP")) {
        Files::Write(path, dump);
        return;
    }
    const std::string expected = Files::ReadText(TestData("shown-texts.txt"));
    if (dump == expected)
        return;
    const auto [mismatch, _] = std::ranges::mismatch(dump, expected);
    const size_t line = std::count(dump.begin(), mismatch, '\n') + 1;
    FAIL() << "The texts are shown otherwise than tests/data/shown-texts.txt holds, from its line " << line;
}

// Signs and emoji came to be drawn from faces of their own: every packaged text still takes each glyph from the first
// of Noto Sans and Noto Sans Arabic that has it, or shows the box where neither has, in either weight.
TEST_F(ShippedTexts, DrawEveryCharacterFromTheFacesOfLettersAsBefore)
{
    constexpr int Dictionaries = 2;
    for (const bool bold : {false, true}) {
        const char* ending = bold ? "-Bold.ttf" : "-Regular.ttf";
        const std::array letterFaces = {FontFace::Find(std::string("NotoSans") + ending),
                                        FontFace::Find(std::string("NotoSansArabic") + ending)};
        for (const Language language : {Language::English, Language::Persian}) {
            Localization::SetSelectedLanguage(language);
            for (int index = 0; index < Dictionaries; ++index) {
                for (const TextKey& text : Localization::GetDictionary(index)->Keys()) {
                    TextLayout layout;
                    layout.Build(text.Value, {.Style = bold ? FontStyle::Bold : FontStyle::Normal}, {10000, 10000});
                    for (const TextLayout::Line& line : layout.Lines()) {
                        for (const TextLayout::Character& character : layout.CharactersOf(line)) {
                            if (!character.Shape->Face)
                                continue;
                            const auto has = [&](FontFace* face) { return face->GlyphFor(character.Code).has_value(); };
                            const auto first = std::ranges::find_if(letterFaces, has);
                            const FontFace* expected = first != letterFaces.end() ? *first : letterFaces.front();
                            EXPECT_EQ(character.Shape->Face, expected)
                                << text.Key << ": U+" << std::hex << std::uint32_t(character.Code);
                            EXPECT_EQ(character.Shape->Index == 0, first == letterFaces.end()) << text.Key;
                        }
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace Thalor::Framework
