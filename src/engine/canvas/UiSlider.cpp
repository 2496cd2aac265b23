/*
 * Maps a pointer position to a value and the value back to anchors or a fill amount. Pointer input
 * goes through Follow to SetValue, which limits the value, updates the parts and raises the event,
 * in that order. LateUpdate repeats the limiting and the display every frame, since the public
 * settings can change without notice.
 */
#include "engine/canvas/UiSlider.h"

#include "engine/canvas/UiImage.h"

namespace Thalor::Engine {

void UiSlider::SetValue(float value)
{
    if (std::isnan(value))
        return;
    // Rounding comes before clamping, so a fractional limit wins: 3 with a maximum of 2.5 gives
    // 2.5.
    value = Math::Clamp(WholeNumbers ? std::round(value) : value, MinValue, MaxValue);
    // Stops here when nothing changed, which keeps the call in LateUpdate from raising the event
    // every frame.
    if (std::exchange(m_Value, value) == value)
        return;
    ShowValue();
    ValueChanged.Raise(value);
}

bool UiSlider::IsHorizontal() const
{
    return Direction == SliderDirection::LeftToRight || Direction == SliderDirection::RightToLeft;
}

bool UiSlider::IsReversed() const
{
    return Direction == SliderDirection::RightToLeft || Direction == SliderDirection::TopToBottom;
}

void UiSlider::OnPointerDown(const PointerEvent& pointer)
{
    UiSelectable::OnPointerDown(pointer);
    Follow(pointer);
}

void UiSlider::LateUpdate()
{
    UiSelectable::LateUpdate();
    SetValue(m_Value);  // The limits may have moved.
    // Needed even if the value stayed, because new limits or a new direction move its place on the
    // track.
    ShowValue();
}

void UiSlider::Follow(const PointerEvent& pointer)
{
    // The track is the parent of the handle, or else of the fill; with neither it is the slider
    // itself.
    const RectTransform* part = HandleRect ? HandleRect.Get() : FillRect.Get();
    const SceneObject* parent = part ? part->GetObject().Parent() : nullptr;
    const RectFrame track = RectTransform::FrameOf(parent ? *parent : GetObject());
    const std::optional<Vector2> point = track.ToLocal(pointer.Position);
    if (!point)
        return;

    const int axis = IsHorizontal() ? 0 : 1;
    const float share = Math::InverseLerp(track.Area.Min()[axis], track.Area.Max()[axis], (*point)[axis]);
    // From right to left, a point a quarter of the way from the left edge is a share of 0.75, or
    // 7.5 between 0 and 10.
    SetValue(Math::Lerp(MinValue, MaxValue, IsReversed() ? 1 - share : share));
}

void UiSlider::ShowValue()
{
    const float share = NormalizedValue();
    // Equal anchors pin the handle to a point along the track.
    if (HandleRect)
        AnchorBetween(*HandleRect, share, share);
    if (!FillRect)
        return;

    UiImage* image = FillRect->GetObject().Get<UiImage>();
    if (image && image->Type == ImageType::Filled)
        image->SetFillAmount(share);
    else
        AnchorBetween(*FillRect, 0, share);
}

/// `from` and `to` are shares of the way in the slider's direction. The anchors across it stay.
void UiSlider::AnchorBetween(RectTransform& part, float from, float to) const
{
    const int axis = IsHorizontal() ? 0 : 1;
    Vector2 min = part.AnchorMin();
    Vector2 max = part.AnchorMax();
    // Reversing swaps the ends as well: 0 to 0.3 becomes 0.7 to 1.
    min[axis] = IsReversed() ? 1 - to : from;
    max[axis] = IsReversed() ? 1 - from : to;
    part.SetAnchors(min, max);
}

}  // namespace Thalor::Engine
