/*
 * Turns the polled keyboard and mouse state into a UICommand. A frame's input is reduced to at
 * most one command key, chosen by the order of a table, beside the modifiers held at that moment.
 * A control then asks the command which way it steps along its own axis.
 */
#include "framework/gui/UICommand.h"

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"

namespace Thalor::Framework::GUI {

namespace {

/// Of keys that go down together, the earliest here wins.
constexpr std::pair<Key, KeyCommand> CommandKeys[] = {
    {Key::UpArrow, KeyCommand::Up},       {Key::DownArrow, KeyCommand::Down},    {Key::LeftArrow, KeyCommand::Left},
    {Key::RightArrow, KeyCommand::Right}, {Key::Tab, KeyCommand::Tab},           {Key::Home, KeyCommand::Home},
    {Key::End, KeyCommand::End},          {Key::KeypadEnter, KeyCommand::Enter}, {Key::Return, KeyCommand::Enter},
    {Key::Escape, KeyCommand::Cancel},
};

KeyCommand PressedCommand()
{
    for (const auto& [key, command] : CommandKeys)
        if (Input::WentDown(key))
            return command;
    return KeyCommand::None;
}

}  // namespace

int UICommand::StepAlong(Orientation axis) const
{
    using enum KeyCommand;
    const bool isHorizontal = axis == Orientation::Horizontal;
    // On a vertical axis Up gives 0 - 1 = -1 and Down 1 - 0 = 1, while Left matches neither side
    // and gives 0.
    return int(Key == (isHorizontal ? Right : Down)) - int(Key == (isHorizontal ? Left : Up));
}

bool UICommand::GetDefaultInput()
{
    using enum Engine::Key;
    Key = PressedCommand();
    MousePosition = Screen::FlipY(Input::MousePosition());
    Shift = Input::IsHeld(LeftShift) || Input::IsHeld(RightShift);
    Control = Input::IsHeld(LeftControl) || Input::IsHeld(RightControl);
    Alt = Input::IsHeld(LeftAlt) || Input::IsHeld(RightAlt);
    return Key != KeyCommand::None || Shift || Control;
}

}  // namespace Thalor::Framework::GUI
