#include "engine/canvas/Font.h"
#include "engine/canvas/GlyphAtlas.h"
#include "engine/canvas/TextLayout.h"
#include "engine/core/Utf8.h"
#include "support/CanvasTest.h"

namespace Thalor {
namespace {

constexpr const char* Symbols = "NotoSansSymbols-Regular.ttf";
constexpr const char* Symbols2 = "NotoSansSymbols2-Regular.ttf";
constexpr const char* Math = "NotoSansMath-Regular.ttf";
constexpr const char* Emoji = "NotoColorEmoji.ttf";
constexpr const char* Box = "box";

/// What the layout draws of a text: the file of each face, "box" for the missing-glyph box; what draws nothing is left
/// out.
std::vector<std::string> Drawn(std::string_view text, bool bold = false)
{
    TextLayout layout;
    layout.Build(text, {.Style = bold ? FontStyle::Bold : FontStyle::Normal}, {10000, 100});
    std::vector<std::string> faces;
    for (const TextLayout::Line& line : layout.Lines())
        for (const TextLayout::Character& character : layout.CharactersOf(line))
            if (character.Shape->Face)
                faces.push_back(character.Shape->Index == 0 ? Box : character.Shape->Face->FileName());
    return faces;
}

using Faces = std::vector<std::string>;

TEST(Font, DrawsSignsAndArrowsFromTheSymbolFacesAndEmojiFromTheEmojiFace)
{
    struct Row {
        const char* Text;
        const char* Face;
        const char* BoldFace;
    };
    const Row rows[] = {
        {"a", "NotoSans-Regular.ttf", "NotoSans-Bold.ttf"},
        {"\uFB7C", "NotoSansArabic-Regular.ttf", "NotoSansArabic-Bold.ttf"},
        {"\u2192", Symbols, "NotoSansSymbols-Bold.ttf"},  // →
        {"\u21E8", Symbols2, Symbols2},                   // ⇨, which has no bold
        {"\u2605", Symbols2, Symbols2},                   // ★
        {"\u2714", Symbols2, Symbols2},                   // ✔
        // A character with both forms is drawn as Unicode says by default, or as its selector asks.
        {"\u2764", Symbols2, Symbols2},        // ❤
        {"\u2764\uFE0F", Emoji, Emoji},        // ❤️
        {"\u2B50", Emoji, Emoji},              // ⭐
        {"\u2B50\uFE0E", Symbols2, Symbols2},  // ⭐︎
        {"\u2705", Emoji, Emoji},              // ✅
        {"\U0001F600", Emoji, Emoji},          // 😀
        {"\U0001F970", Emoji, Emoji},          // 🥰, of a later Unicode than the symbol faces
        {"#\uFE0F", Emoji, Emoji},             // #️
        {"\u0378", Box, Box},                  // unassigned
        {"\U0001FAFF", Box, Box},              // unassigned
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Drawn(row.Text), Faces{row.Face}) << row.Text;
        EXPECT_EQ(Drawn(row.Text, true), Faces{row.BoldFace}) << row.Text;
    }
    // Signs of mathematics, which of the installed faces only Noto Sans Math has, in one weight.
    for (const char32_t sign : std::u32string_view(U"∑√∞≈≤≥∂∫∈−⇒⇄≠")) {
        std::string text;
        Utf8::Append(text, sign);
        EXPECT_EQ(Drawn(text), Faces{Math}) << text;
        EXPECT_EQ(Drawn(text, true), Faces{Math}) << text;
    }
}

TEST(Font, DrawsAnEmojiSequenceAsTheOnePictureThatTheEmojiFaceHasForIt)
{
    struct Row {
        const char* Text;
        Faces Drawn;
    };
    const Row rows[] = {
        {"\U0001F44D\U0001F3FD!", {Emoji, "NotoSans-Regular.ttf"}},    // 👍🏽, a skin tone
        {"\U0001F468\u200D\U0001F469\u200D\U0001F467", {Emoji}},       // 👨‍👩‍👧
        {"\U0001F3F3\uFE0F\u200D\U0001F308", {Emoji}},                 // 🏳️‍🌈
        {"\u2764\uFE0F\u200D\U0001F525", {Emoji}},                     // ❤️‍🔥
        {"\U0001F1EE\U0001F1F7\U0001F1EF\U0001F1F5", {Emoji, Emoji}},  // 🇮🇷🇯🇵
        {"#\uFE0F\u20E3", {Emoji}},                                    // #️⃣
        // What the face does not join stays apart, and draws no box.
        {"\U0001F408\u200D\U0001F355", {Emoji, Emoji}},  // 🐈 and 🍕
        {"\U0001F1EE", {Emoji}},                         // a lone letter of a flag
        {"\U0001F468\u200Dx", {Emoji, "NotoSans-Regular.ttf"}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Drawn(row.Text), row.Drawn) << row.Text;

    // The caret still steps over each character of the sequence, and the picture takes the room of one emoji.
    TextLayout family;
    family.Build("\U0001F468\u200D\U0001F469\u200D\U0001F467", {}, {10000, 100});
    TextLayout man;
    man.Build("\U0001F468", {}, {10000, 100});
    EXPECT_EQ(family.CharactersOf(family.Lines().front()).size(), 5u);
    EXPECT_FLOAT_EQ(family.Size().x, man.Size().x);
}

TEST(GlyphAtlas, KeepsAnEmojiInColourAndItsShadowAndOutlineAsItsShape)
{
    GlyphAtlas atlas;
    const Glyph& star = Font::Default()->GlyphFor(U'\u2B50', false);
    const GlyphAtlas::Entry picture = atlas.Find(star, {.PixelSize = 40});
    ASSERT_TRUE(picture.Page);
    EXPECT_TRUE(picture.IsColor);
    // Scaled from the size that the face draws it at, with a pixel of margin round it.
    EXPECT_NEAR(picture.Area.Height, 40 * star.Top - 40 * star.Bottom + 2, 2);

    const GlyphAtlas::Entry shadow = atlas.Find(star, {.PixelSize = 40, .Silhouette = true});
    EXPECT_FALSE(shadow.IsColor);
    EXPECT_EQ(shadow.Area, picture.Area);
    const GlyphAtlas::Entry outline = atlas.Find(star, {.PixelSize = 40, .Outline = 3});
    EXPECT_FALSE(outline.IsColor);
    EXPECT_NEAR(outline.Area.Width, picture.Area.Width + 6, 1);

    // A letter has one form for all three.
    const Glyph& letter = Font::Default()->GlyphFor(U'a', false);
    EXPECT_EQ(&atlas.Find(letter, {.PixelSize = 40}), &atlas.Find(letter, {.PixelSize = 40, .Silhouette = true}));
    EXPECT_FALSE(atlas.Find(letter, {.PixelSize = 40}).IsColor);
}

}  // namespace
}  // namespace Thalor
