/*
 * Drives the immediate-mode GUI: in each frame every input event is sent through the components'
 * OnGui as a pass of its own, and a final repaint pass records quads that Submit then draws.
 * Clients are kept from the top down, so the topmost sees an event first and can use it up, while
 * drawing goes the other way. Event, Pass, the containers and the painter's clip describe the call
 * in progress and start afresh for each component. Focus, grab and depth last from pass to pass.
 */
#include "engine/imgui/GuiSystem.h"

#include "engine/canvas/CanvasSystem.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/scene/World.h"

#include <ranges>

namespace Thalor::Engine {

namespace {

constexpr float DisabledAlpha = 0.45f;
constexpr int LeftButton = 0;
constexpr int RightButton = 1;

/// Between the GUI's y down and the screen's y up; it is its own inverse.
Affine2 ScreenFlip()
{
    // On a screen 600 pixels high, y = 100 becomes 500, and 500 becomes 100 again.
    return Affine2::Scaling({1, -1}, Screen::Size() / 2.0f);
}

int HeldModifiers()
{
    const auto bit = [](Key left, Key right, int value) {
        return Input::IsHeld(left) || Input::IsHeld(right) ? value : 0;
    };
    return bit(Key::LeftShift, Key::RightShift, GuiModifier::Shift) |
           bit(Key::LeftControl, Key::RightControl, GuiModifier::Control) |
           bit(Key::LeftAlt, Key::RightAlt, GuiModifier::Alt);
}

int TapCountOfPointer()
{
    const std::span touches = Input::Touches();
    const auto pointer = std::ranges::find(touches, 0, &Touch::FingerId);
    // Without a first finger, as when the mouse is captured, a press counts as a single click.
    return pointer != touches.end() ? pointer->TapCount : 1;
}

}  // namespace

GuiSystem::GuiSystem() : m_Painter(CanvasSystem::Get().Glyphs()) {}

void GuiSystem::Draw()
{
    GatherClients();
    m_Painter.Begin(true);
    for (const InputEvent& input : Input::Events())
        SendInput(input);

    // The events may have left an older position behind, and hovering is judged by where the mouse
    // is now. The repaint comes after the input, so it shows what the input changed.
    m_Mouse = Input::MousePosition();
    RunPass({.RawType = GuiEventType::Repaint});
    Submit();
}

GuiControlId GuiSystem::NextControl()
{
    // The name is used up here even when it is empty, so it can't pass on to a later control.
    m_LastControlName = NextControlName;
    NextControlName.clear();
    // Ids are just a count of calls, starting at 1 for each component. A component has to make the
    // same calls in the same order in every pass, or focus and grab move to another control.
    ++Pass.LastId.Index;
    return Pass.LastId;
}

bool GuiSystem::LastControlHasFocus() const
{
    return m_LastControlName.empty() ? FocusedId == Pass.LastId : FocusedName == m_LastControlName;
}

void GuiSystem::FocusLastControl()
{
    // Both are set, so focusing a control without a name also clears the name that had the focus
    // before.
    FocusedName = m_LastControlName;
    FocusedId = Pass.LastId;
}

const GuiSkin& GuiSystem::Skin()
{
    if (!m_DefaultSkin)
        m_DefaultSkin = GuiSkin::CreateDefault();
    return Pass.Skin ? *Pass.Skin : *m_DefaultSkin;
}

void GuiSystem::SetToScreen(const Affine2& toScreen)
{
    m_ToScreen = toScreen;
    // Read from right to left: the painter's y up becomes the GUI's y down, then screen pixels
    // from the top, then from the bottom. With no group open and a height of 600, the painter's
    // (10, -20) lands at (10, 580).
    m_Painter.ToTarget = ScreenFlip() * toScreen * Affine2::Scaling({1, -1});
    const std::optional<Affine2> toLocal = (ScreenFlip() * toScreen).Inverse();
    // A transform that squashes everything flat has no inverse. The mouse is then put at infinity,
    // where no ordinary rectangle contains it.
    Event.MousePosition = toLocal ? toLocal->Apply(m_Mouse) : Vector2(Math::Infinity);
}

GuiSystem::Container& GuiSystem::OpenContainer(const Rect& rect, Vector2 origin)
{
    m_Containers.push_back({m_ToScreen, m_Painter.Clip, std::nullopt});
    // The clip comes before the move, because the rectangle is in the outer coordinates.
    m_Painter.ClipTo(Flipped(rect));
    SetToScreen(m_ToScreen * Affine2::Moving(origin));
    // The reference points into the vector, so it must not be kept past the opening of another
    // container.
    return m_Containers.back();
}

GuiSystem::Container GuiSystem::CloseContainer()
{
    if (m_Containers.empty())
        throw std::logic_error("No GUI group or scroll view is open");
    const Container container = m_Containers.back();
    m_Containers.pop_back();
    m_Painter.Clip = container.OuterClip;
    SetToScreen(container.OuterToScreen);
    return container;
}

bool GuiSystem::IsMouseOver(const Rect& rect) const
{
    return IsMouseInside() && rect.Contains(Event.MousePosition);
}

bool GuiSystem::IsMouseInside() const
{
    // The clip is compared with the raw mouse position, since both are in screen pixels with y up.
    return !Input::IsMouseCaptured() && (!m_Painter.Clip || m_Painter.Clip->Contains(m_Mouse));
}

UiPainter* GuiSystem::ReadyPainter()
{
    if (Event.RawType != GuiEventType::Repaint || !Screen::IsDrawing())
        return nullptr;
    // Set anew on each call, so a colour changed halfway through OnGui applies to what is drawn
    // next. A disabled control with alpha 0.8 gets 0.36.
    m_Painter.Tint = Pass.Color.WithAlpha(Pass.Color.A * (Pass.IsEnabled ? 1 : DisabledAlpha));
    return &m_Painter;
}

void GuiSystem::GatherClients()
{
    // A component that was switched off loses its entry. When it comes back it gets a new arrival
    // number, which puts it above others of the same depth.
    std::erase_if(m_Clients,
                  [](const Client& client) { return !client.Target || !client.Target->IsActiveAndEnabled(); });
    World::Get().ListOf(Step::Gui).ForEach([this](Component& component) {
        if (std::ranges::none_of(m_Clients, [&](const Client& client) { return client.Target == &component; }))
            m_Clients.push_back({.Target = component, .Arrival = ++m_Arrivals});
    });
}

void GuiSystem::SortClients()
{
    std::ranges::sort(m_Clients, [](const Client& a, const Client& b) {
        // Arrival numbers differ, so the order is the same however the sort works. Depths 0, 0 and
        // -1 with arrivals 3, 5 and 1 come out as arrivals 1, 5, 3.
        return a.Depth != b.Depth ? a.Depth < b.Depth : a.Arrival > b.Arrival;
    });
}

void GuiSystem::SendInput(const InputEvent& input)
{
    using enum InputEvent::Kind;
    // Key and character events carry no position, and taking theirs would throw the mouse to the
    // origin.
    const bool isPointer = input.Type == MouseMove || input.Type == Wheel || IsMouseButton(input.Code);
    if (isPointer)
        m_Mouse = input.Position;

    // Input counts up as positive and the GUI counts down, so one notch up becomes -1.
    GuiEvent event{.Delta = input.Delta * Vector2(1, -1), .Button = m_HeldButton.value_or(LeftButton)};
    if (IsMouseButton(input.Code))
        return SendMouseButton(input, event);

    event.Code = input.Code;
    event.Character = input.Character;
    if (input.Type == MouseMove)
        event.RawType = m_HeldButton ? GuiEventType::MouseDrag : GuiEventType::MouseMove;
    else if (input.Type == Wheel)
        event.RawType = GuiEventType::ScrollWheel;
    else if (input.Type == KeyDown || input.Type == Character)
        event.RawType = GuiEventType::KeyDown;
    else if (input.Type == KeyUp)
        event.RawType = GuiEventType::KeyUp;
    else
        return;
    RunPass(event);
}

void GuiSystem::SendMouseButton(const InputEvent& input, GuiEvent event)
{
    const bool isDown = input.Type == InputEvent::Kind::KeyDown;
    event.RawType = isDown ? GuiEventType::MouseDown : GuiEventType::MouseUp;
    event.Button = int(input.Code) - int(Key::MouseLeft);
    event.ClickCount = event.Button == LeftButton ? TapCountOfPointer() : 1;
    // The first button to go down stays the held one until it comes up itself: pressing and
    // releasing the right button during a left drag changes nothing.
    if (isDown && !m_HeldButton)
        m_HeldButton = event.Button;
    else if (!isDown && m_HeldButton == event.Button)
        m_HeldButton.reset();

    // The pass runs first, because a control that takes the press sets Grab in it, and one that
    // sees the release still needs the grab.
    RunPass(event);

    // A press anywhere but on the text that is being typed into ends the typing.
    if (isDown && event.Button == LeftButton && FocusedId && (!Grab || Grab->Control != FocusedId))
        Gui::FocusControl({});
    if (!isDown && event.Button == LeftButton)
        Grab.reset();
    if (!isDown && event.Button == RightButton) {
        event.RawType = GuiEventType::ContextClick;
        // The local event never carries the used mark, so the context click goes out even when a
        // control used the release.
        RunPass(event);
    }
}

void GuiSystem::RunPass(const GuiEvent& event)
{
    Event = event;
    Event.Modifiers = HeldModifiers();
    // Depths may have changed in the pass before, so the order is renewed for each one.
    SortClients();
    for (Client& client : m_Clients)
        RunClient(client);
}

void GuiSystem::RunClient(Client& client)
{
    client.FirstQuad = m_Painter.Quads().size();
    // Checked again here, as the OnGui of another component may have disabled or doomed this one
    // since the clients were gathered. Its range of quads then stays empty.
    if (client.Target && client.Target->IsActiveAndEnabled() && !client.Target->GetObject().IsDoomed()) {
        Pass = {};
        Pass.Depth = client.Depth;
        Pass.LastId.Owner = client.Target->GetHandle();
        NextControlName.clear();
        m_Containers.clear();
        m_Painter.Clip.reset();
        // Has to follow the setting of Event, whose mouse position it works out for the
        // component's starting coordinates.
        SetToScreen({});
        Log::Guard([&] { client.Target->OnGui(); });
        client.Depth = Pass.Depth;
    }
    client.EndQuad = m_Painter.Quads().size();
}

/// Depths are known only once the components have run, which is why their quads wait until now.
void GuiSystem::Submit()
{
    SortClients();
    for (const Client& client : m_Clients | std::views::reverse)
        for (const UiPainter::Quad& quad :
             m_Painter.Quads().subspan(client.FirstQuad, client.EndQuad - client.FirstQuad))
            Graphics::Get().ScreenPainter().Draw(quad.Image, quad.Corners);
}

}  // namespace Thalor::Engine
