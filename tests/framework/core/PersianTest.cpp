#include "framework/core/text/Persian.h"

#include "engine/canvas/FontFace.h"
#include "engine/canvas/TextLayout.h"
#include "engine/core/Utf8.h"
#include "framework/core/text/PersianCharacterMap.h"
#include "framework/core/text/PersianTextConverter.h"
#include "framework/core/text/PersianTextFieldConverter.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <span>

namespace Thalor::Framework::Text {
namespace {

// Expected texts are in drawing order, and so are written with escapes: an editor would reorder them.
const std::string Salam = "\uFEE1\uFEFC\uFEB3";
const std::string Bad = "\uFEAA\uFE91";

struct Case {
    std::string Logical;
    std::string Drawn;
};

/// The shaped text without the direction marks that only tell the layout how to read it back.
std::string Drawn(std::string_view logical)
{
    std::string drawn = Persian::Shape(logical);
    for (const std::string_view mark : {"\u200E", "\u200F"}) {
        for (auto at = drawn.find(mark); at != std::string::npos; at = drawn.find(mark))
            drawn.erase(at, mark.size());
    }
    return drawn;
}

/// A Persian word as it is drawn alone.
std::string W(std::string_view word)
{
    return Persian::Shape(word);
}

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

// Every letter of the Arabic block joins as its Unicode joining type says, and a character that takes no form, such as
// a variation selector or another mark, breaks no join.
TEST(Persian, ShapeJoinsEveryArabicLetterByItsJoiningTypeAndDrawsNoIgnorableCharacter)
{
    const Case cases[] = {
        {"مدرسة", "\uFE94\uFEB3\uFEAD\uFEAA\uFEE3"},
        {"ڤیدیو", "\uFEEE\uFBFE\uFEAA\uFBFF\uFB6C"},
        {"بٱب", "\uFE8F\uFB51\uFE91"},
        {"ٹب", "\uFE90\uFB68"},
        {"ھم", "\uFEE2\uFBAC"},
        {"بہ", "\uFBA7\uFE91"},
        {"بە", "\u06D5\uFE91"},
        {"ب\uFE00ب", "\uFE90\uFE91"},
        {"ب\u2060ب", "\uFE90\uFE91"},
        {"ب\u0301ب", "\uFE90\u0301\uFE91"},
        // Lam, a vowel and alef: the ligature carries the vowel.
        {"لَا", "\u064E\uFEFB"},
        {"بلِأ", "\u0650\uFEF8\uFE91"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(Drawn(test.Logical), test.Drawn) << test.Logical;
    }
}

TEST(Persian, ShapeBreaksLongLinesInReadingOrder)
{
    EXPECT_EQ(Persian::Shape("سلام بد سلام", 7), Bad + " " + Salam + "\n" + Salam);
    EXPECT_EQ(Persian::Shape("سلام بد", 2), Salam + "\n" + Bad);
}

// Feeds' titles carry Latin names, numbers and signs among Persian words. Each stretch of them is read as it was
// written, and the Persian words around it from the right.
TEST(Persian, ShapeOrdersLatinNamesNumbersAndSignsInAFeedTextAsTheyWereWritten)
{
    const Case cases[] = {
        {"از Google Play, App Store دانلود کن", W("کن") + " " + W("دانلود") + " Google Play, App Store " + W("از")},
        {"کلید Ctrl+S را بزن", W("بزن") + " " + W("را") + " Ctrl+S " + W("کلید")},
        {"بازی Call of Duty: Modern Warfare را دارم",
         W("دارم") + " " + W("را") + " Call of Duty: Modern Warfare " + W("بازی")},
        {"تیم Rock - Paper برد", W("برد") + " Rock - Paper " + W("تیم")},
        {"نسخهٔ v1.2 (beta) آمد", W("آمد") + " v1.2 (beta) " + W("نسخهٔ")},
        {"خطای Error #404 رخ داد", W("داد") + " " + W("رخ") + " Error #404 " + W("خطای")},
        {"به https://thalor.example/news?id=12&lang=fa سر بزن",
         W("بزن") + " " + W("سر") + " https://thalor.example/news?id=12&lang=fa " + W("به")},
        {"فایل در C:\\Games\\Thalor است", W("است") + " C:\\Games\\Thalor " + W("در") + " " + W("فایل")},
        {"تابع f(x) را ببین", W("ببین") + " " + W("را") + " f(x) " + W("تابع")},
        {"اگر a < b باشد", W("باشد") + " a < b " + W("اگر")},
        {"مقدار x² است", W("است") + " x² " + W("مقدار")},
        // Brackets around Persian are mirrored by the Unicode pairs, so they open on the right.
        {"گفت ‹نه› و رفت", W("رفت") + " " + W("و") + " ‹" + W("نه") + "› " + W("گفت")},
        {"گفت [نه] رفت", W("رفت") + " [" + W("نه") + "] " + W("گفت")},
        // A number stands where it was written beside a Latin word; one after a Persian word takes Persian digits.
        {"تعداد 3 Gold Coin گرفتی", W("گرفتی") + " Gold Coin \u06F3 " + W("تعداد")},
        {"سرعت 120 km/h است", W("است") + " km/h \u06F1\u06F2\u06F0 " + W("سرعت")},
        // Direction marks are strong letters and are not drawn; an isolate or override keeps to its stretch.
        {"خرید Gold\u200F Coin", W("خرید").insert(0, "Coin Gold ")},
        {"کلمه \u2066abc 12\u2069 دیگر", W("دیگر") + " abc 12 " + W("کلمه")},
        {"نام \u202Eabc\u202C", "cba " + W("نام")},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(Drawn(test.Logical), test.Drawn) << test.Logical;
    }
}

// An emoji sequence is one picture, which the layout finds only as it was written: it keeps its order, its joiners and
// its selectors among Persian words, while a joiner between letters still only joins them.
TEST(Persian, ShapeKeepsEmojiSequencesWholeAndInTheirOwnOrder)
{
    const std::string heart = "\u2764\uFE0F";
    const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467";
    const std::string wave = "\U0001F44B\U0001F3FD";
    const std::string keycap = "1\uFE0F\u20E3";
    const Case cases[] = {
        {heart + " سلام", Salam + " " + heart},
        {"سلام " + family + " بد", Bad + " " + family + " " + Salam},
        {"سلام " + wave + "\U0001F525", "\U0001F525" + wave + " " + Salam},
        {"سلام " + keycap, keycap + " " + Salam},
        {"سلام \U0001F1EE\U0001F1F7", "\U0001F1EE\U0001F1F7 " + Salam},
        {"ه\u200Dا", "\uFE8E\uFEEB"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(Drawn(test.Logical), test.Drawn) << test.Logical;
    }
}

/// What the layout draws at each character of a shaped text: the face's file, or nothing.
std::vector<const Engine::FontFace*> FacesAt(std::string_view shaped, std::span<const std::uint32_t> offsets)
{
    Engine::TextLayout layout;
    layout.Build(shaped, {.Wrap = false}, {10000, 100});
    std::vector<const Engine::FontFace*> faces;
    for (const std::uint32_t offset : offsets) {
        for (const Engine::TextLayout::Line& line : layout.Lines())
            for (const Engine::TextLayout::Character& character : layout.CharactersOf(line))
                if (character.Offset == offset)
                    faces.push_back(character.Shape->Face);
    }
    return faces;
}

// Each emoji sequence is one picture: no direction mark comes inside it, it stands where the bidirectional algorithm
// puts a single character of its class, and the layout draws it from the emoji face alone, or from a text face where
// its selector asks for the text form.
TEST(Persian, ShapeKeepsEachEmojiSequenceWholeWhereOneCharacterWouldStandForTheLayoutToDrawAsOnePicture)
{
    struct Sequence {
        std::string Codes;
        std::string StandIn;  ///< A character of its first one's direction, which shaping leaves as it is.
        bool IsPicture = true;
    };
    const Sequence sequences[] = {
        {"1\uFE0F\u20E3", "\u00B2"},                                          // 1️⃣
        {"1\u20E3", "\u00B2"},                                                // 1⃣, without its selector
        {"#\uFE0F\u20E3", "%"},                                               // #️⃣
        {"\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466", "@"},  // 👨‍👩‍👧‍👦
        {"\U0001F44B\U0001F3FD", "@"},                                        // 👋🏽
        {"\U0001F469\U0001F3FB\u200D\U0001F680", "@"},                        // 👩🏻‍🚀
        {"\U0001F1EE\U0001F1F7", "x"},                                        // 🇮🇷
        {"\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F",
         "@"},                         // 🏴󠁧󠁢󠁳󠁣󠁴󠁿
        {"\u263A\uFE0F", "@"},         // ☺️
        {"\u263A\uFE0E", "@", false},  // ☺︎
    };
    const std::string_view lines[] = {
        "موج {} تا 3", "{} جایزهٔ v1.2", "جایزهٔ Gold {}", "تعداد 3 {} سکه", "Wave {} ends", "{} Gold 3",
    };
    for (const Sequence& sequence : sequences) {
        for (const std::string_view line : lines) {
            const std::string written = fmt::format(fmt::runtime(line), sequence.Codes);
            std::string expected = Persian::Shape(fmt::format(fmt::runtime(line), sequence.StandIn));
            const std::size_t at = expected.find(sequence.StandIn);
            ASSERT_NE(at, std::string::npos);
            expected.replace(at, sequence.StandIn.size(), sequence.Codes);
            const std::string shaped = Persian::Shape(written);
            EXPECT_EQ(shaped, expected) << written;

            std::vector<std::uint32_t> offsets;
            for (std::size_t offset = at; offset < at + sequence.Codes.size(); Engine::Utf8::Next(shaped, offset))
                offsets.push_back(static_cast<std::uint32_t>(offset));
            std::vector<const Engine::FontFace*> faces = FacesAt(shaped, offsets);
            ASSERT_EQ(faces.size(), offsets.size()) << written;
            EXPECT_TRUE(faces.front() && faces.front()->IsColor() == sequence.IsPicture) << written;
            EXPECT_EQ(std::ranges::count(faces, nullptr), std::ssize(faces) - 1) << written;
        }
    }
}

std::vector<std::string> DrawnLines(std::string_view shaped, float width)
{
    Engine::TextLayout layout;
    layout.Build(shaped, {}, {width, 10000});
    std::vector<std::string> lines;
    for (const Engine::TextLayout::Line& line : layout.Lines()) {
        std::string drawn;
        for (const Engine::TextLayout::Character& character : layout.CharactersOf(line)) {
            if (character.Code != 0x200E && character.Code != 0x200F)
                Engine::Utf8::Append(drawn, character.Code);
        }
        lines.push_back(drawn);
    }
    return lines;
}

float DrawnWidth(std::string_view logical)
{
    Engine::TextLayout layout;
    layout.Build(Persian::Shape(logical), {.Wrap = false}, {10000, 10000});
    return layout.Size().x;
}

/// A line of a right-to-left paragraph drawn on its own, also when it holds no Persian letter: a Persian letter in
/// front of it, drawn at its right end, tells the shaper the direction and is then taken off.
std::string DrawnLine(const std::string& logical)
{
    const std::string drawn = Drawn("ب " + logical);
    return drawn.substr(0, drawn.size() - std::string(" \uFE8F").size());
}

/// The lines that a writer would get: the written text is broken at the last space that leaves the line narrow
/// enough, and each line is then drawn on its own.
std::vector<std::string> WrittenLines(std::string_view logical, float width)
{
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t at = 0; at <= logical.size();) {
        const std::size_t space = std::min(logical.find(' ', at), logical.size());
        const std::string word(logical.substr(at, space - at));
        const std::string longer = line.empty() ? word : line + " " + word;
        if (!line.empty() && DrawnWidth(longer) > width + 0.01f) {
            lines.push_back(DrawnLine(line));
            line = word;
        } else {
            line = longer;
        }
        at = space + 1;
    }
    lines.push_back(DrawnLine(line));
    return lines;
}

// The layout breaks a drawn paragraph where the written text would break, and the lines then read as written.
TEST(Persian, ShapedMixedTextBreaksIntoTheLinesOfItsWrittenOrderAtEveryWidth)
{
    constexpr std::string_view Text = "سرعت 120 km/h است و تعداد 3 Gold Coin گرفتی";
    const std::string shaped = Persian::Shape(Text);
    EXPECT_EQ(DrawnLines(shaped, 150),
              (std::vector{Drawn("سرعت 120"), Drawn("km/h است و"), Drawn("تعداد 3 Gold"), Drawn("Coin گرفتی")}));
    int wrong = 0;
    for (float width = 70; width <= 420; width += 10) {
        const bool isRight = DrawnLines(shaped, width) == WrittenLines(Text, width);
        EXPECT_TRUE(isRight) << width;
        wrong += isRight ? 0 : 1;
    }
    EXPECT_EQ(wrong, 0);
    // A Latin stretch broken across lines keeps its order on each, the signs within it included.
    EXPECT_EQ(DrawnLines(Persian::Shape("از Google Play, App Store دانلود کن"), 200),
              (std::vector{"Google Play, " + W("از"), W("دانلود") + " App Store", W("کن")}));
    EXPECT_EQ(DrawnLines(Persian::Shape("نسخهٔ v1.2 (beta) آمد"), 120),
              (std::vector{"v1.2 " + W("نسخهٔ"), W("آمد") + " (beta)"}));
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
