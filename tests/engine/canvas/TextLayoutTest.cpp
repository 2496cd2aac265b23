/*
 * Checks how text is broken into lines, measured, shaped for right-to-left reading and edited.
 * LayOut builds a layout, WidthOf measures with it and LinesOf turns its drawn characters back
 * into strings, so most boxes are sized from the font itself and not from fixed numbers.
 * Right-to-left text is given in drawing order, from left to right, while lines must break in
 * reading order, from the right. The editor tests go through Edited, which presses keys first and
 * types afterwards. WholeCharacters supplies sequences of several codes that must act as one
 * character.
 */
#include "engine/canvas/TextLayout.h"
#include "engine/canvas/Font.h"
#include "engine/canvas/TextEditor.h"
#include "engine/core/Utf8.h"
#include "support/CanvasTest.h"
#include "support/WholeCharacters.h"

namespace Thalor {
namespace {

using Lines = std::vector<std::string>;

TextLayout LayOut(std::string_view text, Vector2 box, const TextFormat& format = {})
{
    TextLayout layout;
    layout.Build(text, format, box);
    return layout;
}

// The box is wide enough that the short texts measured here do not wrap, so the size is that of
// one unbroken line.
float WidthOf(std::string_view text, const TextFormat& format = {})
{
    return LayOut(text, {10000, 100}, format).Size().x;
}

// Collects the characters that were kept for drawing, in drawing order. Spaces dropped at a break
// and bold marks are therefore missing, and an empty line gives an empty string.
Lines LinesOf(const TextLayout& layout)
{
    Lines lines;
    for (const TextLayout::Line& line : layout.Lines()) {
        lines.emplace_back();
        for (const TextLayout::Character& character : layout.CharactersOf(line))
            Utf8::Append(lines.back(), character.Code);
    }
    return lines;
}

TEST(TextLayout, WrapsAtSpacesAndLineFeeds)
{
    // Both spaces at the break vanish, while the second line feed makes an empty line of its own.
    EXPECT_EQ(LinesOf(LayOut("one two  three\n\nfour", {WidthOf("one two"), 500})),
              (Lines{"one two", "three", "", "four"}));
    EXPECT_EQ(LinesOf(LayOut("one two", {1, 500}, {.Wrap = false})), Lines{"one two"});
    // Even an empty text has one line.
    EXPECT_EQ(LinesOf(LayOut("", {100, 100})), Lines{""});
}

TEST(TextLayout, CutsAWordThatIsWiderThanTheBox)
{
    const TextLayout layout = LayOut("mmmmm", {WidthOf("mm"), 500});
    EXPECT_EQ(LinesOf(layout), (Lines{"mm", "mm", "m"}));
    // The height of 500 is ample, so it is the cut word alone that makes the text count as not
    // fitting.
    EXPECT_FALSE(layout.Fits());
    // A box with no room at all still takes one character on each line, so the layout moves
    // forward and ends.
    EXPECT_EQ(LinesOf(LayOut("ab", {-5, -5})), (Lines{"a", "b"}));
}

TEST(TextLayout, WrapsShapedPersianFromItsRightEnd)
{
    // Being 5 short of the full width forces a single break. Reading starts at the right, so the
    // first line keeps the right end of the string and its leftmost word, the last one read, moves
    // down.
    const Lines lines = LinesOf(LayOut(PersianCount, {WidthOf(PersianCount) - 5, 500}));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].ends_with(PersianOne));
    EXPECT_EQ(lines[1], PersianFour);
}

// "Sign in with Google Play" in Persian, as the framework hands it over: the Latin words keep their own order.
const std::string PersianWith = "\uFE8E\uFE91";
const std::string PersianEnter = "\uFEA9\uFEAD\uFE8D\uFEED";
const std::string PersianBecome = "\uFEAA\uFBFE\uFEEE\uFEB7";
// Read from the right, the order is PersianWith, Google, Play, PersianEnter, PersianBecome.
const std::string PersianSignIn = PersianBecome + " " + PersianEnter + " Google Play " + PersianWith;

TEST(TextLayout, BreaksMixedPersianInReadingOrderAndShowsEachLineInDrawingOrder)
{
    const auto linesIn = [](float width) { return LinesOf(LayOut(PersianSignIn, {width, 500})); };
    // The first line takes the first two words read, PersianWith and Google, and the other three
    // follow. Each line is then put back into drawing order, which places PersianWith at the right
    // again.
    EXPECT_EQ(linesIn(150), (Lines{"Google " + PersianWith, PersianBecome + " " + PersianEnter + " Play"}));
    EXPECT_EQ(linesIn(WidthOf("Google " + PersianWith)),
              (Lines{"Google " + PersianWith, PersianEnter + " Play", PersianBecome}));
    EXPECT_EQ(linesIn(WidthOf("Google Play " + PersianWith)),
              (Lines{"Google Play " + PersianWith, PersianBecome + " " + PersianEnter}));
}

TEST(TextLayout, ShrinksOnlyAsFarAsItMust)
{
    // The box is exactly as wide as the word at size 17, so shrinking from 40 must stop there.
    // With a minimum of 30 it stops at 30, although the word is still too wide.
    const Vector2 box(WidthOf("Unbreakable", {.Size = 17}), 200);
    EXPECT_EQ(LayOut("Unbreakable", box, {.Size = 40, .MinSize = 10}).FontSize(), 17);
    EXPECT_EQ(LayOut("U", box, {.Size = 40, .MinSize = 10}).FontSize(), 40);
    EXPECT_EQ(LayOut("Unbreakable", box, {.Size = 40, .MinSize = 30}).FontSize(), 30);
}

TEST(TextLayout, ReadsBoldMarksAndNoOthers)
{
    // Only the b marks disappear; an unknown one stays in the text as written.
    EXPECT_EQ(LinesOf(LayOut("a <b>b</b> <i>", {500, 50})), Lines{"a b <i>"});
    EXPECT_FLOAT_EQ(WidthOf("<b>Wave</b>s"), WidthOf("Wave", {.Style = FontStyle::Bold}) + WidthOf("s"));
    EXPECT_GT(WidthOf("<b>Wave</b>"), WidthOf("Wave"));
    EXPECT_EQ(LinesOf(LayOut("<b>", {500, 50}, {.RichText = false})), Lines{"<b>"});
}

TEST(TextLayout, CaretPositionsAndOffsetsAgree)
{
    const std::string text = "aé\nb c";
    const TextLayout layout = LayOut(text, {300, 200}, {.Alignment = TextAnchor::LowerRight});
    // Offset 2 is left out because it lies inside the two bytes of é. Adding 5 to y moves the
    // point from the caret's foot up into its line, so that the hit test finds that line and not
    // the one below.
    for (const size_t offset : {0, 1, 3, 4, 6, 7})
        EXPECT_EQ(layout.OffsetAt(layout.CaretPosition(offset) + Vector2(0, 5)), offset);
    EXPECT_NEAR(layout.CaretPosition(text.size()).x, 300, 0.01);
}

TEST(Font, FallsBackToArabicAndThenToABox)
{
    const Font& font = *Font::Default();
    // Index 0 stands for a missing glyph, so the Arabic letter must have a real one, and from
    // another face than the Latin letter.
    EXPECT_NE(font.GlyphFor(0xFB7C, false).Index, 0u);
    EXPECT_NE(font.GlyphFor(0xFB7C, false).Face, font.GlyphFor('a', false).Face);
    // A character that neither face has still takes up room, unlike the joiner below, which has no
    // face.
    EXPECT_GT(font.GlyphFor(0x4E2D, false).Advance, 0);
    EXPECT_EQ(font.GlyphFor(0x200C, false).Face, nullptr);
}

TEST(Font, AMissingFamilyIsLoggedAndReplaced)
{
    LogCapture logs;
    EXPECT_EQ(Font("Absent").GlyphFor('a', false).Face, Font::Default()->GlyphFor('a', false).Face);
    EXPECT_EQ(logs.Take(LogType::Error, "Absent-"), 2);
}

TEST(TextEditor, EditsWholeCharactersAcrossLines)
{
    TextEditor editor;
    editor.IsMultiline = true;
    // The text already holds six characters, counting the line feed and é as one each, so the
    // exclamation mark is refused.
    editor.MaxLength = 6;
    std::string text = "éa\nxyz";
    editor.MoveCaret(std::string::npos);
    editor.Type(text, U'!');
    // Home and RightArrow put the caret after x, and UpArrow keeps that column and lands after é,
    // which Backspace removes. End then stands before the line feed, and Delete joins the lines to
    // axyz with the caret after a.
    for (const Key key : {Key::Home, Key::RightArrow, Key::UpArrow, Key::Backspace, Key::End, Key::Delete})
        EXPECT_TRUE(editor.Press(text, key));
    editor.Type(text, U'ب');
    // Five of six places are taken, so the tab is refused for what it is and not for want of room.
    editor.Type(text, U'\t');
    EXPECT_EQ(text, "aبxyz");
    EXPECT_FALSE(editor.Press(text, Key::F1));
}

/// The text after the keys and then the typing, from a caret at its end.
std::string Edited(std::string text, std::initializer_list<Key> keys, std::u32string_view typed = U"", int limit = 0)
{
    TextEditor editor;
    editor.IsMultiline = true;
    // A limit of 0 means no limit.
    editor.MaxLength = limit;
    editor.MoveCaret(text.size());
    for (const Key key : keys)
        editor.Press(text, key);
    for (const char32_t code : typed)
        editor.Type(text, code);
    return text;
}

TEST(TextEditor, StepsAndDeletesWhatIsDrawnAsOneCharacter)
{
    using enum Key;
    for (const auto& [name, codes] : WholeCharacters) {
        SCOPED_TRACE(name);
        const std::string one = Utf8::Encode(codes);
        EXPECT_EQ(Edited("ab" + one, {Backspace}), "ab");
        EXPECT_EQ(Edited("ab" + one + "c", {Home, RightArrow, RightArrow, Delete}), "abc");
        EXPECT_EQ(Edited("ab" + one, {LeftArrow}, U"x"), "abx" + one);
        EXPECT_EQ(Edited("ab" + one + "c", {Home, RightArrow, RightArrow, RightArrow}, U"x"), "ab" + one + "xc");
        // UpArrow goes from column 3 to the end of the first line, LeftArrow to column 2, and
        // DownArrow to column 2 below, after y. This works only if the sequence counts as one
        // column.
        EXPECT_EQ(Edited("a" + one + "b\nxyz", {UpArrow, LeftArrow, DownArrow}, U"!"), "a" + one + "b\nxy!z");
    }
}

// Typed a code at a time, as a paste arrives: a limit that has room for it takes it whole, one that has not takes
// nothing of it, nor of what follows it.
TEST(TextEditor, ALimitCountsWhatIsDrawnAsOneCharacterAndKeepsNoneInPart)
{
    for (const auto& [name, codes] : WholeCharacters) {
        SCOPED_TRACE(name);
        const std::string one = Utf8::Encode(codes);
        EXPECT_EQ(Edited("ab", {}, std::u32string(codes) + U"z", 3), "ab" + one);
        // The vowel mark after the refused sequence must go too, or it would attach itself to the
        // b already there.
        EXPECT_EQ(Edited("ab", {}, std::u32string(codes) + U"\u064Ez", 2), "ab");
        EXPECT_EQ(Edited("ab", {Key::Backspace}, std::u32string(codes) + U"z", 2), "a" + one);
    }
}

TEST(TextLayout, AMaskShowsOneSignForWhatIsDrawnAsOneCharacter)
{
    for (const auto& [name, codes] : WholeCharacters)
        EXPECT_EQ(LinesOf(LayOut("ab" + Utf8::Encode(codes), {500, 100}, {.Mask = U'*'})), Lines{"***"}) << name;
}

// Marks with no letter, a joiner at the end, a cut sequence and bytes that are not UTF-8 each take their own steps,
// and an edit of one leaves the others.
TEST(TextEditor, StepsThroughStrayMarksAndBrokenBytesWithoutLosingText)
{
    using enum Key;
    // The literal is split after \x91 and \x80 because a hex escape would otherwise swallow the b
    // or c that follows.
    const std::string text = "\u064E\u0651a\xF0\x9F\x91"
                             "b\x80"
                             "c\u200D";
    std::string stepped = text;
    TextEditor editor;
    std::vector<size_t> stops;
    for (int i = 0; i < 7; ++i) {
        editor.Press(stepped, RightArrow);
        stops.push_back(editor.CaretIn(stepped));
    }
    // The stops are byte offsets: two marks of 2 bytes step together to 4, a to 5, the cut
    // sequence of 3 bytes to 8, b to 9, the stray byte to 10, and c with its 3-byte joiner to 14.
    // The seventh press stays at the end.
    EXPECT_EQ(stops, (std::vector<size_t>{4, 5, 8, 9, 10, 14, 14}));
    EXPECT_EQ(Edited(text, {Home, RightArrow, RightArrow, Delete, RightArrow, Delete}), "\u064E\u0651abc\u200D");
    EXPECT_EQ(Edited(text, {Backspace, Backspace, Backspace, Backspace, Backspace, Backspace}), "");
}

// A drawn right-to-left line is read back by the direction that its letters, numbers and marks show.
TEST(TextLayout, ReadsLatinWordsNumbersAndTheSignsBetweenThemAsLeftToRightStretches)
{
    const auto levelsOf = [](std::u32string_view drawn) {
        // ReadingLevels writes one level per character into a span that must be as long as the
        // text: 1 reads right to left, 2 left to right.
        std::vector<std::uint8_t> levels(drawn.size());
        TextLayout::ReadingLevels(drawn, levels);
        return levels;
    };
    using Levels = std::vector<std::uint8_t>;
    // A space between a Latin word and a number belongs to the left-to-right stretch. The
    // right-to-left mark in the next case splits that stretch, and a space between two numbers
    // alone, as in the third, stays at level 1.
    EXPECT_EQ(levelsOf(U"ab 12 \uFE8F"), (Levels{2, 2, 2, 2, 2, 1, 1}));
    EXPECT_EQ(levelsOf(U"ab \u200F12 \uFE8F"), (Levels{2, 2, 1, 1, 2, 2, 1, 1}));
    EXPECT_EQ(levelsOf(U"12 34 \uFE8F"), (Levels{2, 2, 1, 2, 2, 1, 1}));
    EXPECT_EQ(levelsOf(U"\uFE8F 20% \uFE8F"), (Levels{1, 1, 2, 2, 2, 1, 1}));
    // The left-to-right mark after the closing bracket keeps the bracket in the Latin stretch; the
    // space after the mark is already level 1.
    EXPECT_EQ(levelsOf(U"v1 (b)\u200E \uFE8F"), (Levels{2, 2, 2, 2, 2, 2, 2, 1, 1}));
}

// Joiners, direction marks, variation selectors and the other characters that are never drawn take no room.
TEST(TextLayout, DrawsNoBoxForACharacterThatUnicodeNeverDraws)
{
    for (const char32_t code : {0x00AD, 0x034F, 0x061C, 0x180E, 0x200D, 0x2066, 0x2069, 0xFE00, 0xFE0F, 0xE0100}) {
        const Glyph& glyph = Font::Default()->GlyphFor(code, false);
        EXPECT_EQ(glyph.Face, nullptr) << std::hex << std::uint32_t(code);
        EXPECT_EQ(glyph.Advance, 0) << std::hex << std::uint32_t(code);
    }
}

// Meem with a shadda and a fatha, drawn: the fatha is lifted over the shadda, whichever was written first.
TEST(TextLayout, StacksAVowelOverTheShaddaOfItsLetter)
{
    for (const std::string_view text : {"\u064E\u0651\uFEE4", "\u0651\u064E\uFEE4"}) {
        const TextLayout layout = LayOut(text, {500, 100});
        // The span looks into the layout, so the layout is held in a variable for as long as the
        // span is used.
        const std::span<const TextLayout::Character> drawn = layout.CharactersOf(layout.Lines()[0]);
        const auto fatha = std::ranges::find(drawn, U'\u064E', &TextLayout::Character::Code);
        const auto shadda = std::ranges::find(drawn, U'\u0651', &TextLayout::Character::Code);
        ASSERT_NE(fatha, drawn.end());
        ASSERT_NE(shadda, drawn.end());
        EXPECT_EQ(shadda->Rise, 0);
        EXPECT_GE(fatha->Shape->Bottom + fatha->Rise, shadda->Shape->Top) << text;
    }
    // With no shadda below it, the vowel stays at its own height.
    const TextLayout alone = LayOut("\u064E\uFEE4", {500, 100});
    EXPECT_EQ(alone.CharactersOf(alone.Lines()[0])[0].Rise, 0);
}

}  // namespace
}  // namespace Thalor
