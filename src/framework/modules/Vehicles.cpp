/*
 * Makes a dying wheel sink and its chassis tilt. The wheel passes on only hits of its puncture
 * type, and on death notifies the chassis, which adds the wheel's rotation to its target angles
 * and enables itself. The chassis then eases towards the target in Update until its timer is over,
 * and disables itself.
 */
#include "framework/modules/Vehicles.h"

#include "framework/core/Global.h"
#include "framework/managers/CacheManager.h"

namespace Thalor::Framework::Modules::Vehicles {
namespace {

/// Seconds beyond the smoothing time, in which the tilt comes to rest.
constexpr float SettleTime = 0.5f;

}  // namespace

void PuncturableWheel::Events_Hit(Object* sender, HitEventArgs& args)
{
    if (args.IsTypeOf(PunctureHitType))
        Health::Events_Hit(sender, args);
}

void PuncturableWheel::Events_Die(Object* sender)
{
    Transform& wheel = GetTransform();
    if (Chassis)
        Chassis->NotifyWheelPuncture(*this);
    // Spawned before the wheel sinks, so it appears at the old height.
    if (PunctureTemplate) {
        const Quaternion facing = Math::LookRotation(wheel.TransformDirection(PunctureTemplateDirection));
        Managers::CacheManager::Spawn(PunctureTemplate, wheel.Position(), facing);
    }
    wheel.SetPosition(wheel.Position() - Axis::Up * PunctureHeight);
    Health::Events_Die(sender);
}

void PuncturableChassis::Start()
{
    // A wheel may have gone flat before this first frame.
    const Vector3 tilt = m_Euler.Target;
    // The reset would lose a tilt noted earlier, hence the copy above. With a tilt of (2, 0, 2)
    // and angles of (0, 90, 0), the target becomes (2, 90, 2).
    m_Euler.Reset(GetTransform().EulerAngles());
    m_Euler.Target += tilt;
    SetEnabled(m_UpdateTW.IsEnabled());
}

void PuncturableChassis::NotifyWheelPuncture(const PuncturableWheel& wheel)
{
    // Tilts add up: two wheels with the default rotation make 4 degrees about x and z. Each
    // puncture also starts the timer anew.
    m_Euler.Target += wheel.PunctureRotation;
    m_UpdateTW.Begin(PunctureSmoothing.SmoothTime + SettleTime);
    SetEnabled(true);
}

void PuncturableChassis::Update()
{
    if (Global::IsGamePaused)
        return;

    GetTransform().SetEulerAngles(m_Euler.Update(PunctureSmoothing));
    if (m_UpdateTW.IsOver()) {
        m_UpdateTW.End();
        SetEnabled(false);
    }
}

}  // namespace Thalor::Framework::Modules::Vehicles
