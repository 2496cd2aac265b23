/*
 * Lets a developer choose the profile's attack number with a text field and a slider that follow
 * each other. A change in either stores the number in the active profile, updates the other
 * control under m_IgnoreChanges, and refreshes the label from the GameDatabase. The constructor
 * builds the controls, but the handlers are attached only in Start, once both controls show the
 * profile's number.
 */
#include "game/devtools/LoadingTestUI.h"

#include "engine/core/Strings.h"
#include "game/core/GameDatabase.h"
#include "game/core/profile/SaveGame.h"

namespace Thalor::Game {

namespace {

using Framework::GUI::GridUnitType;
using Framework::GUI::Orientation;

/// The chooser's rows, from the top: a title, the number, the slider, what it means, and the way on.
template <class T, class... Args>
T& InRow(Framework::GUI::Frame& frame, int row, Args&&... args)
{
    T& control = frame.Controls().Add<T>(std::forward<Args>(args)...);
    control.SetRow(row);
    control.SetMargin({8, 4, 8, 4});
    return control;
}

// Returns the frame it was given, so that the constructor can set up the rows, the box and the
// title within its first initializer.
Framework::GUI::Frame& ChooserFrame(Framework::GUI::Frame& frame)
{
    for (const float height : {30.f, 36.f, 28.f, 30.f, 44.f})
        frame.Grid().AddDefinition(Orientation::Vertical, height, GridUnitType::Pixel);
    frame.Controls().Add<Framework::GUI::Box>().SetRowSpan(5);
    InRow<Framework::GUI::Label>(frame, 0, "Attack number");
    return frame;
}

}  // namespace

// The control references are initialized in the order of their declaration, so ChooserFrame must
// stay with InputWaveNumber, the first of them: the rows and the box have to be there before the
// controls that lie over them.
LoadingTestUI::LoadingTestUI()
    : DeveloperScreen("LoadingTest"), InputWaveNumber(InRow<Framework::GUI::TextField>(ChooserFrame(GetFrame()), 1)),
      SliWaveNumber(InRow<Framework::GUI::Slider>(GetFrame(), 2)), WaveInfo(InRow<Framework::GUI::Label>(GetFrame(), 3))
{
    // The rows add up to 30 + 36 + 28 + 30 + 44 = 168, which leaves 8 of the 176 to spare.
    Placement = Rect{24, 24, 300, 176};
    InputWaveNumber.Name = "AttackNumber";
    InputWaveNumber.MaxLength = 6;
    SliWaveNumber.Name = "AttackSlider";
    SliWaveNumber.SetMinValue(1);
    SliWaveNumber.SetMaxValue(150);
    SliWaveNumber.TabIndex = 1;
    auto& go = InRow<Framework::GUI::Button>(GetFrame(), 4, "Continue");
    go.Name = "Continue";
    go.TabIndex = 2;
    go.Click.Add([this] { ContinueLoad(); });
}

void LoadingTestUI::Start()
{
    DeveloperScreen::Start();
    const int number = SaveGame::MyInstance()->GetProfile().AttackNumber;
    m_IgnoreChanges = true;
    InputWaveNumber.SetText(std::to_string(number));
    // A number past the slider's range leaves it at its end: for 200 the field shows 200 and the
    // slider 150.
    SliWaveNumber.SetValue(std::min(float(number), SliWaveNumber.MaxValue()));
    m_IgnoreChanges = false;
    InputWaveNumber.TextChanged.Add([this] { OnInputChanged(); });
    SliWaveNumber.ValueChanged.Add([this] { OnSliderChanged(); });
    UpdateWaveInfo();
}

void LoadingTestUI::UpdateWaveInfo()
{
    const GameDatabase& database = *GameDatabase::Instance();
    WaveInfo.SetText(fmt::format("{}_{}", database.WaveNumber(), database.AttackInWave()));
}

void LoadingTestUI::ContinueLoad()
{
    GetObject().SetActive(false);
}

void LoadingTestUI::OnInputChanged()
{
    if (m_IgnoreChanges)
        return;
    // Text that does not parse, as may happen halfway through typing, leaves the profile and the
    // slider as they were.
    const std::optional<int32_t> number = Strings::Parse<int32_t>(InputWaveNumber.Text());
    if (!number)
        return;
    SetAttackNumber(*number);
    // The flag keeps OnSliderChanged from answering this update; it would store the capped value,
    // turning a typed 200 into 150.
    m_IgnoreChanges = true;
    SliWaveNumber.SetValue(std::min(float(*number), SliWaveNumber.MaxValue()));
    m_IgnoreChanges = false;
    UpdateWaveInfo();
}

void LoadingTestUI::OnSliderChanged()
{
    if (m_IgnoreChanges)
        return;
    // The slider's value may have a fraction: 12.7 chooses attack 12.
    const int number = Math::FloorToInt(SliWaveNumber.Value());
    SetAttackNumber(number);
    m_IgnoreChanges = true;
    InputWaveNumber.SetText(std::to_string(SaveGame::MyInstance()->GetProfile().AttackNumber));
    m_IgnoreChanges = false;
    UpdateWaveInfo();
}

void LoadingTestUI::SetAttackNumber(int number)
{
    // Attacks count from 1, as in the attack preview.
    SaveGame::MyInstance()->GetProfile().AttackNumber = std::max(number, 1);
}

}  // namespace Thalor::Game
