#pragma once

#include "engine/canvas/PointerTarget.h"

namespace Thalor::Engine {

/// Moves its content by dragging, flinging and the wheel. The content's parent is the view: give that a UiMask.
/// Content that fits the view rests at its anchors, so anchor it to the edge at which it starts.
class UiScrollView : public PointerTarget {
public:
    Ref<RectTransform> Content;
    bool Horizontal = false;
    bool Vertical = true;
    float WheelStep = 70;  ///< Canvas units per notch.

    /// Optional. Spans the share of its parent's height that is in view, and is inactive while everything is.
    Ref<RectTransform> VerticalThumb;

    /// 1 at the top and 0 at the bottom. Content that fits the view is at the top.
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);

    bool TakesDrags() const override;
    void OnPointerDown(const PointerEvent&) override { m_Velocity = {}; }
    void OnBeginDrag(const PointerEvent&) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent&) override { m_IsDragging = false; }
    bool OnWheel(float notches) override;

protected:
    void LateUpdate() override;
    void OnDisable() override { m_Velocity = {}; }

private:
    RectFrame View() const;
    /// How far the content can move on each axis that scrolls.
    Vector2 Range() const;
    /// How far the view is from the content's top left corner, rightwards and downwards.
    Vector2 Offset() const;
    void ScrollTo(Vector2 offset);
    void ShowThumb();

    Vector2 m_Velocity;  ///< Of the offset, per real second.
    bool m_IsDragging = false;
};

}  // namespace Thalor::Engine
