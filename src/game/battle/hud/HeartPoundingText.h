#pragma once

#include "engine/canvas/UiText.h"
#include "engine/core/AnimationCurve.h"
#include "framework/core/scenes/Fading.h"

namespace Thalor::Game {

/// A text that pulses once and hides. Its object must start active; it may have a UiOutline and a Fading.
class HeartPoundingText : public Component {
public:
    float FontSizeFactor = 4;  ///< Both are shares of a tenth of the screen's width plus its height.
    float OutlineSizeFactor = 0.1f;
    AnimationCurve Scale;     ///< Over seconds. The text hides at its last key.
    bool EnableScale = true;  ///< Off, it keeps the size of the curve's beginning.

    void Show(std::string text);
    void Hide() { GetObject().SetActive(false); }
    float Duration() const { return Scale.EndTime(); }

protected:
    void OnCreate() override;
    void Update() override;

private:
    void Apply();

    Ref<UiText> m_Text;
    Ref<UiOutline> m_Outline;
    Ref<Framework::Fading> m_Fading;
    float m_FontSize = 0;
    float m_OutlineSize = 0;
    float m_Timer = 0;
};

}  // namespace Thalor::Game
