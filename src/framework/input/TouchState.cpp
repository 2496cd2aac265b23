#include "framework/input/TouchState.h"

#include "engine/core/RunWide.h"
#include "engine/core/Time.h"
#include "framework/input/ITouchStateProvider.h"

namespace Thalor::Framework::TouchInput {

namespace {

constexpr double MultipleClickInterval = 0.2;
constexpr std::array MouseButtons{Key::MouseLeft, Key::MouseRight, Key::MouseMiddle};
constexpr std::array PhaseNames{"Began", "Moved", "Stationary", "Ended", "Canceled"};

RunWide<std::optional<Vector2>> g_LastMousePosition;

}  // namespace

void TouchState::Update(const Touch& touch)
{
    Position = touch.Position;
    DeltaPosition = touch.Delta;
    DeltaTime = touch.DeltaTime;
    TapCount = touch.TapCount;
    Phase = touch.Phase;
    IsVirtual = touch.IsVirtual;
    BeganFrame = touch.BeganFrame;
    m_IsReseted = false;
    // A finger may come down in the frame right after it lifted, with no reset in between.
    if (Phase == TouchPhase::Began)
        SetUsed(false);
}

void TouchState::Update()
{
    if (const std::span touches = Input::Touches(); size_t(m_FingerId) < touches.size())
        Update(touches[size_t(m_FingerId)]);
}

void TouchState::UpdateFromMouse(Vector2 position)
{
    const Key button = size_t(m_FingerId) < MouseButtons.size() ? MouseButtons[size_t(m_FingerId)] : Key::None;
    if (!Input::WentUp(button) && !Input::IsHeld(button)) {
        m_IsReseted = false;
        return Reset();
    }
    if (IsUsed() && !Input::WentDown(button))
        return;

    DeltaPosition = position - g_LastMousePosition->value_or(position);
    if (Input::WentDown(button)) {
        Phase = TouchPhase::Began;
        BeganFrame = Time::FrameCount();
        TapCount = m_LastClickTime + MultipleClickInterval > Time::Now() ? TapCount + 1 : 1;
        m_LastClickTime = Time::Now();
        SetUsed(false);
        g_LastMousePosition = Input::MousePosition();
    } else if (Input::WentUp(button)) {
        Phase = TouchPhase::Ended;
        g_LastMousePosition->reset();
    } else {
        Phase = TouchPhase::Moved;
        g_LastMousePosition = position;
    }
    Position = position;
    m_IsReseted = false;
}

void TouchState::Reset()
{
    if (std::exchange(m_IsReseted, true))
        return;
    Position = DeltaPosition = {};
    DeltaTime = 0;
    TapCount = 0;
    Phase = TouchPhase::Ended;
    SetUsed(false);
}

void TouchState::Lock(const Object& locker)
{
    if (IsLocked())
        throw std::logic_error("Can not lock TouchState more than once");
    m_Claim.SetLocker(m_FingerId, locker.GetHandle());
}

void TouchState::UnLock(const Object& locker)
{
    if (!IsLocked())
        throw std::logic_error("Can not unlock TouchState more than once");
    if (!IsLockedBy(locker))
        throw std::invalid_argument("Invalid locker");
    m_Claim.SetLocker(m_FingerId, {});
}

void TouchState::Release(const Object& locker)
{
    if (IsLockedBy(locker))
        m_Claim.SetLocker(m_FingerId, {});
}

bool TouchState::IsValidFor(const Object& locker) const
{
    return !IsUsed() && Phase != TouchPhase::Canceled && (!IsLocked() || IsLockedBy(locker));
}

std::string TouchState::ToString() const
{
    return fmt::format("FingerId: {}, Phase: {}, Position: ({}, {}), IsLocked: {}, IsUsed: {}", m_FingerId,
                       PhaseNames[size_t(Phase)], Position.x, Position.y, IsLocked(), IsUsed());
}

size_t TouchQuery::Find(size_t from) const
{
    const auto passes = [this](const TouchState& touch) {
        return touch.Phase == Phase && (!OnlyFree || touch.IsFree()) &&
               (!BoundaryFrame || BoundaryFrame->Contains(touch.Position)) && !AnyContains(Excludes, touch.Position);
    };
    return size_t(std::ranges::find_if(States.subspan(from), passes) - States.begin());
}

bool AnyContains(std::span<const Rect> areas, Vector2 point)
{
    return std::ranges::any_of(areas, [&](const Rect& area) { return area.Contains(point); });
}

}  // namespace Thalor::Framework::TouchInput
