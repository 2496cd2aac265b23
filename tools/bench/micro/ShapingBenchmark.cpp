#include "engine/canvas/TextLayout.h"
#include "engine/core/DataNode.h"
#include "engine/platform/Application.h"
#include "framework/core/text/Persian.h"

#include <benchmark/benchmark.h>

#include <array>

namespace Thalor {
namespace {

// A feed's title with Latin names, numbers and signs, and a packaged sentence of plain Persian.
constexpr std::string_view MixedTitle = "نسخهٔ v1.2 (beta) از Google Play, App Store با سرعت 120 km/h آمد!";
constexpr std::string_view PlainSentence = "باروی تالور فرو ریخته است. غارتگران، دیوها و اژدهایان به چهار دروازه "
                                           "رسیده‌اند و تنها یک سنگر هنوز پابرجاست.";

/// A long feed text in which every number stands beside a Latin word, so that the layout needs a mark at each.
std::string LongFeedText()
{
    std::string text;
    for (int i = 0; i < 500; ++i)
        text += "تعداد 3 Gold Coin و ";
    return text;
}

/// A text of the packaged files, and the length at which its lines are broken, 0 for none.
struct ShippedText {
    std::string Text;
    int Wrap = 0;
};

/// Every text of both languages as it is written in their files, which the game shapes as it reads them.
std::vector<ShippedText> ShippedTexts()
{
    std::vector<ShippedText> texts;
    for (const std::string_view file : {"text/en.toml", "text/fa.toml"}) {
        for (const DataNode& table : DataNode::Load(Application::InstallDir() / "assets" / file).Items()) {
            if (!table.IsTable())
                continue;
            for (const DataNode& entry : table.Items()) {
                if (entry.IsArray())
                    continue;
                const bool isTable = entry.IsTable();
                texts.push_back({(isTable ? entry["text"] : entry).AsText(),
                                 isTable && entry.Has("wrap") ? entry["wrap"].AsInt() : 0});
            }
        }
    }
    return texts;
}

/// Feed titles, each with an emoji sequence (a family, a skin tone, flags, a keycap) at the start, the middle or the
/// end, and the same titles with a letter for each sequence.
constexpr std::array FeedTitles = {
    std::pair{"👨‍👩‍👧‍👦 جشن خانوادگی در قلعه", "x جشن خانوادگی در قلعه"},
    std::pair{"New skins for the archers 👍🏽 today", "New skins for the archers x today"},
    std::pair{"مسابقهٔ 🇮🇷 و 🇩🇪 و 🇯🇵 از امشب", "مسابقهٔ x و x و x از امشب"},
    std::pair{"موج 1️⃣ تا 3 با جایزهٔ دوبرابر", "موج x تا 3 با جایزهٔ دوبرابر"},
    std::pair{"Top players 🇮🇷🇫🇷🇧🇷🇨🇦🇮🇳 of the week", "Top players xxxxx of the week"},
    std::pair{"پیشنهاد ویژه 👩🏻‍🚀 برای فرماندهان", "پیشنهاد ویژه x برای فرماندهان"},
    std::pair{"Round #️⃣ starts at 9 🏴󠁧󠁢󠁳󠁣󠁴󠁿", "Round x starts at 9 x"},
    std::pair{"تخفیف 50% برای همه ❤️ 👋🏿", "تخفیف 50% برای همه x x"},
};

/// Twelve lines with no emoji, as menus and feeds show them.
constexpr std::array PlainLines = {
    "باروی تالور فرو ریخته است.",
    "غارتگران، دیوها و اژدهایان به چهار دروازه رسیده‌اند.",
    "نسخهٔ v1.2 (beta) از Google Play آمد!",
    "Wave 12 of 40: the dragons come",
    "تعداد 3 Gold Coin و 120 الماس",
    "Armour <b>12</b> and a cooler",
    "سپر، تیرکمان و تفنگ ریلی",
    "The house ad of the week",
    "با سرعت 120 km/h",
    "جایزهٔ روزانه: ۵۰۰ سکه",
    "Daily reward: 500 coins",
    "برای بیرون رفتن Escape را بزن.",
};

void ShapeText(benchmark::State& state, std::string_view text)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Framework::Text::Persian::Shape(text));
    state.SetItemsProcessed(state.iterations());
}

void ShapeShippedTexts(benchmark::State& state)
{
    const std::vector<ShippedText> texts = ShippedTexts();
    for (auto _ : state) {
        for (const ShippedText& text : texts)
            benchmark::DoNotOptimize(Framework::Text::Persian::Shape(text.Text, text.Wrap));
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(texts.size()));
}

void LayOutShapedText(benchmark::State& state, std::string_view text)
{
    const std::string shaped = Framework::Text::Persian::Shape(text);
    TextLayout layout;
    for (auto _ : state) {
        layout.Build(shaped, {}, {220, 1000});
        benchmark::DoNotOptimize(layout.Lines().data());
    }
    state.SetItemsProcessed(state.iterations());
}

/// Shapes and lays out each line, as a text widget does whenever its text changes.
void LayOutLines(benchmark::State& state, const std::vector<std::string_view>& lines)
{
    TextLayout layout;
    for (const std::string_view line : lines)
        layout.Build(Framework::Text::Persian::Shape(line), {}, {400, 1000});  // Looks every glyph up once.
    for (auto _ : state) {
        for (const std::string_view line : lines) {
            layout.Build(Framework::Text::Persian::Shape(line), {}, {400, 1000});
            benchmark::DoNotOptimize(layout.Lines().data());
        }
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(lines.size()));
}

std::vector<std::string_view> FeedTitlesWithEmoji()
{
    std::vector<std::string_view> lines;
    for (const auto& [withEmoji, withLetters] : FeedTitles)
        lines.push_back(withEmoji);
    return lines;
}

std::vector<std::string_view> FeedTitlesWithLetters()
{
    std::vector<std::string_view> lines;
    for (const auto& [withEmoji, withLetters] : FeedTitles)
        lines.push_back(withLetters);
    return lines;
}

BENCHMARK_CAPTURE(ShapeText, MixedTitle, MixedTitle);
BENCHMARK_CAPTURE(ShapeText, PlainSentence, PlainSentence);
BENCHMARK_CAPTURE(ShapeText, LongFeedText, LongFeedText());
BENCHMARK(ShapeShippedTexts);
BENCHMARK_CAPTURE(LayOutShapedText, MixedTitle, MixedTitle);
BENCHMARK_CAPTURE(LayOutShapedText, PlainSentence, PlainSentence);
BENCHMARK_CAPTURE(LayOutLines, FeedTitlesWithEmoji, FeedTitlesWithEmoji());
BENCHMARK_CAPTURE(LayOutLines, FeedTitlesWithLetters, FeedTitlesWithLetters());
BENCHMARK_CAPTURE(LayOutLines, PlainLines, std::vector<std::string_view>(PlainLines.begin(), PlainLines.end()));

}  // namespace
}  // namespace Thalor
