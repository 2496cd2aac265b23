#pragma once

#include "framework/gui/controls/Buttons.h"
#include "framework/gui/panels/GridPanel.h"

namespace Thalor::Framework::GUI {

/// Shows one of a fixed list of options between two buttons that step through it, as Left and Right do.
class OptionBox : public Focusable<GridPanel> {
public:
    using Option = std::shared_ptr<GuiContent>;

    // Its children, in order.
    const std::shared_ptr<Box> Background = std::make_shared<Box>();
    const std::shared_ptr<Box> FocusedBackground = std::make_shared<Box>();
    const std::shared_ptr<Button> DownButton = std::make_shared<Button>();
    const std::shared_ptr<Label> OptionLabel = std::make_shared<Label>();
    const std::shared_ptr<Button> UpButton = std::make_shared<Button>();

    bool Loop = false;  ///< A step past one end comes to the other.

    Event<BaseControl&> SelectionChanged;

    /// Both throw std::invalid_argument for fewer than two options.
    OptionBox(Orientation orientation, std::vector<Option> options);
    OptionBox(Orientation orientation, const std::vector<std::string>& texts);

    Orientation GetOrientation() const { return m_Orientation; }
    const std::vector<Option>& Options() const { return m_Options; }

    int SelectedIndex() const { return m_SelectedIndex; }
    /// Clamped to the options.
    void SetSelectedIndex(int index);
    const Option& SelectedOption() const { return m_Options[size_t(m_SelectedIndex)]; }
    /// Throws std::invalid_argument unless it is the very one of its options.
    void SetSelectedOption(const Option& option);

    /// Whether the background lies behind the buttons too.
    bool FillBackground() const;
    void SetFillBackground(bool fill);
    /// Of its length, for each button: 0..50.
    float ButtonPercent() const { return Definitions(m_Orientation)[0].Length().Value(); }
    void SetButtonPercent(float percent);

    bool IsExtendedFocusable() const override { return true; }
    bool HandleCommand(const UICommand& command) override;

protected:
    virtual void OnSelectionChanged() { SelectionChanged.Raise(*this); }
    void LoadStyles() override;
    void OnGotFocus() override;
    void OnLostFocus() override;

private:
    void BuildCells();
    void Step(int by);

    Orientation m_Orientation;
    std::vector<Option> m_Options;
    int m_SelectedIndex = 0;
};

}  // namespace Thalor::Framework::GUI
