#pragma once

#include "engine/canvas/Canvas.h"
#include "support/EngineTest.h"

namespace Thalor {

/// A child of a canvas element with a T, at `area` from its parent's bottom left.
template <class T>
T& Put(SceneObject& parent, const Rect& area = {0, 0, 100, 100})
{
    SceneObject& child = parent.AddChild("Element");
    RectTransform& rect = RectTransform::Of(child);
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetOffsets(area.Min(), area.Max());
    return child.GetOrAdd<T>();
}

/// A run with one overlay canvas.
class CanvasTest : public EngineTest {
protected:
    /// Pass Display::Offscreen to draw.
    explicit CanvasTest(Display output = Display::None) : EngineTest(output), Root(Spawn<Canvas>().GetObject()) {}

    static Rect ScreenRectOf(const Component& element) { return RectTransform::Of(element.GetObject()).ScreenRect(); }

    static testing::AssertionResult IsAt(const Component& element, const Rect& expected)
    {
        const Rect actual = ScreenRectOf(element);
        if (glm::distance(actual.Min(), expected.Min()) + glm::distance(actual.Max(), expected.Max()) < 0.01f)
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << "it is at " << actual.X << ", " << actual.Y << ", " << actual.Width << " x " << actual.Height;
    }

    SceneObject& Root;
};

/// "One two three four" in Persian, as the framework hands it over: shaped, and in order from left to right.
inline constexpr std::string_view PersianFour = "\uFEAD\uFE8E\uFEEC\uFB7C";
inline constexpr std::string_view PersianOne = "\uFB8F\uFBFE";
inline const std::string PersianCount = fmt::format("{} \uFEEA\uFEB3 \uFEED\uFEA9 {}", PersianFour, PersianOne);

}  // namespace Thalor
