#pragma once

#include "framework/weapons/Bullet.h"

namespace Thalor::Framework::Weapons {

/// A bullet that moves itself, straight or on an arc, until it has covered its Range. With a dynamic Rigidbody it only
/// counts the distance. It stands still, and does not age, while the game is paused.
class StraightLineBullet : public Bullet {
public:
    float DamageFallOf = 0;  ///< Damage lost for each metre.
    float MinDamage = 0;
    float Gravity = 0;             ///< Vertical acceleration; negative pulls down.
    float RotationFactor = 0.02f;  ///< Radians a frame by which its nose follows the arc.
    float Length = 0;              ///< Counted as travelled at the start.

    /// Set when the weapon has dealt the hit already, and the bullet is only its trace.
    std::optional<Vector3> RaycastDestination;
    Engine::LayerMask LayerMask = 0;  ///< What its rays test; a ray shot sets it.

    /// On an arc, measured along the ground.
    float TravelledDistance() const { return m_TravelledDistance; }

    /// After the fall-off.
    float Damage() const override;
    void ForgetLastFlight() override;
    void StartJourney() override;

protected:
    void Update() override;

    virtual float DeltaTime() const;
    /// One frame's move. The range and the lifetime are checked after it.
    virtual void Fly();

private:
    bool MovesItself() const;
    void FollowArc(float step);

    float m_TravelledDistance = 0;
    float m_FlightTime = 0;
    float m_V0CosAlpha = 0;
    float m_V0SinAlpha = 0;
    float m_StartHeight = 0;
    Vector3 m_PreviousPosition{};
    Vector3 m_HorizontalDirection{};
};

}  // namespace Thalor::Framework::Weapons
