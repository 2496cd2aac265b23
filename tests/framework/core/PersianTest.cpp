#include "framework/core/text/Persian.h"

#include "framework/core/text/PersianCharacterMap.h"
#include "framework/core/text/PersianTextConverter.h"
#include "framework/core/text/PersianTextFieldConverter.h"

#include <gtest/gtest.h>

namespace Thalor::Framework::Text {
namespace {

// Expected texts are in drawing order, and so are written with escapes: an editor would reorder them.
const std::string Salam = "\uFEE1\uFEFC\uFEB3";
const std::string Bad = "\uFEAA\uFE91";

struct Case {
    std::string Logical;
    std::string Drawn;
};

auto PlainMap()
{
    return std::make_shared<PersianCharacterMap>(false);
}

TEST(PersianTextConverter, JoinsLettersAndKeepsLeftToRightRunsReadable)
{
    const Case cases[] = {
        {"", ""},
        {"ب", "\uFE8F"},
        {"ببب", "\uFE90\uFE92\uFE91"},
        {"بدب", "\uFE8F" + Bad},
        {"سلام", Salam},
        {"لا", "\uFEFB"},
        {"الله", "\uFDF2"},
        {"بـ", "\u0640\uFE91"},
        {"سلام OK بد", Bad + " OK " + Salam},
        {" OK بد", Bad + "  OK"},
        {"  OK", "  OK"},
        {"OK  ", "  OK"},
        {"-12", "\u0661\u0662-"},
        {"(بد)?", "\u061F\uFD3E" + Bad + "\uFD3F"},
    };
    PersianTextConverter converter(PlainMap(), 0);
    for (const Case& test : cases) {
        EXPECT_EQ(converter.Convert(test.Logical), test.Drawn) << test.Logical;
    }

    converter.ConvertLigature = false;
    EXPECT_EQ(converter.Convert("لا"), "\uFE8E\uFEDF");
    EXPECT_THROW(PersianTextConverter(nullptr, 10), std::invalid_argument);
}

TEST(PersianCharacterMap, LeadsEveryCodeOfALetterToOneRecord)
{
    PersianCharacterMap map(false);
    EXPECT_EQ(map.GetMappedCharacter(0xFE91), &map.Beh);
    EXPECT_EQ(map.GetMappedCharacter(0x0643), map.GetMappedCharacter(0x06A9));
    for (const char32_t yeh : {0x0649, 0x064A, 0x06CC})
        EXPECT_EQ(map.GetMappedCharacter(yeh), &map.Yeh);
    EXPECT_EQ(map.GetMappedCharacter(0x0621), nullptr);
    EXPECT_EQ(map.GetMappedCharacter(0x0629), nullptr);

    map.UseSecondNumerics();
    EXPECT_EQ(map.GetMappedCharacter('5'), &map.Five);
    EXPECT_EQ(map.GetMappedCharacter(0x0665)->MedialForm(), U'\u06F5');
    EXPECT_TRUE(map.Five.LeftToRight);
}

TEST(PersianCharacterMap, ReadsLatinKeysAsLettersOnlyWhenAsked)
{
    const PersianCharacterMap plain(false);
    const PersianCharacterMap latin(true);
    const std::pair<char32_t, const PersianCharacter*> keys[] = {
        {'a', &latin.Sheen}, {',', &latin.Waw}, {';', &latin.Kaf}, {'M', &latin.Hamza}, {'\\', &latin.Peh}};
    for (const auto& [key, record] : keys) {
        EXPECT_EQ(plain.GetMappedCharacter(key), nullptr) << char(key);
        EXPECT_EQ(latin.GetMappedCharacter(key), record) << char(key);
    }
    for (const char key : std::string_view("GIJKLOPXZ"))
        EXPECT_EQ(latin.GetMappedCharacter(char32_t(key)), nullptr) << key;
}

TEST(Persian, ConvertReadsLatinKeysAsLettersAndKeepsLinesInOrder)
{
    EXPECT_EQ(Persian::Convert("sghl"), Salam);
    EXPECT_EQ(Persian::Convert("sghl\nfn"), "\n" + Salam + "\n" + Bad);
    EXPECT_EQ(Persian::Convert("OK"), "OK");
    EXPECT_EQ(Persian::Convert(405), "\u0664\u0660\u0665");
    for (char32_t key = 'a'; key <= 'z'; ++key) {
        EXPECT_NE(Persian::GeCharacterMapInstance().GetMappedCharacter(key), nullptr);
    }
}

TEST(Persian, ShapeLeavesPlaceholdersTagsLatinWordsAndNumbersWhole)
{
    const Case cases[] = {
        {"Wave {0}: 50%!", "Wave {0}: 50%!"},
        {"سلام {0} بد!", "!" + Bad + " {0} " + Salam},
        {"بد {0} {1:F2}", "{1:F2} {0} " + Bad},
        {"بد {0}/{1}", "{0}/{1} " + Bad},
        {"بد 1.5", "\u06F1.\u06F5 " + Bad},
        {"بد: Google Play 2.", ".Google Play 2 :" + Bad},
        {"بد https://a.b/c", "https://a.b/c " + Bad},
        {"«بد» (سلام)?", "\u061F(" + Salam + ") «" + Bad + "»"},
        {"<b>سلام</b> بد", Bad + " <b>" + Salam + "</b>"},
        {"<b>سلام\nبد</b>", "<b>" + Salam + "</b>\n<b>" + Bad + "</b>"},
        {"ب\u200Cب", "\uFE8F\uFE8F"},
        {"سلام\n\nبد", Salam + "\n\n" + Bad},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(Persian::Shape(test.Logical), test.Drawn) << test.Logical;
    }
}

// The forms are those that the standard's joining types give: vowel marks and the shadda are transparent, the zero
// width joiner joins both ways, heh with yeh above joins only the letter before it.
TEST(Persian, ShapeJoinsAcrossMarksAndJoinersAndMakesEveryLamAlefOneLetter)
{
    const Case cases[] = {
        {"بَد", "\uFEAA\u064E\uFE91"},
        {"بچّه", "\uFEEA\u0651\uFB7D\uFE91"},
        {"مُحَمَّد", "\uFEAA\u0651\u064E\uFEE4\u064E\uFEA4\u064F\uFEE3"},
        {"بْد", "\uFEAA\u0652\uFE91"},
        {"بِ", "\u0650\uFE8F"},
        {"َب", "\uFE8F\u064E"},
        {"خانۀ", "\uFBA5\uFEE7\uFE8E\uFEA7"},
        {"ۀب", "\uFE8F\uFBA4"},
        {"ب\u200D", "\uFE91"},
        {"\u200Dب", "\uFE90"},
        {"ه\u200Dا", "\uFE8E\uFEEB"},
        {"لإ", "\uFEF9"},
        {"بلإ", "\uFEFA\uFE91"},
        {"لأ", "\uFEF7"},
        {"بلآ", "\uFEF6\uFE91"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(Persian::Shape(test.Logical), test.Drawn) << test.Logical;
    }
    // Latin keys for beh, fatha and dal.
    EXPECT_EQ(Persian::Convert("fAn"), "\uFEAA\u064E\uFE91");
}

TEST(Persian, ShapeBreaksLongLinesInReadingOrder)
{
    EXPECT_EQ(Persian::Shape("سلام بد سلام", 7), Bad + " " + Salam + "\n" + Salam);
    EXPECT_EQ(Persian::Shape("سلام بد", 2), Salam + "\n" + Bad);
}

TEST(PersianTextFieldConverter, PutsTypedLettersOnTheLeftAndDeletesThemFromThere)
{
    PersianTextFieldConverter field(PlainMap(), 0);
    const auto type = [&](const std::string& typed) { return field.Convert(field.LastConvertedText + typed); };
    EXPECT_EQ(type("O"), "O");
    EXPECT_EQ(type("K"), "OK");
    EXPECT_EQ(type("س"), "\uFEB1OK");
    EXPECT_EQ(type("ل"), "\uFEDE\uFEB3OK");
    EXPECT_EQ(type(""), "\uFEDE\uFEB3OK");
    EXPECT_EQ(field.Convert("\uFEDE\uFEB3O"), "\uFEDE\uFEB3O");

    EXPECT_EQ(field.Convert(""), "");
    type("س");
    type("ل");
    EXPECT_EQ(field.TextToSave(), "\uFEB3\uFEDE");
    EXPECT_EQ(field.Convert("\uFEDE"), "\uFEB1");
}

}  // namespace
}  // namespace Thalor::Framework::Text
