#pragma once

#include "framework/input/GestureDetector.h"

namespace Thalor::Framework::TouchInput {

/// Bit flags.
enum class SwipeDirection : int32_t {
    None = 0,
    Left = 1,
    Right = 2,
    Up = 4,
    Down = 16,
    Horizontal = Left | Right,
    Vertical = Up | Down,
    AnyDirection = Horizontal | Vertical,
};

constexpr SwipeDirection operator|(SwipeDirection a, SwipeDirection b)
{
    return SwipeDirection(int32_t(a) | int32_t(b));
}

struct SwipeGestureEventArgs : GestureEventArgs {
    SwipeDirection Direction = SwipeDirection::None;
    float Velocity = 0;  ///< Pixels per second; 0 when no time has passed.
};

/// A quick straight flick. A direction is ruled out as soon as a finger moves against it.
class SwipeGestureDetector : public LockerGestureDetector {
public:
    GestureEvent<SwipeGestureEventArgs> Swipe;

    float TimeToSwipe() const { return m_TimeToSwipe; }
    void SetTimeToSwipe(float seconds) { m_TimeToSwipe = std::max(seconds, 0.0f); }
    /// How far the fingers may stray to the side.
    float AllowedVariance() const { return m_AllowedVariance; }
    void SetAllowedVariance(float pixels) { m_AllowedVariance = std::max(pixels, 0.0f); }
    float MinimumDistance() const { return m_MinimumDistance; }
    void SetMinimumDistance(float pixels) { m_MinimumDistance = std::max(pixels, 0.0f); }
    SwipeDirection SwipesToDetect() const { return m_SwipesToDetect; }
    /// Throws std::invalid_argument for None.
    void SetSwipesToDetect(SwipeDirection directions);

    /// Of the last swipe.
    SwipeDirection DetectedSwipeDirection() const { return m_DetectedSwipeDirection; }

protected:
    void BeginDetection() override;
    GestureDetectionResult Detection() override;
    virtual void OnSwipe(SwipeDirection direction, float velocity);

private:
    void RuleOut(SwipeDirection direction);
    void RuleOutAgainst(Vector2 movement);
    /// Raises the swipe if it is one.
    bool TrySwipe(SwipeDirection direction, float distance, float variance);

    float m_TimeToSwipe = 0.5f;
    float m_AllowedVariance = 35;
    float m_MinimumDistance = 40;
    SwipeDirection m_SwipesToDetect = SwipeDirection::AnyDirection;
    SwipeDirection m_DetectedSwipeDirection = SwipeDirection::None;
    SwipeDirection m_SwipeDetectionState = SwipeDirection::None;  ///< The directions that are still possible.
    double m_StartTime = 0;
    Vector2 m_StartPoint;
};

}  // namespace Thalor::Framework::TouchInput
