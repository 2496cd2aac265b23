/*
 * Builds a two-column frame once in Start, with trigger buttons on the left and state readouts on
 * the right, then refreshes it every Update and draws it in OnGui. Nothing is cached from the
 * controller but the trigger names: button clicks and Update look the trigger up by name each
 * time, and both check that the controller is there. Start has to run before the other two,
 * because they use the panel and labels it creates.
 */
#include "framework/audio/TestAudioController.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Strings.h"
#include "engine/imgui/Gui.h"
#include "framework/core/Utility.h"
#include "framework/gui/controls/Buttons.h"
#include "framework/gui/controls/Control.h"
#include "framework/gui/panels/Layouts.h"

namespace Thalor::Framework::Audio {
namespace {

constexpr float ButtonsWidth = 160;
constexpr float ButtonHeight = 30;
constexpr float ButtonMargin = 2;
constexpr float InfoSideMargin = 10;
constexpr float HeadingHeight = 20;

/// A label in a cell of `grid`.
std::shared_ptr<GUI::Label> AddLabel(GUI::GridPanel& grid, int row, int column, std::string text = {})
{
    // The grid and the caller share the label, so its text can still be changed after it has been
    // placed.
    auto label = std::make_shared<GUI::Label>(std::move(text));
    label->SetRow(row);
    label->SetColumn(column);
    grid.Controls.Add(label);
    return label;
}

}  // namespace

void TestAudioController::Start()
{
    Component::Start();
    m_Controller = GetObject().Get<AudioController>();

    using GUI::GridUnitType;
    GUI::GridPanel& frame = m_Frame.Grid();
    frame.ColumnDefinitions.Add(ButtonsWidth, GridUnitType::Pixel);
    frame.ColumnDefinitions.Add(1, GridUnitType::Star);

    m_PnlButtons = std::make_shared<GUI::StackPanel>();
    m_PnlButtons->SetColumn(0);
    m_PnlButtons->SetRowSpan(2);
    frame.Controls.Add(m_PnlButtons);
    // Without a controller the panel stays empty, and the rest of the screen is still built.
    if (m_Controller)
        for (const std::string& trigger : m_Controller->Triggers)
            if (!trigger.empty())
                AddTriggerButton(trigger);

    auto info = std::make_shared<GUI::GridPanel>();
    info->SetColumn(1);
    info->SetPadding({InfoSideMargin, 0});
    info->RowDefinitions.Add(HeadingHeight, GridUnitType::Pixel);
    info->RowDefinitions.Add(1, GridUnitType::Star);
    // Three equal columns: current state, clock, next state. The middle one has only its heading
    // cell, which Update fills with the clock.
    for (int column = 0; column < 3; ++column)
        info->ColumnDefinitions.Add(1, GridUnitType::Star);
    frame.Controls.Add(info);

    m_LabelCurrentState = AddLabel(*info, 0, 0, "Current State");
    m_LabelDsp = AddLabel(*info, 0, 1);
    m_LabelNextState = AddLabel(*info, 0, 2, "Next State");
    m_LabelCurrentStateInfo = AddLabel(*info, 1, 0);
    m_LabelNextStateInfo = AddLabel(*info, 1, 2);
}

void TestAudioController::AddTriggerButton(const std::string& trigger)
{
    auto& button = m_PnlButtons->Controls.Add<GUI::Button>(trigger);
    // Update finds the button's trigger again through this tag, so it has to be the trigger's
    // exact name.
    button.Tag = trigger;
    button.SetHeight(ButtonHeight);
    button.SetMargin(GUI::Thickness(ButtonMargin));
    // The name is captured by value, since the parameter refers to a string that the handler does
    // not own.
    button.Click.Add([this, trigger] {
        if (!m_Controller)
            return;
        if (const Ref<AudioController::Trigger> found = (*m_Controller)[trigger])
            found->Set();
    });
}

void TestAudioController::Update()
{
    Component::Update();
    m_Frame.Update();

    for (GUI::BaseControl& button : m_PnlButtons->Controls) {
        // A missing controller or an unknown name gives null, which disables the button.
        const Ref<AudioController::Trigger> trigger = m_Controller ? (*m_Controller)[button.Tag] : nullptr;
        button.SetEnabled(trigger && !trigger->IsActive());
    }
    m_LabelDsp->SetText(Strings::Format("Dsp: {0:F3}", AudioSystem::Get().Clock()));
    m_LabelCurrentStateInfo->SetText(DescribeState(m_Controller ? m_Controller->CurrentState() : nullptr));
    m_LabelNextStateInfo->SetText(DescribeState(m_Controller ? m_Controller->NextState() : nullptr));
}

std::string TestAudioController::DescribeState(const AudioState* state)
{
    // Null stands for no state and gives an empty text, which clears what the label showed before.
    if (!state)
        return {};
    return Strings::Format("{0}: {1:F3}\nStart: {2:F3}\n End: {3:F3}\nStartDsp: {4:F3}\n EndDsp: {5:F3}\nisplay: {6}",
                           state->Name, state->AudioTime(), state->AudioStartTime(), state->AudioEndTime(),
                           state->StartDspTime(), state->EndDspTime(), state->IsPlaying() ? "True" : "False");
}

void TestAudioController::OnGui()
{
    // The skin is known from the first pass on. Its labels sit in the middle, far below the headings.
    if (!m_LabelCurrentStateInfo->Style) {
        // Both info labels share one style object and get it together, so testing the first label
        // is enough to do this once.
        auto style = std::make_shared<GuiStyle>(Gui::Skin().Label);
        style->Alignment = TextAnchor::UpperLeft;
        m_LabelCurrentStateInfo->Style = style;
        m_LabelNextStateInfo->Style = std::move(style);
    }
    // Set on each pass, so the frame follows a change of the window's size.
    m_Frame.SetPosition(Utility::ScreenRect());
    m_Frame.OnGuiPass();
}

}  // namespace Thalor::Framework::Audio
