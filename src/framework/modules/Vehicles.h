#pragma once

#include "engine/scene/Template.h"
#include "framework/core/health/Health.h"
#include "framework/core/math/Smoothing.h"
#include "framework/core/time/TimeWatch.h"

namespace Thalor::Framework::Modules::Vehicles {

class PuncturableChassis;

/// A wheel that goes flat when it dies.
class PuncturableWheel : public Health {
public:
    Ref<PuncturableChassis> Chassis;
    Ref<Template> PunctureTemplate;                     ///< Spawned at the wheel: the escaping air.
    Vector3 PunctureTemplateDirection = Axis::Forward;  ///< In the wheel's own axes.
    float PunctureHeight = 0.2f;                        ///< How far the wheel sinks.
    Vector3 PunctureRotation{2, 0, 2};                  ///< Degrees that the chassis tilts.
    HitType PunctureHitType = HitType::None;            ///< Only hits with all of these flags hurt.

protected:
    void Events_Die(Object* sender) override;
    void Events_Hit(Object* sender, HitEventArgs& args) override;
};

/// Sags as its wheels go flat. It is enabled only while it is moving.
class PuncturableChassis : public DynamicBehaviour {
public:
    SmoothingParameters PunctureSmoothing;

    virtual void NotifyWheelPuncture(const PuncturableWheel& wheel);

protected:
    void Start() override;
    void Update() override;

private:
    Smoothing3 m_Euler;
    TimeWatch m_UpdateTW;
};

}  // namespace Thalor::Framework::Modules::Vehicles
