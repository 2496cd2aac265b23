#include "engine/canvas/TextLayout.h"
#include "framework/core/text/Persian.h"

#include <benchmark/benchmark.h>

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

void ShapeText(benchmark::State& state, std::string_view text)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Framework::Text::Persian::Shape(text));
    state.SetItemsProcessed(state.iterations());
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

BENCHMARK_CAPTURE(ShapeText, MixedTitle, MixedTitle);
BENCHMARK_CAPTURE(ShapeText, PlainSentence, PlainSentence);
BENCHMARK_CAPTURE(ShapeText, LongFeedText, LongFeedText());
BENCHMARK_CAPTURE(LayOutShapedText, MixedTitle, MixedTitle);
BENCHMARK_CAPTURE(LayOutShapedText, PlainSentence, PlainSentence);

}  // namespace
}  // namespace Thalor
