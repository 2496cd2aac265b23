/*
 * Checks that texts are loaded by language, shaped for drawing, switched at run time and
 * remembered across a restart, and that numbers are formatted to match. The fixture writes small
 * language files into a temporary directory, points the engine's options at it and restarts, so
 * each of its tests begins with Persian selected. The last test uses the plain engine fixture
 * instead and compares the dictionaries that come with the game.
 */
#include "framework/core/localization/Localization.h"

#include "engine/core/DataNode.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "framework/core/localization/Format.h"
#include "framework/core/localization/LocalizedMaterial.h"
#include "framework/core/text/Persian.h"
#include "support/EngineTest.h"

#include <set>

namespace Thalor::Framework {
namespace {

class LocalizationTest : public EngineTest {
protected:
    LocalizationTest()
    {
        Write("en", "[Game]\nHello = 'Hello {0}'\n[Extra]\nHello = { text = 'Hi', comment = 'Informal' }");
        Write("fa", "right_to_left = true\n[Game]\nHello = 'سلام {0}'\nLong = { text = 'یک دو سه', wrap = 5 }");
        Options.AssetDir = m_Assets.Path();
        Restart();
    }

    void Write(std::string code, std::string_view text)
    {
        Files::Write(m_Assets.Path() / "text" / (code + ".toml"), text);
    }

private:
    TempDir m_Assets;
};

TEST_F(LocalizationTest, StartsInShapedPersianAndRemembersAChange)
{
    EXPECT_EQ(Localization::GetText("Hello"), "{0} \uFEE1\uFEFC\uFEB3");
    // The wrap of 5 is measured in the written text: the first two words with their space fill it,
    // so the third starts a new line.
    EXPECT_EQ(Localization::GetText("Long"), Text::Persian::Shape("یک دو\nسه"));
    EXPECT_EQ(Localization::GetText("Missing"), "");
    EXPECT_TRUE(Localization::IsRightToLeft());

    Localization::SetSelectedLanguage(Language::English);
    Restart();
    // An index outside the dictionaries goes to the nearest one: -1 reads the first, Game, and 5
    // the last, Extra.
    EXPECT_EQ(Localization::GetText("Hello", -1), "Hello {0}");
    EXPECT_EQ(Localization::GetText("Hello", 5), "Hi");
    EXPECT_EQ(Localization::GetDictionary(1)->GetComment("Hello"), "Informal");
    EXPECT_EQ(Localization::GetSupportedLanguages(), (std::vector{Language::English, Language::Persian}));
}

TEST_F(LocalizationTest, ComponentsFollowAChangeBeforeItIsAnnounced)
{
    const auto plain = Material::Unlit();
    const auto persian = Material::Unlit();
    auto& sign = Spawn<MeshRenderer>();
    sign.SetMaterial(plain);
    sign.GetObject().Add<LocalizedMaterial>().Materials = {{Language::Persian, persian}};
    RunFrames();
    EXPECT_EQ(sign.SharedMaterial(), persian);

    std::vector<std::shared_ptr<Material>> seen;
    Localization::LanguageChanged.Add([&] { seen.push_back(sign.SharedMaterial()); });
    // Persian is already selected and Greek has no file, so English alone is announced. By then
    // the sign must have its plain material back, as the listener reads it during the
    // announcement. Greek leaves the texts empty, but the saved choice stays English.
    for (const Language language : {Language::Persian, Language::English, Language::Greek})
        Localization::SetSelectedLanguage(language);
    EXPECT_EQ(seen, std::vector{plain});
    EXPECT_EQ(Logs.Take(LogType::Warning, "Language 'Greek' not found"), 1);
    EXPECT_EQ(Localization::GetText("Hello"), "");
    EXPECT_EQ(Localization::SavedLanguage(), Language::English);
}

TEST_F(LocalizationTest, AStoredLanguageThatIsNotOfferedGivesWayToPersian)
{
    for (const int stored : {2, 99, -1}) {
        SCOPED_TRACE(stored);
        // The preference is read at the start, so it has to be stored before the restart.
        Prefs::SetInt("SAVEDLNG", stored);
        Restart();
        EXPECT_EQ(Localization::GetText("Hello"), "{0} \uFEE1\uFEFC\uFEB3");
        EXPECT_EQ(Localization::SelectedLanguage(), Language::Persian);
        EXPECT_EQ(Logs.Take(LogType::Warning, fmt::format("The stored language {} is not one", stored)), 1);
        EXPECT_EQ(Localization::SavedLanguage(), Language::Persian);
    }
}

TEST_F(LocalizationTest, ABadEntryOfAnyLanguageStopsTheStartWithItsPlace)
{
    // This file is written after the fixture's restart and is still found, because the texts are
    // loaded by the first call to Instance. German is not selected, yet its bad entry stops the
    // loading, as every file is checked.
    Write("de", "[Game]\nHello = 5");
    try {
        Localization::Instance();
        FAIL();
    } catch (const DataError& error) {
        EXPECT_NE(std::string_view(error.what()).find("de.toml:2: Game.Hello"), std::string_view::npos) << error.what();
    }
}

TEST_F(LocalizationTest, FormatsNumbersForTheSelectedLanguage)
{
    EXPECT_EQ(Format::TimeUnderHour(65), "\u0660\u0661:\u0660\u0665");
    EXPECT_EQ(Format::ConvertMoney(1000), "\uFEE5\uFE8E\uFEE3\uFEEE\uFE97" + std::string("1,000"));

    Localization::SetSelectedLanguage(Language::English);
    // Rounded to 3660 seconds this is 61 minutes, and the full hour is dropped, which leaves
    // 01:00. Cutting off the fraction would give 00:59. In the same way 90000 seconds are 25 hours
    // and lose a whole day.
    EXPECT_EQ(Format::TimeUnderHour(3659.9996), "01:00");
    EXPECT_EQ(Format::Time(90000), "01:00:00");
    EXPECT_EQ(Format::TimeFull(1.5f), "00:00:01:500");
    EXPECT_EQ(Format::ConvertMoney(0), "0$");
    // The smallest 32-bit integer has no positive counterpart of its type, so the sign cannot be
    // split off by negating it.
    EXPECT_EQ(Format::ConvertPrice(std::numeric_limits<int32_t>::min()), "-2,147,483,648");
    EXPECT_EQ(Format::GetOff(20), "20% off");
}

using PackagedTexts = EngineTest;

/// Each key of every dictionary with the numbers of its placeholders.
std::set<std::string> Outline(Language language)
{
    constexpr int Dictionaries = 2;  // The game's texts, and what the battle says of a shot.
    Localization::SetSelectedLanguage(language);
    std::set<std::string> outline;
    for (int index = 0; index < Dictionaries; ++index)
        for (const TextKey& text : Localization::GetDictionary(index)->Keys()) {
            const std::string key = fmt::format("{}:{}", index, text.Key);
            outline.insert(key);
            // Two characters are taken from each brace, so "Hello {0}" under Hello in dictionary 0
            // adds "0:Hello" and "0:Hello{0". A format after the number is left out, and a
            // repeated placeholder counts once.
            for (size_t at = text.Value.find('{'); at != std::string::npos; at = text.Value.find('{', at + 1))
                outline.insert(key + text.Value.substr(at, 2));
        }
    return outline;
}

TEST_F(PackagedTexts, EveryLanguageHasTheSameKeysAndPlaceholders)
{
    std::vector<std::string> unmatched;
    // Each call selects its own language before it reads, so it does not matter which argument is
    // evaluated first. The sets are sorted, as the algorithm requires.
    std::ranges::set_symmetric_difference(Outline(Language::English), Outline(Language::Persian),
                                          std::back_inserter(unmatched));
    EXPECT_EQ(unmatched, std::vector<std::string>());
}

}  // namespace

}  // namespace Thalor::Framework
