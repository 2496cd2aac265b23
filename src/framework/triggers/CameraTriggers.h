#pragma once

#include "framework/cameras/CameraLimitPlane.h"
#include "framework/triggers/Trigger.h"

namespace Thalor::Framework {
class IsoCamera;
class IsometricCamera;
class IsometricCameraMotion;
}  // namespace Thalor::Framework

namespace Thalor::Framework::Triggers {

/// Hands its planes to the CameraLimitPlane. While there is none it spends no use.
class CameraLimitPlaneTrigger : public Trigger {
public:
    std::shared_ptr<LimitPlanes> Limits = std::make_shared<LimitPlanes>();

protected:
    bool OnEnter(Collider& other) override;
};

// The three below retune a camera. Left empty, their reference is looked for at creation: on the main camera, then on
// the others. Entering the volume of its class that applied last changes nothing.

class IsoCameraTrigger : public Trigger {
public:
    Ref<IsoCamera> Camera;
    float Damping = 2;
    float Fov = 60;
    float AroundAngle = 0;
    float LookAngle = 0;
    float Preview = 0;
    float ZoomIn = 8;
    float ZoomOut = 16;
    Vector3 CustomOffset{0};
    float MaxOffset = 6;

    virtual void Apply();

protected:
    void OnCreate() override;
    bool OnEnter(Collider& other) override;

private:
    static inline Ref<Trigger> s_LastTrigger;
};

class IsometricCameraTrigger : public Trigger {
public:
    Ref<IsometricCamera> Camera;
    float Damping = 2;
    float OffsetDamping = 1;
    float ZoomDamping = 3;
    float MaxOffset = 6;
    bool FastTarget = false;

    void Apply();

protected:
    void OnCreate() override;
    bool OnEnter(Collider& other) override;

private:
    static inline Ref<Trigger> s_LastTrigger;
};

class IsometricCameraMotionTrigger : public Trigger {
public:
    Ref<IsometricCameraMotion> Motion;
    float Fov = 60;
    float AroundAngle = 0;
    float LookAngle = 0;
    float Preview = 2;
    float ZoomIn = 8;
    float ZoomOut = 16;
    Vector3 CustomOffset{0};
    float MotionTime = 0.5f;  ///< Seconds.

    /// With `fast` the camera is there at once. An entry takes MotionTime.
    void Apply(bool fast);

protected:
    void OnCreate() override;
    bool OnEnter(Collider& other) override;

private:
    void Place(IsometricCamera& camera) const;
    void StartMotions() const;

    static inline Ref<Trigger> s_LastTrigger;
};

}  // namespace Thalor::Framework::Triggers
