#include "engine/canvas/TextLayout.h"
#include "engine/core/Utf8.h"
#include "engine/platform/Files.h"
#include "framework/core/localization/Localization.h"
#include "support/EngineTest.h"

#include <algorithm>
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

}  // namespace
}  // namespace Thalor::Framework
