#include "engine/input/TouchBridge.h"

#include "engine/input/InputState.h"

namespace Thalor::Engine {
namespace {

constexpr int FirstKeyFinger = TouchBridge::AimFinger + 1;

}  // namespace

TouchBridge& TouchBridge::Get()
{
    return InputState::Get().Bridge();
}

void TouchBridge::Engage(Vector2 aimStart, std::span<const Binding> bindings)
{
    Bind(bindings);
    m_AimStart = aimStart;
    m_TakesMouse = true;
    UpdateCapture();
}

void TouchBridge::EngageKeys(std::span<const Binding> bindings)
{
    Bind(bindings);
    m_TakesMouse = false;
    UpdateCapture();
}

void TouchBridge::Bind(std::span<const Binding> bindings)
{
    if (std::ssize(bindings) > FingerLimit - FirstKeyFinger)
        throw std::length_error("There are more bound keys than fingers");

    m_Keys.resize(std::max(m_Keys.size(), bindings.size()));
    for (size_t i = 0; i < m_Keys.size(); ++i)
        m_Keys[i].Bound = i < bindings.size() ? bindings[i] : Binding{};
    m_IsEngaged = true;
}

void TouchBridge::Disengage()
{
    m_IsEngaged = false;
    UpdateCapture();
}

void TouchBridge::UpdateCapture()
{
    const bool capture = m_TakesMouse && AreKeysLive();
    if (std::exchange(m_IsCapturing, capture) != capture)
        Input::SetMouseCaptured(capture);
}

bool TouchBridge::AreKeysLive() const
{
    return m_IsEngaged && !m_IsTouchScreenInUse && InputState::Get().HasFocus();
}

void TouchBridge::SpendFingersOf(Key key, const Fingers& fingers) const
{
    int fingerId = FirstKeyFinger;
    for (const KeyFinger& finger : m_Keys) {
        if (finger.Bound.Code == key)
            fingers.Spend(fingerId);
        ++fingerId;
    }
}

bool TouchBridge::Hear(const InputEvent& event, const Fingers&)
{
    using enum InputEvent::Kind;
    if (event.Type == FingerDown) {
        m_IsTouchScreenInUse = true;
        return m_IsCapturing;
    }

    const auto isBound = [&](const KeyFinger& key) { return key.Bound.Code == event.Code; };
    if (event.Type == MouseMove || (event.Type == KeyDown && std::ranges::any_of(m_Keys, isBound))) {
        m_IsTouchScreenInUse = false;
        UpdateCapture();
    }
    return false;
}

void TouchBridge::Advance(const Fingers& fingers)
{
    UpdateCapture();
    AdvanceAim(fingers);

    const Touch* aim = fingers.State().FindTouch(AimFinger);
    const bool isAiming = aim && !aim->IsOver();
    int fingerId = FirstKeyFinger;
    for (KeyFinger& key : m_Keys)
        AdvanceKey(fingers, key, fingerId++, isAiming);
}

void TouchBridge::AdvanceAim(const Fingers& fingers)
{
    const InputState& input = fingers.State();
    if (std::exchange(m_MustRestartAim, false) || !m_IsCapturing)
        return fingers.End(AimFinger);
    if (const Touch* aim = input.FindTouch(AimFinger))
        return fingers.Move(AimFinger, aim->Position + input.MouseDelta());

    // A one-finger gesture that is still following a real finger would miss this one's beginning.
    fingers.CancelMouseFinger();
    if (!Input::AnyRealTouch())
        fingers.PutDown(AimFinger, m_AimStart);
}

void TouchBridge::AdvanceKey(const Fingers& fingers, KeyFinger& key, int fingerId, bool isAiming) const
{
    const InputState& input = fingers.State();
    const auto& [code, position] = key.Bound;
    const bool isLive = AreKeysLive() && position;
    // A key that is held as the bridge takes over, after a lesson, a pause or anything else that stood in the way,
    // presses its button as if it had gone down then. One that something else took stays out of play until it is up.
    const bool isHeld = Input::IsHeld(code) && !input.Presses().IsSpent(code);
    const bool hasFinger = input.FindTouch(fingerId) != nullptr;
    key.IsDue = isLive && (key.IsDue || Input::WentDown(code) || (isHeld && !hasFinger));

    if (hasFinger) {
        if (!isLive || !isHeld)
            fingers.End(fingerId);
    } else if (key.IsDue && (isAiming || !m_TakesMouse)) {
        // It waits for the mouse's finger, so that an idle gesture takes that one and not this.
        key.IsDue = false;
        fingers.PutDown(fingerId, *position);
    }
}

}  // namespace Thalor::Engine
