/*
 * Moves the parts of a gun as it shoots, fires and travels. Shots start a recoil along a curve;
 * the fire events only set a target speed, which Update smooths into a turn and raises as an angle
 * for the crank to follow. The wheels use no events: they compare Root with the pose recorded at
 * its last change.
 */
#include "game/battle/weapons/GunParts.h"

#include "framework/core/math/MathHelper.h"
#include "framework/weapons/Weapon.h"
#include "game/battle/player/ArmsController.h"
#include "game/battle/player/PlayerRotator.h"

namespace Thalor::Game {

void GunBackRecoil::Start()
{
    if (Weapon)
        Weapon->Shoot.Add(this, &GunBackRecoil::Jolt);
}

void GunBackRecoil::Jolt()
{
    // During a jolt Root is already pushed back, so a further shot keeps the old rest position;
    // recording it anew would let the gun creep backwards.
    if (!m_JoltTW.IsEnabled())
        m_RestPosition = Root->LocalPosition();
    m_JoltTW.Begin(BackMove.EndTime());
    AllowTurning(false);
}

void GunBackRecoil::Update()
{
    if (!m_JoltTW.IsEnabled())
        return;
    // Zero at the end puts Root exactly at rest, whatever the curve's last value.
    const float back = m_JoltTW.IsOver() ? 0 : BackMove.Evaluate(m_JoltTW.ElapsedTime());
    Root->SetLocalPosition(m_RestPosition - Root->LocalRotation() * Axis::Forward * back);
    if (m_JoltTW.IsOver()) {
        m_JoltTW.End();
        AllowTurning(true);
    }
}

void GunBackRecoil::AllowTurning(bool allowed)
{
    if (auto* rotator = GetObject().Get<PlayerRotator>())
        rotator->SetEnabled(allowed);
}

void MiniGunTurretRotator::HookEvents()
{
    if (!Weapon)
        return;
    Weapon->FireStarted.Add(this, [this] { m_Speed.Target = Speed; });
    Weapon->FireStoped.Add(this, [this] { m_Speed.Target = 0; });
}

void MiniGunTurretRotator::UnhookEvents()
{
    if (!Weapon)
        return;
    Weapon->FireStarted.RemoveAll(this);
    Weapon->FireStoped.RemoveAll(this);
}

void MiniGunTurretRotator::Update()
{
    constexpr float Standstill = 0.001f;
    const float speed = m_Speed.Update(Smoothing, true);
    if (speed < Standstill)
        return;
    const float angle = speed * Time::RealDelta();
    GetTransform().Rotate(Math::AngleAxis(angle, Axis));
    OnRotate(angle);
}

void WPHandleHand::Start()
{
    if (Rotator)
        Rotator->Rotate.Add(this, [this](float angle) { GetTransform().Rotate(Math::AngleAxis(-angle, Axis)); });
}

void WPHandleHand::LateUpdate()
{
    const Ref<ArmsController> arms = ArmsController::Instance();
    if (!arms)
        return;
    // After the exchange m_WereArmsIn holds the new state, so it picks where the grip is heading:
    // 1 to take hold, 0 to let go.
    if (std::exchange(m_WereArmsIn, arms->IsIn()) != arms->IsIn())
        m_Grip.Begin(m_WereArmsIn ? 1.0f : 0.0f, LerpDuration);
    if (const float grip = m_Grip.Value(); grip > 0)
        arms->RightHand->SetPosition(Math::Lerp(arms->RightHand->Position(), HandPos->Position(), grip));
}

void WeaponWheel::Update()
{
    if (!Root->HasChanged())
        return;
    const Vector3 motion = Root->Position() - m_PreviousPosition;
    const float moved =
        Framework::MathHelper::HorizontalMagnitude(motion) * Math::Sign(glm::dot(motion, m_PreviousForward));
    // Measured from the present yaw to the previous one: going from 90 to 80 gives +10.
    const float turned = Math::DeltaAngle(Root->EulerAngles().y, m_PreviousYaw);
    for (const Wheel& wheel : Wheels) {
        // MoveFactor scales only the travel. With a RotationSpeed of 2, a MovementSpeed of 100 and
        // a factor of 1, a turn of 10 and a move of 0.5 give 20 + 50 = 70 degrees.
        const float roll = turned * RotationSpeed + wheel.MoveFactor * moved * MovementSpeed;
        wheel.Transform->Rotate(Math::AngleAxis(roll, wheel.Axis));
    }
    RecordRoot();
}

void WeaponWheel::RecordRoot()
{
    m_PreviousYaw = Root->EulerAngles().y;
    m_PreviousPosition = Root->Position();
    m_PreviousForward = Root->Forward();
    Root->SetHasChanged(false);
}

}  // namespace Thalor::Game
