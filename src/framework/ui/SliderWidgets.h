#pragma once

#include "engine/canvas/UiSlider.h"
#include "engine/canvas/UiText.h"
#include "framework/core/math/LinearSmoothing.h"

namespace Thalor::Framework::UI {

/// Makes the slider of its object glide to a value.
class SliderLinearValue : public Component {
public:
    float Speed = 1;  ///< Per second of game time.

    /// Where it is going.
    float Value() const { return m_Value.Target; }
    void SetValue(float value) { m_Value.Target = value; }
    /// Jumps there.
    void Reset(float value);

protected:
    void OnCreate() override;
    void Update() override;

private:
    void ShowValue();

    Ref<UiSlider> m_Slider;
    LinearSmoothing m_Value;
};

/// Prints a slider's value in the text of its object.
class SliderText : public Component {
public:
    Ref<UiSlider> Slider;
    float Multiplier = 1;
    std::string Format = "{0:F2}";
    bool CastInteger = false;  ///< Cuts the fraction off first.

    virtual std::string GetText() const;

protected:
    void OnCreate() override { m_Text = GetObject().Get<UiText>(); }
    void Update() override;

private:
    float m_Value = std::numeric_limits<float>::lowest();
    Ref<UiText> m_Text;
};

/// Fills a pattern such as "{0:F2}" with the value, or with its whole part.
std::string FormatValue(std::string_view pattern, float value, bool castInteger);

}  // namespace Thalor::Framework::UI
