/*
 * Builds the screen of a score table: a number with step buttons on top, a row of headings, and a
 * panel for the rows below. The headings are themselves a SimulationScoreRow, so they share its
 * columns. The "Simulate" button calls Generate, which checks the number and empties the panel.
 */
#include "game/devtools/SimulateScore.h"

namespace Thalor::Game {

namespace {

constexpr int ScoreColumnCount = 8;

/// Small enough for "Wave XP" to fit its column.
std::shared_ptr<GuiStyle> CellStyle()
{
    // Made as a copy, so the size and alignment set here do not touch the skin's own label style.
    auto style = std::make_shared<GuiStyle>(GuiSkin::CreateDefault()->Label);
    style->FontSize = 14;
    style->Alignment = TextAnchor::MiddleCenter;
    return style;
}

}  // namespace

// m_CellStyle is declared before the labels and so is ready when AddText gives it to them. Each
// AddText call also adds one column, so the column numbers must follow the order in which the
// labels are declared.
SimulationScoreRow::SimulationScoreRow()
    : m_CellStyle(CellStyle()), WaveAttack(AddText(0)), KillScore(AddText(1)), WaveScore(AddText(2)),
      TotalScore(AddText(3)), KillXP(AddText(4)), WaveXP(AddText(5)), TotalXP(AddText(6)), XPLevel(AddText(7))
{
    auto& background = Controls.Add<Framework::GUI::Box>();
    background.SetColumnSpan(ScoreColumnCount);
    // The box is added after the texts and would otherwise lie over them.
    Controls.BringToBack(background);
    SetHeight(28);
}

Framework::GUI::Label& SimulationScoreRow::AddText(int column)
{
    AddDefinition(Framework::GUI::Orientation::Horizontal, 1, Framework::GUI::GridUnitType::Star);
    auto& text = Controls.Add<Framework::GUI::Label>();
    text.SetColumn(column);
    text.SetMargin({2, 2});
    text.Style = m_CellStyle;
    return text;
}

Framework::GUI::Box* SimulationScoreRow::Background()
{
    // The flag is set on the first call whatever the outcome, so a search that finds no box is not
    // repeated, and later calls return null.
    if (!std::exchange(m_IsBackgroundSought, true))
        for (BaseControl& control : Controls)
            if (auto* box = dynamic_cast<Framework::GUI::Box*>(&control)) {
                m_Background = *box;
                break;
            }
    return m_Background.Get();
}

SimulateScore::SimulateScore() : SimulateScore(std::make_shared<Framework::GUI::TextField>()) {}

// The field is made before the frame's rows so that InputNumber can refer to it. AddNumberRow then
// moves the pointer into its panel, which keeps the field alive for that reference.
SimulateScore::SimulateScore(std::shared_ptr<Framework::GUI::TextField> input)
    : DeveloperScreen("ScoreSimulation"), InputNumber(*input),
      Content(GetFrame().Controls().Add<Framework::GUI::StackPanel>())
{
    SetRows({48, 28, {1, Framework::GUI::GridUnitType::Star}});

    auto& headings = GetFrame().Controls().Add<SimulationScoreRow>();
    headings.SetRow(1);
    headings.SetMargin({6, 0});
    const std::array<std::pair<Framework::GUI::Label*, const char*>, ScoreColumnCount> titles{{
        {&headings.WaveAttack, "Wave"},
        {&headings.KillScore, "Kills"},
        {&headings.WaveScore, "Waves"},
        {&headings.TotalScore, "Score"},
        {&headings.KillXP, "Kill XP"},
        {&headings.WaveXP, "Wave XP"},
        {&headings.TotalXP, "XP"},
        {&headings.XPLevel, "Level"},
    }};
    for (const auto& [label, title] : titles)
        label->SetText(title);
    Content.SetRow(2);
    Content.SetMargin({6, 0, 6, 6});

    InputNumber.Name = "SimulatedNumber";
    AddNumberRow(
        GetFrame(), 0, std::move(input), [this](int amount) { Add(amount); }, "Simulate", [this] { Generate(); });
}

void SimulateScore::Add(int number)
{
    AddToNumber(InputNumber, number);
}

void SimulateScore::Generate()
{
    // Text that is not a whole number leaves the table as it is; 0 or less counts as 1, and the
    // table is emptied.
    if (ReadAttackNumber(InputNumber))
        Content.Controls.Clear();
}

}  // namespace Thalor::Game
