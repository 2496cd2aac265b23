#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/input/ITouchStateProvider.h"

namespace Thalor::Framework::TouchInput {

class GestureDetector;

enum class GestureDetectionResult : int32_t { None = 0, Failed = 1, Detecting = 2, Detected = 3 };

struct GestureEventArgs {
    int FingerCount = 0;
    std::span<const Vector2> Positions;  ///< Of the fingers, in tracking order. Valid only during the event.
};

/// Handlers take `(GestureDetector& sender, const Args& args)`, or nothing.
template <class Args = GestureEventArgs>
using GestureEvent = Event<GestureDetector&, const Args&>;

/// Turns the movement of fingers into events. Its owner keeps it, subscribes, and gives it to InputManager::Add.
/// Distances are screen pixels and times are seconds of game time.
class GestureDetector : public Object {
public:
    Ref<Object> UserData;
    std::optional<Rect> BoundaryFrame;  ///< Only fingers that begin inside it are collected.
    std::vector<Rect> Excludes;         ///< Nor are those that begin inside one of these.
    uint32_t Priority = 0;              ///< Higher ones pick their fingers first. Set it before registering.
    bool UseTouchesOnDetected = true;

    GestureDetector(const GestureDetector&) = delete;
    GestureDetector& operator=(const GestureDetector&) = delete;
    ~GestureDetector() override;

    bool IsEnabled() const { return m_IsEnabled; }
    /// Disabling resets it.
    void SetEnabled(bool enabled);

    virtual int FingerCount() const { return m_FingerCount; }
    /// At least 1. It has no effect on a gesture that fixes its own count.
    void SetFingerCount(int count) { m_FingerCount = std::max(count, 1); }

    /// Of its last turn.
    GestureDetectionResult LastReslut() const { return m_LastReslut; }

    /// One turn.
    virtual GestureDetectionResult Update(ITouchStateProvider& provider) = 0;
    /// Unlocks and forgets its fingers. An override calls this one.
    virtual void Reset();

protected:
    GestureDetector() = default;

    void TrackTouch(TouchState& touch) { m_TrackingTouches.push_back(touch); }
    int TrackingToucheCount() const { return int(m_TrackingTouches.size()); }
    TouchState& GetTrackingToucheByIndex(int index) const { return *m_TrackingTouches.at(size_t(index)); }

    /// False when one is used, cancelled or locked by another, or its manager is gone.
    bool IsTrackingTouchesValid() const;
    void RemoveInvalidTouches();
    void LockTrackingTouches();
    /// Leaves alone those that others have locked.
    void UnlockTrackingTouches();

    bool IsAnyTrackingTouchesMoved() const { return IsAnyInPhase(TouchPhase::Moved); }
    bool IsAnyTrackingTouchesEnded() const { return IsAnyInPhase(TouchPhase::Ended); }
    /// The centroid; zero with no fingers.
    Vector2 TouchLocation() const;
    float DistanceBetweenTrackedTouches(int first, int second) const;
    /// Valid until the next call.
    std::span<const Vector2> GetPositionOfTrackingTouches();
    /// What every event's data begins with.
    GestureEventArgs Fingers() { return {FingerCount(), GetPositionOfTrackingTouches()}; }

private:
    friend class InputManager;

    void UseTouches();
    bool IsAnyInPhase(TouchPhase phase) const;
    bool IsValid(const Ref<TouchState>& touch) const { return touch && touch->IsValidFor(*this); }

    std::vector<Ref<TouchState>> m_TrackingTouches;
    std::vector<Vector2> m_Positions;
    int m_FingerCount = 1;
    GestureDetectionResult m_LastReslut = GestureDetectionResult::None;
    bool m_IsEnabled = true;
};

/// Collects fingers, in the frames in which they begin, until it has enough; then a subclass follows them.
class LockerGestureDetector : public GestureDetector {
public:
    bool LockTouches = false;  ///< Keeps its fingers from everyone else. Otherwise several may follow one finger.

    GestureDetectionResult Update(ITouchStateProvider& provider) override;

protected:
    /// Once, when the fingers are complete.
    virtual void BeginDetection() = 0;
    /// Every turn from then on, as long as the fingers are valid.
    virtual GestureDetectionResult Detection() = 0;

private:
    /// Whether the fingers are complete.
    bool Collect(ITouchStateProvider& provider);
};

}  // namespace Thalor::Framework::TouchInput
