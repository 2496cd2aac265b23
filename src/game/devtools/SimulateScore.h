#pragma once

#include "framework/gui/panels/Layouts.h"
#include "game/devtools/DeveloperScreen.h"

namespace Thalor::Game {

/// One row of a score simulation: for a wave and attack, the scores and experience that it would bring.
class SimulationScoreRow : public Framework::GUI::GridPanel {
    std::shared_ptr<GuiStyle> m_CellStyle;  ///< Shared by the texts, which are made with it.

public:
    Framework::GUI::Label& WaveAttack;
    Framework::GUI::Label& KillScore;
    Framework::GUI::Label& WaveScore;
    Framework::GUI::Label& TotalScore;
    Framework::GUI::Label& KillXP;
    Framework::GUI::Label& WaveXP;
    Framework::GUI::Label& TotalXP;
    Framework::GUI::Label& XPLevel;

    SimulationScoreRow();

    /// The box behind the texts, found among the row's own controls when first asked for; null without one.
    Framework::GUI::Box* Background();

private:
    Framework::GUI::Label& AddText(int column);

    Ref<Framework::GUI::Box> m_Background;
    bool m_IsBackgroundSought = false;
};

/// A table of what the waves up to a number would score. It checks the number and empties the table; it fills in no
/// rows yet.
class SimulateScore : public DeveloperScreen {
public:
    /// Makes a row for the table.
    std::function<std::shared_ptr<SimulationScoreRow>()> RowTemplate = [] {
        return std::make_shared<SimulationScoreRow>();
    };
    Framework::GUI::TextField& InputNumber;
    /// Where the rows go, below a row of headings.
    Framework::GUI::StackPanel& Content;
    /// Taken by the rows in turn.
    std::vector<Color> RowColors;

    SimulateScore();

    /// Moves the typed number by `number`, to no less than 1.
    void Add(int number);
    void Generate();

private:
    SimulateScore(std::shared_ptr<Framework::GUI::TextField> input);
};

}  // namespace Thalor::Game
