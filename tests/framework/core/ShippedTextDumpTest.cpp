#include "engine/canvas/TextLayout.h"
#include "engine/core/Utf8.h"
#include "engine/platform/Files.h"
#include "framework/core/localization/Localization.h"
#include "support/EngineTest.h"

#include <cstdlib>

namespace Thalor::Framework {
namespace {

using ShippedTexts = EngineTest;

/// Every packaged text of both languages as it is shown, and its lines in boxes of several widths. A change to the
/// shaper or to the layout is checked by dumping before and after it and comparing the two files.
TEST_F(ShippedTexts, DumpsWhatEveryTextShowsToTheFileNamedByTheEnvironment)
{
    const char* path = std::getenv("THALOR_TEXT_DUMP");
    if (!path)
        GTEST_SKIP() << "Set THALOR_TEXT_DUMP to a file to dump the shaped texts and their lines into";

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
    Files::Write(path, dump);
    SUCCEED() << dump.size();
}

}  // namespace
}  // namespace Thalor::Framework
