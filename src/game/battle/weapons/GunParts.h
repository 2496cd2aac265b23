#pragma once

// The pieces of a gun that move as it fires and turns. They never change the weapon.

#include "engine/core/AnimationCurve.h"
#include "framework/core/DynamicBehaviour.h"
#include "framework/core/math/Lerp.h"
#include "framework/core/math/LerpSmoothing.h"

namespace Thalor::Framework::Weapons {
class Weapon;
}

namespace Thalor::Game {

/// Jolts Root backwards with each shot. A PlayerRotator on this object stands still meanwhile.
class GunBackRecoil : public Component {
public:
    Ref<Framework::Weapons::Weapon> Weapon;
    Ref<Transform> Root;
    AnimationCurve BackMove;  ///< Metres over seconds.

    void Jolt();

protected:
    void Start() override;
    void Update() override;

private:
    void AllowTurning(bool allowed);

    Framework::TimeWatch m_JoltTW;
    Vector3 m_RestPosition{};  ///< Local, so that the gun can be aimed during a jolt.
};

/// Spins its object up while the weapon fires and down afterwards, in real time.
class MiniGunTurretRotator : public Framework::DynamicBehaviour {
public:
    Ref<Framework::Weapons::Weapon> Weapon;
    float Speed = 100;  ///< Degrees a second.
    float Smoothing = 3;
    Vector3 Axis = Engine::Axis::Forward;

    /// With the degrees turned in this frame.
    Event<float> Rotate;

    void OnRotate(float angle) { Rotate.Raise(angle); }

protected:
    void HookEvents() override;
    void UnhookEvents() override;
    void Update() override;

private:
    Framework::LerpSmoothing m_Speed;
};

/// A crank that turns with the barrels, and draws the right hand of the first-person arms onto itself.
class WPHandleHand : public Component {
public:
    Ref<Transform> HandPos;
    Vector3 Axis{};
    Ref<MiniGunTurretRotator> Rotator;
    float LerpDuration = 0.5f;  ///< Seconds in which the hand takes hold or lets go.

protected:
    void Start() override;
    void LateUpdate() override;

private:
    Framework::Lerp m_Grip;
    bool m_WereArmsIn = false;
};

/// Rolls wheels as their gun turns and moves.
class WeaponWheel : public Component {
public:
    struct Wheel {
        Ref<Engine::Transform> Transform;
        Vector3 Axis{};
        float MoveFactor = 1;
    };

    float RotationSpeed = 0;  ///< Degrees for each degree that Root turns to the left.
    float MovementSpeed = 0;  ///< Degrees for each metre that it moves forwards.
    Ref<Transform> Root;
    std::vector<Wheel> Wheels;

protected:
    void Start() override { RecordRoot(); }
    void Update() override;

private:
    void RecordRoot();

    float m_PreviousYaw = 0;
    Vector3 m_PreviousPosition{};
    Vector3 m_PreviousForward{};
};

}  // namespace Thalor::Game
