#pragma once

#include "framework/input/DragGestureDetector.h"
#include "game/battle/player/CameraMode.h"
#include "game/battle/player/PlayerRotator.h"
#include "game/core/Actor.h"

namespace Thalor::Framework::Weapons {
class Weapon;
}

namespace Thalor::Game {

class BarrelShooter;
class GunnerWeapon;

/// The defender of the post. A drag over the screen turns the gun; past the gun's limit it turns the whole post.
/// Everyone finds it through ActorManager. Angles are in degrees, and a positive pitch looks down.
class Player : public Actor {
public:
    static constexpr int ActorId = 1;

    Ref<Transform> AroundHandle;  ///< Takes the yaw.
    Ref<Transform> LookHandle;    ///< Takes the pitch; may be AroundHandle itself.
    Ref<Transform> ArmsPos;

    Ref<GunnerWeapon> WP;
    Ref<Framework::Weapons::Weapon> BigWP;
    Ref<BarrelShooter> Barrel;

    Vector3 CameraOffset;     ///< From LookHandle, in the dynamic view.
    Vector3 PivotOffset;      ///< From the rotator's pivot, in the static view.
    Vector3 CameraAimOffset;  ///< From LookHandle, while aiming.
    Vector3 DeadOffset;       ///< Where the arms sink to.
    bool FastCamera = false;  ///< The view goes to the sight and back without a blend.
    bool WithHandle = false;  ///< The right hand holds a crank.
    bool ArmVisible = false;  ///< The arms are drawn in the static view too.

    float RotationFactor = 0.5f;     ///< Degrees per pixel.
    float FpsRotationFactor = 0.5f;  ///< A further factor while the gun follows the drag, and not its handle.
    Vector2 MinRotation{-80, -80};   ///< Pitch and yaw.
    Vector2 MaxRotation{80, 80};
    bool CanResetRotator = false;  ///< Lets ResetRotator act, once.

    Ref<CameraMode> DefaultMode;
    Ref<CameraMode> AimMode;

    Event<bool> AimChanged;

    ActorType GetActorType() const override { return ActorType::Player; }
    float DistanceToPlayer() const override { return 0; }

    const Ref<PlayerRotator>& Rotator() const { return m_Rotator; }
    bool IsDead() const;

    bool IsAim() const { return m_IsAim; }
    /// Ignored in cover.
    void SetIsAim(bool aim);
    bool IsInCover() const { return m_IsInCover; }
    /// Taking cover leaves the sight, stops the fire and levels the gun.
    void SetIsInCover(bool inCover);

    /// Stops a turn of the post that a button began.
    void ResetRotator();
    float LimitX(float pitch) const;
    /// Hands whatever exceeds the limit to the rotator.
    float LimitY(float yaw);

protected:
    void OnCreate() override;
    void GetReferences() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Events_Die(Object* sender) override;

private:
    void WearArmor();
    void Drag_Drag(Framework::TouchInput::GestureDetector& sender,
                   const Framework::TouchInput::DragGestureEventArgs& args);
    Vector2 TurnOfDrag() const;
    void TurnGun();

    Framework::TouchInput::DragGestureDetector m_Drag;
    Vector2 m_DeltaDrag;  ///< Pixels since the last frame.
    Ref<PlayerRotator> m_Rotator;
    bool m_IsInCover = false;
    bool m_IsAim = false;
};

}  // namespace Thalor::Game
