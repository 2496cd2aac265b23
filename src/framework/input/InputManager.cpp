#include "framework/input/InputManager.h"

#include "engine/input/TouchBridge.h"
#include "framework/input/GestureDetector.h"

namespace Thalor::Framework::TouchInput {

namespace {

template <class T>
bool RemoveFirst(std::vector<Ref<T>>& list, const T& item)
{
    const auto found = std::ranges::find(list, &item, &Ref<T>::Get);
    if (found == list.end())
        return false;
    list.erase(found);
    return true;
}

/// Drops those that are gone, and puts the highest keys first.
template <class T, class KeyOf>
void SortDescending(std::vector<Ref<T>>& list, KeyOf key)
{
    std::erase(list, nullptr);
    std::ranges::stable_sort(list, std::greater(), [&](const Ref<T>& item) { return key(*item); });
}

}  // namespace

void InputManager::Add(GestureDetector& detector)
{
    if (!s_Instance)
        return;
    s_Instance->m_GestureDetectors.push_back(detector);
    s_Instance->m_NeedToSortGestures = true;
    TouchBridge::Get().RestartAim();
}

bool InputManager::Remove(GestureDetector& detector)
{
    if (!s_Instance || !RemoveFirst(s_Instance->m_GestureDetectors, detector))
        return false;
    detector.Reset();
    return true;
}

void InputManager::RemoveAllGestures()
{
    if (!s_Instance)
        return;
    for (const auto& detector : std::exchange(s_Instance->m_GestureDetectors, {}))
        if (detector && detector->IsEnabled())
            detector->Reset();
}

void InputManager::Add(Move& move)
{
    if (!s_Instance)
        return;
    s_Instance->m_Moves.push_back(move);
    s_Instance->m_NeedToSortMoves = true;
}

bool InputManager::Remove(Move& move)
{
    return s_Instance && RemoveFirst(s_Instance->m_Moves, move);
}

void InputManager::RemoveAllMoves()
{
    if (s_Instance)
        s_Instance->m_Moves.clear();
}

InputButton InputManager::CreateButton(std::string name, std::vector<Key> keys)
{
    return s_Instance->m_Buttons.emplace_back(InputButton(std::move(name), std::move(keys)));
}

TouchQuery InputManager::GetFreeTouches(TouchPhase phase, std::optional<Rect> boundaryFrame,
                                        std::span<const Rect> excludes)
{
    return {m_TouchStates, phase, boundaryFrame, excludes, true};
}

TouchQuery InputManager::GetTouches(TouchPhase phase, std::optional<Rect> boundaryFrame)
{
    return {m_TouchStates, phase, boundaryFrame};
}

void InputManager::WarnIfMissing(std::string_view dependant)
{
    if (!s_Instance)
        Log::Warning("You must place an instance of InputManager in scene to make {} works correctly", dependant);
}

void InputManager::OnCreate()
{
    if (s_Instance)
        return GetObject().Destroy();
    s_Instance = this;
    DynamicBehaviour::OnCreate();

    // No finger has a higher id.
    MaxTouchesToProcess = std::clamp(MaxTouchesToProcess, 1, TouchBridge::FingerLimit);
    m_FingerClaim = InputState::Get().ClaimFingers();
    m_TouchStates.reserve(size_t(MaxTouchesToProcess));
    for (int fingerId = 0; fingerId < MaxTouchesToProcess; ++fingerId)
        m_TouchStates.emplace_back(fingerId, m_FingerClaim);
}

void InputManager::OnEnable()
{
    DynamicBehaviour::OnEnable();
    TouchBridge::Get().RestartAim();
}

void InputManager::OnDestroy()
{
    DynamicBehaviour::OnDestroy();
    if (s_Instance != this)
        return;
    s_Instance = nullptr;
    // The locks and uses were those of its touch states, which go with it.
    m_FingerClaim.GiveUp();
}

void InputManager::Update()
{
    UpdateTouchStates();
    DetectGestures();
    if (m_Moves.empty())
        return;
    SortMoves();
    if (BufferPresses())
        PerformMoves();
}

void InputManager::UpdateTouchStates()
{
    if (SimulateTouchByMouse)
        for (TouchState& state : m_TouchStates)
            state.UpdateFromMouse();

    const std::span touches = Input::Touches();
    if (!std::exchange(m_ShouldCheckForLostTouches, !touches.empty()) && touches.empty())
        return;
    for (TouchState& state : m_TouchStates) {
        if (const auto touch = std::ranges::find(touches, state.FingerId(), &Touch::FingerId); touch != touches.end())
            state.Update(*touch);
        else
            state.Reset();
    }
}

/// Gestures that are under way go first, so that they keep their fingers even from a higher priority. One that finishes
/// then takes a fresh turn with the rest.
void InputManager::DetectGestures()
{
    if (std::exchange(m_NeedToSortGestures, false))
        SortDescending(m_GestureDetectors, [](const GestureDetector& detector) { return detector.Priority; });

    for (const bool underWay : {true, false}) {
        for (size_t i = 0; i < m_GestureDetectors.size(); ++i) {
            GestureDetector* detector = m_GestureDetectors[i].Get();
            if (detector && detector->IsEnabled() &&
                (detector->LastReslut() == GestureDetectionResult::Detecting) == underWay)
                GiveTurn(*detector);
        }
    }
}

void InputManager::GiveTurn(GestureDetector& detector)
{
    using enum GestureDetectionResult;
    const GestureDetectionResult result = detector.m_LastReslut = detector.Update(*this);
    if (result == Detected && detector.UseTouchesOnDetected)
        detector.UseTouches();
    if (result == Detected || result == Failed) {
        detector.Reset();
        detector.m_LastReslut = None;
    }
}

void InputManager::SortMoves()
{
    if (!std::exchange(m_NeedToSortMoves, false))
        return;
    SortDescending(m_Moves, [](const Move& move) { return move.Sequence().size(); });
    m_BufferCapacity = m_Moves.empty() ? 1 : m_Moves.front()->Sequence().size();
}

bool InputManager::BufferPresses()
{
    const double sinceLastEntry = Time::Now() - m_LastInputTime;
    if (sinceLastEntry > BufferTimeOut)
        m_ButtonsBuffer.clear();

    int32_t pressed = 0;
    for (const InputButton& button : m_Buttons)
        if (button.IsPressed())
            pressed |= button;
    if (pressed == 0)
        return false;

    if (!m_ButtonsBuffer.empty() && sinceLastEntry < MergeInputTime) {
        m_ButtonsBuffer.back() |= pressed;
        return true;
    }
    while (m_ButtonsBuffer.size() >= m_BufferCapacity)
        m_ButtonsBuffer.erase(m_ButtonsBuffer.begin());
    m_ButtonsBuffer.push_back(pressed);
    m_LastInputTime = Time::Now();
    return true;
}

void InputManager::PerformMoves()
{
    for (size_t i = 0; i < m_Moves.size(); ++i) {
        Move* move = m_Moves[i].Get();
        if (!move || move->Sequence().size() > m_ButtonsBuffer.size() ||
            !std::ranges::equal(move->Sequence(), std::span(m_ButtonsBuffer).last(move->Sequence().size())))
            continue;
        if (!move->IsSubMove)
            m_ButtonsBuffer.clear();
        move->Perform.Raise(*move);
    }
}

}  // namespace Thalor::Framework::TouchInput
