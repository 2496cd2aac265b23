/*
 * Scrolls content inside its parent's rectangle by rewriting the content's anchored position.
 * Drags, the wheel, flings and code all compute a wanted offset and pass it to ScrollTo, which
 * clamps it to the current range. The offset is not stored but measured from the transforms each
 * time, so changes made elsewhere are picked up. Once a frame LateUpdate carries on a fling,
 * corrects the position and then fits the thumb to the result.
 */
#include "engine/canvas/UiScrollView.h"

namespace Thalor::Engine {

namespace {

/// A fling loses speed at this rate per second, and stops below the given units per second.
constexpr float Friction = 3;
constexpr float RestingSpeed = 5;

/// How fast, per second, the remembered speed follows the finger's.
constexpr float SpeedResponse = 20;

/// Rounding in a layout must not make content that fits scroll.
constexpr float SmallestRange = 0.5f;

/// Offsets grow downwards, and rectangles upwards.
constexpr Vector2 OffsetToContent{-1, 1};

}  // namespace

float UiScrollView::VerticalNormalizedPosition() const
{
    return 1 - Math::InverseLerp(0, Range().y, Offset().y);
}

void UiScrollView::SetVerticalNormalizedPosition(float position)
{
    // Without this a running fling would carry the content on from the new position.
    m_Velocity.y = 0;
    ScrollTo({Offset().x, (1 - position) * Range().y});
}

bool UiScrollView::TakesDrags() const
{
    return Range() != Vector2(0);
}

void UiScrollView::OnBeginDrag(const PointerEvent&)
{
    m_IsDragging = true;
    m_Velocity = {};
}

void UiScrollView::OnDrag(const PointerEvent& pointer)
{
    const std::optional<Affine2> toView = View().ToCanvas.Inverse();
    // A view squashed to nothing has no inverse, and a frame without duration would divide by zero
    // below.
    if (!toView || Time::RealDelta() <= 0)
        return;
    // Moving the finger up or to the left gives a positive step, which shows what lies further
    // down or to the right.
    const Vector2 step = toView->ApplyToDirection(pointer.Delta) * OffsetToContent;
    ScrollTo(Offset() + step);
    // Smoothing keeps one uneven frame from deciding the fling. At 60 frames per second, each step
    // moves the speed a third of the way to the finger's.
    m_Velocity = Math::Lerp(m_Velocity, step / Time::RealDelta(), SpeedResponse * Time::RealDelta());
}

bool UiScrollView::OnWheel(float notches)
{
    if (!TakesDrags())
        return false;
    m_Velocity = {};
    // Positive notches lead back towards the top. The wheel moves sideways only when vertical
    // scrolling is off.
    ScrollTo(Offset() - notches * WheelStep * (Vertical ? Vector2(0, 1) : Vector2(1, 0)));
    return true;
}

void UiScrollView::LateUpdate()
{
    if (!m_IsDragging) {
        // The exponential makes the decay independent of the frame rate: about 5% of the speed is
        // left after a second.
        m_Velocity *= glm::length(m_Velocity) < RestingSpeed ? 0 : std::exp(-Friction * Time::RealDelta());
        // Runs at zero speed too, which pulls the content back within limits after it or the view
        // has changed size.
        ScrollTo(Offset() + m_Velocity * Time::RealDelta());
    }
    ShowThumb();
}

RectFrame UiScrollView::View() const
{
    const SceneObject* view = Content ? Content->GetObject().Parent() : nullptr;
    return RectTransform::FrameOf(view ? *view : GetObject());
}

Vector2 UiScrollView::Range() const
{
    if (!Content)
        return {};
    // Content 500 high in a view of 300 can move 200.
    const Vector2 excess = Content->Size() - View().Area.Size();
    return {Horizontal && excess.x >= SmallestRange ? excess.x : 0,
            Vertical && excess.y >= SmallestRange ? excess.y : 0};
}

Vector2 UiScrollView::Offset() const
{
    if (!Content)
        return {};
    const auto topLeftOf = [](const Rect& area) { return Vector2(area.X, area.YMax()); };
    // Compares the two top left corners in the view's space. Content whose top is 50 above the
    // view's has an offset of 50.
    return (Content->LocalPosition() + topLeftOf(Content->LocalRect()) - topLeftOf(View().Area)) * OffsetToContent;
}

void UiScrollView::ScrollTo(Vector2 offset)
{
    if (!Content)
        return;
    const Vector2 range = Range();
    // Applied as a difference, so the anchors' own contribution to the position need not be known.
    const Vector2 step = (glm::clamp(offset, Vector2(0), range) - Offset()) * OffsetToContent;
    Vector2 position = Content->AnchoredPosition();
    for (const int axis : {0, 1}) {
        // Content that fits rests where its anchors put it, which may be at the right of a mirrored page.
        if (range[axis] > 0)
            position[axis] += step[axis];
        else if (axis == 0 ? Horizontal : Vertical)
            position[axis] = 0;
    }
    Content->SetAnchoredPosition(position);
}

void UiScrollView::ShowThumb()
{
    if (!VerticalThumb)
        return;
    const float range = Range().y;
    VerticalThumb->GetObject().SetActive(range > 0);
    if (range == 0)
        return;

    constexpr float ShortestThumb = 0.08f;
    // With a range of 200 and content of 500 the thumb takes 0.6 of the track. Its lower end then
    // runs from 0 at the bottom to 0.4 at the top.
    const float length = std::max(1 - range / Content->Size().y, ShortestThumb);
    const float bottom = (1 - length) * VerticalNormalizedPosition();
    VerticalThumb->SetAnchors({VerticalThumb->AnchorMin().x, bottom}, {VerticalThumb->AnchorMax().x, bottom + length});
}

}  // namespace Thalor::Engine
