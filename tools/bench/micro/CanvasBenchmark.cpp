/*
 * Times frames of a canvas page of 48 buttons, each with a sliced plate, an icon and a caption,
 * once with no display and once drawn offscreen. BuildPage lays the buttons in a grid and
 * BuildButton fills each one; the benchmark then runs ten frames untimed before it times and
 * counts.
 */
#include "bench/AllocationCounter.h"
#include "engine/Runtime.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/GridLayoutGroup.h"
#include "engine/canvas/UiButton.h"
#include "engine/canvas/UiImage.h"
#include "engine/canvas/UiText.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/storage/TempDir.h"

#include <benchmark/benchmark.h>

namespace Thalor {
namespace {

constexpr int ButtonCount = 48;
constexpr int WarmUpFrames = 10;

void BuildButton(SceneObject& button)
{
    button.Add<UiButton>();
    auto& plate = button.Add<UiImage>();
    plate.Sprite = Sprite::Load("textures/ui/kit.toml#button_primary");
    plate.Type = ImageType::Sliced;

    auto& icon = button.AddChild("Icon").Add<UiImage>();
    icon.Sprite = Sprite::Load("textures/ui/kit.toml#icon_armor");
    icon.GetRect().Place(TextAnchor::MiddleLeft, {12, 0}, {40, 40});

    auto& caption = button.AddChild("Caption").Add<UiText>();
    caption.Text = "Armour <b>12</b>";
    caption.GetRect().Stretch({.Left = 40});
}

void BuildPage(SceneObject& page)
{
    page.Add<Canvas>();
    auto& grid = page.Add<GridLayoutGroup>();
    grid.CellSize = {200, 72};
    grid.Spacing = {10, 10};
    for (int i = 0; i < ButtonCount; ++i)
        page.AddChild("Button", BuildButton);
}

void FrameOfAPageOfButtons(benchmark::State& state, Display output)
{
    // Declared before the runtime, so it is destroyed after it and the directory outlives whatever
    // the runtime does on its way out.
    const TempDir dataDir;
    Runtime runtime({.DataDir = dataDir.Path(), .Output = output, .VirtualFrameTime = 1.0 / 60});
    SceneObject::Create("Page", BuildPage);
    Input::Inject(InputEvent::MouseTo({100, 700}));
    for (int frame = 0; frame < WarmUpFrames; ++frame)
        runtime.RunFrame();

    const AllocationCounter allocations;
    for (auto _ : state) {
        runtime.RunFrame();
        Graphics::Finish();
    }
    // Read before the counters are touched, since adding a key to that map allocates and could be
    // counted too. The figure is a total: 2 allocations a frame over 100 iterations show as 200.
    const auto count = double(allocations.Count());
    state.counters["allocations"] = count;
    state.counters["draw calls"] = Graphics::Stats().DrawCalls;
}
BENCHMARK_CAPTURE(FrameOfAPageOfButtons, Unseen, Display::None)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FrameOfAPageOfButtons, Drawn, Display::Offscreen)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Thalor
