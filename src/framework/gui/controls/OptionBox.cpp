/*
 * Keeps one index into a fixed list of options and shows that option in the middle of three grid
 * cells, between two buttons. Clicks and key commands meet in Step, which hands the new index to
 * SetSelectedIndex to be clamped, shown and announced. BuildCells adds the grid definitions first,
 * because SetButtonPercent writes to them.
 */
#include "framework/gui/controls/OptionBox.h"

#include "engine/imgui/Gui.h"
#include "framework/core/Utility.h"

namespace Thalor::Framework::GUI {

namespace {

constexpr int CellCount = 3;
constexpr int LabelCell = 1;
constexpr float Breadth = 32;
constexpr float FirstButtonPercent = 30;

std::vector<OptionBox::Option> ToOptions(const std::vector<std::string>& texts)
{
    std::vector<OptionBox::Option> options;
    for (const std::string& text : texts)
        options.push_back(std::make_shared<GuiContent>(GuiContent{.Text = text}));
    return options;
}

}  // namespace

OptionBox::OptionBox(Orientation orientation, const std::vector<std::string>& texts)
    : OptionBox(orientation, ToOptions(texts))
{}

OptionBox::OptionBox(Orientation orientation, std::vector<Option> options)
    : m_Orientation(orientation), m_Options(std::move(options))
{
    // A default Option is null, so the count finds null entries. With two or more real options, a
    // clamped index always names one.
    if (m_Options.size() < 2 || std::ranges::count(m_Options, Option()) > 0)
        throw std::invalid_argument("Invalid options");
    BuildCells();
    DownButton->Click.Add(this, [this] { Step(-1); });
    UpButton->Click.Add(this, [this] { Step(1); });
    OptionLabel->Content = *SelectedOption();
}

void OptionBox::BuildCells()
{
    const bool isRow = m_Orientation == Orientation::Horizontal;
    isRow ? SetHeight(Breadth) : SetWidth(Breadth);
    for (int cell = 0; cell < CellCount; ++cell)
        AddDefinition(m_Orientation, 1, GridUnitType::Star);
    SetButtonPercent(FirstButtonPercent);

    SetFillBackground(true);
    FocusedBackground->SetCell(m_Orientation, 0, CellCount);
    FocusedBackground->SetVisible(false);
    // A column has its up button at the top, in cell 0; a row has it at the right, in cell 2.
    DownButton->SetCell(m_Orientation, isRow ? 0 : CellCount - 1);
    OptionLabel->SetCell(m_Orientation, LabelCell);
    UpButton->SetCell(m_Orientation, isRow ? CellCount - 1 : 0);

    Controls.Add(Background);
    Controls.Add(FocusedBackground);
    Controls.Add(DownButton);
    Controls.Add(OptionLabel);
    Controls.Add(UpButton);
}

void OptionBox::SetSelectedIndex(int index)
{
    index = Math::Clamp(index, 0, int(m_Options.size()) - 1);
    // std::exchange stores the new index and returns the old one, so a step against an end without
    // Loop raises nothing.
    if (std::exchange(m_SelectedIndex, index) == index)
        return;
    OptionLabel->Content = *SelectedOption();
    OnSelectionChanged();
}

void OptionBox::SetSelectedOption(const Option& option)
{
    if (!option)
        throw std::invalid_argument("Invalid option. SelectedOption can not be null");
    const int index = Utility::IndexOf(m_Options, option.get());
    if (index < 0)
        throw std::invalid_argument("Invalid option. Option does not exist");
    SetSelectedIndex(index);
}

void OptionBox::Step(int by)
{
    const int count = int(m_Options.size());
    // Adding the count keeps the dividend from going negative, since % keeps its sign: from index
    // 0 of 3, a step of -1 gives (0 - 1 + 3) % 3 = 2. Without Loop the -1 is clamped back to 0.
    SetSelectedIndex(Loop ? (m_SelectedIndex + by + count) % count : m_SelectedIndex + by);
}

bool OptionBox::FillBackground() const
{
    return Background->Cell(m_Orientation) == 0 && Background->CellSpan(m_Orientation) == CellCount;
}

void OptionBox::SetFillBackground(bool fill)
{
    Background->SetCell(m_Orientation, fill ? 0 : LabelCell, fill ? CellCount : 1);
}

void OptionBox::SetButtonPercent(float percent)
{
    // Both buttons take this share, so 30 gives cells of 30, 40 and 30, and 50 leaves the label
    // nothing.
    percent = Math::Clamp(percent, 0, 50);
    for (int cell = 0; cell < CellCount; ++cell)
        Definitions(m_Orientation)[cell].SetLength(
            {cell == LabelCell ? 100 - 2 * percent : percent, GridUnitType::Star});
}

bool OptionBox::HandleCommand(const UICommand& command)
{
    // A column is stepped by the horizontal keys too. A step of 0 changes nothing, and a step
    // against an end still counts as handled.
    const int step = command.StepAlong(Orientation::Horizontal);
    Step(step);
    return step != 0;
}

/// The skin's labels start at the left, where the text would touch the button.
void OptionBox::LoadStyles()
{
    if (OptionLabel->Style)
        return;
    OptionLabel->Style = std::make_shared<GuiStyle>(Gui::Skin().Label);
    OptionLabel->Style->Alignment = TextAnchor::MiddleCenter;
}

void OptionBox::OnGotFocus()
{
    FocusedBackground->SetVisible(true);
    IFocusable::OnGotFocus();
}

void OptionBox::OnLostFocus()
{
    FocusedBackground->SetVisible(false);
    IFocusable::OnLostFocus();
}

}  // namespace Thalor::Framework::GUI
