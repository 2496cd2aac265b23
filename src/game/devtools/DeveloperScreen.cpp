/*
 * Runs a GUI frame as a screen that stays enabled only in a run with the developer switch. Update
 * passes keyboard commands to the frame; OnGui draws the opener button, if there is one, then
 * calls BeforeGuiPass and draws the frame. The other helpers read and step numbers in text fields
 * and lay out rows for the subclasses.
 */
#include "game/devtools/DeveloperScreen.h"

#include "engine/core/Strings.h"
#include "engine/imgui/Gui.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "framework/gui/UICommand.h"
#include "framework/gui/controls/Buttons.h"

namespace Thalor::Game {

bool DeveloperScreen::IsAllowed()
{
    return Application::Options().Developer;
}

void DeveloperScreen::OnCreate()
{
    DynamicBehaviour::OnCreate();
    if (IsAllowed())
        return;
    Log::Warning("{} is a developer tool: start the game with --developer to use it", Log::TypeName(typeid(*this)));
    SetEnabled(false);
}

void DeveloperScreen::Start()
{
    DynamicBehaviour::Start();
    if (BlockScreen)
        BlockScreen->SetActive(false);
}

void DeveloperScreen::SetOpen(bool open)
{
    if (Opener.empty())
        return;
    m_IsOpen = open;
    if (BlockScreen)
        BlockScreen->SetActive(open);
}

void DeveloperScreen::Update()
{
    m_Frame.Update();
    // Only Tab walks the controls: the arrows belong to the text being edited.
    if (Framework::GUI::UICommand command; command.GetDefaultInput())
        m_Frame.HandleCommand(command, command.Key == Framework::GUI::KeyCommand::Tab);
}

void DeveloperScreen::OnGui()
{
    Gui::SetDepth(GUIDepth);
    if (!Opener.empty() && Gui::Button(OpenerPlacement, Opener))
        SetOpen(!m_IsOpen);
    // Tested after the button, so a click that closes the screen already skips the frame in this
    // pass. The button is drawn even while the screen is closed, or it could not open it again.
    if (!Opener.empty() && !m_IsOpen)
        return;
    BeforeGuiPass();
    // Worked out anew in each pass, so a changed Placement or screen size takes effect at once.
    m_Frame.SetPosition(Placement.value_or(Rect{0, 0, float(Screen::Width()), float(Screen::Height())}));
    m_Frame.OnGuiPass();
}

std::optional<int> DeveloperScreen::ReadNumber(const Framework::GUI::TextField& input)
{
    return Strings::Parse<int32_t>(input.Text());
}

void DeveloperScreen::AddToNumber(Framework::GUI::TextField& input, int amount)
{
    // The sum is made in 64 bits, so a number near the int32 limit cannot overflow. With 5 in the
    // field and an amount of -10, the sum is -5 and the field shows 1.
    if (const std::optional<int> number = ReadNumber(input))
        input.SetText(std::to_string(std::max(int64_t(*number) + amount, int64_t(1))));
}

std::optional<int> DeveloperScreen::ReadAttackNumber(Framework::GUI::TextField& input)
{
    std::optional<int> number = ReadNumber(input);
    // Text that is not a whole number skips this and gives nullopt, with the field unchanged; "-3"
    // gives 1.
    if (number && *number <= 0) {
        number = 1;
        input.SetText("1");
    }
    return number;
}

void DeveloperScreen::SetRows(std::initializer_list<Framework::GUI::GridLength> heights)
{
    for (const Framework::GUI::GridLength& height : heights)
        m_Frame.Grid().AddDefinition(Framework::GUI::Orientation::Vertical, height.Value(), height.UnitType());
    auto& background = m_Frame.Controls().Add<Framework::GUI::Box>();
    background.SetRowSpan(int(heights.size()));
    // Controls may have been added before this call, as SimulateScore does with its Content, so
    // the box has to be moved behind them.
    m_Frame.Controls().BringToBack(background);
}

void DeveloperScreen::AddNumberRow(Framework::GUI::Frame& frame, int row,
                                   std::shared_ptr<Framework::GUI::TextField> input,
                                   const std::function<void(int)>& add, std::string action,
                                   const std::function<void()>& act)
{
    using Framework::GUI::GridLength;
    using Framework::GUI::GridUnitType;
    input->MaxLength = 6;
    input->SetText("1");
    auto& panel = frame.Controls().Add<Framework::GUI::GridPanel>();
    panel.SetRow(row);
    panel.SetMargin(Framework::GUI::Thickness(6));
    int column = 0;
    // Each call adds one column and puts the control into it, so the order of the calls below is
    // the order on screen from left to right.
    const auto place = [&](std::shared_ptr<Framework::GUI::BaseControl> control, GridLength width) {
        panel.ColumnDefinitions.Add(width.Value(), width.UnitType());
        control->SetColumn(column++);
        control->SetMargin({2, 0});
        panel.Controls.Add(std::move(control));
    };
    const auto step = [&](int amount) {
        auto button = std::make_shared<Framework::GUI::Button>(fmt::format("{:+}", amount));
        // `add` is captured by value because the click comes after this function has returned,
        // when the caller's function object may be gone.
        button->Click.Add([add, amount] { add(amount); });
        place(button, {std::abs(amount) >= 10 ? 52.f : 44.f});
    };
    step(-10);
    step(-1);
    // The star width gives the input whatever the fixed-width buttons leave. The pointer is moved
    // away here, so the input's settings must be made above.
    place(std::move(input), {1, GridUnitType::Star});
    step(1);
    step(10);
    auto button = std::make_shared<Framework::GUI::Button>(std::move(action));
    button->Click.Add([act] { act(); });
    place(button, {110});
}

}  // namespace Thalor::Game
