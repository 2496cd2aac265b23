#pragma once

#include "framework/gui/controls/FocusableControl.h"

namespace Thalor::Framework::GUI {

/// Its least value is at the left or the top.
class Slider : public FocusableControl {
public:
    std::shared_ptr<GuiStyle> ThumbStyle;  ///< It and Style count only together.
    GUI::Orientation Orientation = GUI::Orientation::Horizontal;
    float DrawCenter = 0;  ///< Above 0, it is drawn this thick along the middle of its area.
    float KeyStep = 1;

    Event<BaseControl&> ValueChanged;

    /// A value beyond the limits lasts until it is next drawn.
    float Value() const { return m_Value; }
    void SetValue(float value);
    /// Each limit pushes the other ahead of it.
    float MinValue() const { return m_MinValue; }
    float MaxValue() const { return m_MaxValue; }
    void SetMinValue(float value);
    void SetMaxValue(float value);

    bool HandleCommand(const UICommand& command) override;

protected:
    virtual void OnValueChanged() { ValueChanged.Raise(*this); }
    void Render() override;

private:
    float m_Value = 50;
    float m_MinValue = 0;
    float m_MaxValue = 100;
};

}  // namespace Thalor::Framework::GUI
