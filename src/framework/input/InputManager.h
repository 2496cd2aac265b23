#pragma once

#include "framework/core/DynamicBehaviour.h"
#include "framework/input/ITouchStateProvider.h"
#include "framework/input/Move.h"

namespace Thalor::Framework::TouchInput {

class GestureDetector;

/// The scene's one input hub. Before any other Update, paused or not, it brings the touch states up to date, gives the
/// gesture detectors their turns and matches the moves. Detectors and moves belong to whoever made them.
class InputManager : public DynamicBehaviour, public ITouchStateProvider {
public:
    /// Read at creation, and at most TouchBridge::FingerLimit. Higher finger ids are ignored: DesktopControls needs
    /// TouchBridge::FingerLimit.
    int MaxTouchesToProcess = 2;
    float BufferTimeOut = 0.5f;   ///< Seconds of game time after which earlier presses are forgotten.
    float MergeInputTime = 0.1f;  ///< Presses this close count as simultaneous.
    bool SimulateTouchByMouse = false;

    static Ref<InputManager> Instance() { return s_Instance; }

    // Without an instance, these do nothing.

    static void Add(GestureDetector& detector);
    /// Resets the detector. False when it was not registered.
    static bool Remove(GestureDetector& detector);
    static void RemoveAllGestures();
    static void Add(Move& move);
    static bool Remove(Move& move);
    static void RemoveAllMoves();

    /// Throws std::logic_error without an instance, and for the 33rd button of a run.
    static InputButton CreateButton(std::string name, std::vector<Key> keys);

    TouchQuery GetFreeTouches(TouchPhase phase, std::optional<Rect> boundaryFrame = {},
                              std::span<const Rect> excludes = {}) override;
    /// Locked and used ones too.
    TouchQuery GetTouches(TouchPhase phase, std::optional<Rect> boundaryFrame = {});

    /// For a component that needs the manager: logs a warning that names it when there is none.
    static void WarnIfMissing(std::string_view dependant);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;
    int StepOrder() const override { return std::numeric_limits<int>::min(); }

private:
    void UpdateTouchStates();
    void DetectGestures();
    void GiveTurn(GestureDetector& detector);
    void SortMoves();
    /// Whether anything was pressed.
    bool BufferPresses();
    void PerformMoves();

    static inline Ref<InputManager> s_Instance;

    InputState::FingerClaim m_FingerClaim;  ///< Its touch states'.
    std::vector<TouchState> m_TouchStates;  ///< Never resized after creation.
    std::vector<Ref<GestureDetector>> m_GestureDetectors;
    std::vector<Ref<Move>> m_Moves;
    std::vector<InputButton> m_Buttons;
    std::vector<int32_t> m_ButtonsBuffer;  ///< Oldest first.
    size_t m_BufferCapacity = 0;
    double m_LastInputTime = 0;
    bool m_NeedToSortGestures = false;
    bool m_NeedToSortMoves = false;
    bool m_ShouldCheckForLostTouches = false;
};

}  // namespace Thalor::Framework::TouchInput
