#pragma once

#include "engine/canvas/UiSelectable.h"

namespace Thalor::Engine {

enum class SliderDirection : uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// A value between two limits. It writes the anchors of its fill and its handle, which travel across their parents.
class UiSlider : public UiSelectable {
public:
    Ref<RectTransform> FillRect;  ///< If it carries a filled image, the image's amount is written instead.
    Ref<RectTransform> HandleRect;
    SliderDirection Direction = SliderDirection::LeftToRight;
    float MinValue = 0;
    float MaxValue = 1;
    bool WholeNumbers = false;

    /// Raised by every change, also one made by code.
    Event<float> ValueChanged;

    float Value() const { return m_Value; }
    /// Clamped to the limits.
    void SetValue(float value);
    float NormalizedValue() const { return Math::InverseLerp(MinValue, MaxValue, m_Value); }
    bool IsHorizontal() const;

    void OnPointerDown(const PointerEvent& pointer) override;
    bool TakesDrags() const override { return true; }
    void OnDrag(const PointerEvent& pointer) override { Follow(pointer); }

protected:
    void LateUpdate() override;

private:
    bool IsReversed() const;
    void Follow(const PointerEvent& pointer);
    void ShowValue();
    void AnchorBetween(RectTransform& part, float from, float to) const;

    float m_Value = 0;
};

}  // namespace Thalor::Engine
