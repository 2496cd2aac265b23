#pragma once

#include "engine/core/AnimationCurve.h"
#include "framework/sequence/EventTrack.h"
#include "framework/sequence/Message.h"

namespace Thalor::Framework::Sequence {

/// Asks every camera to shake, as CameraShakeParams describes. It needs at least one direction.
class CameraShake : public EventKey {
public:
    static constexpr CustomEventAttribute Attribute{"CameraShake", "Signal"};

    Ref<Transform> Source;  ///< The world's origin when empty.
    AnimationCurve Intensity;
    float Roll = 0.5f;
    float Duration = 1;
    float Range = 50;
    bool ByDistance = true;
    float Frequency = 0.1f;
    std::vector<Vector3> Directions;

    void FireEvent() override;
};

class CameraSlowMotion : public EventKey {
public:
    static constexpr CustomEventAttribute Attribute{"SlowMotion", "Time"};

    float Freez = 0;       ///< Real seconds at time scale 0, at the start.
    float SlowMotion = 2;  ///< Real seconds in all.
    float TimeScale = 0.2f;
    float Pitch = 0.5f;

    void FireEvent() override;
};

class LogMessage : public EventKey {
public:
    static constexpr CustomEventAttribute Attribute{"Log", "Debug"};

    std::string Message;

    void FireEvent() override;
};

/// Calls a method that a component of the receiver exposes.
class SendMessage : public EventKey {
public:
    static constexpr CustomEventAttribute Attribute{"SendMessage", "Signal"};

    Ref<SceneObject> Receiver;
    std::string FunctionName;
    SendMessageParameter ParameterType = SendMessageParameter::None;
    SendMessageOptions MessageOptions = SendMessageOptions::RequireReceiver;
    float FloatParameter = 0;
    int IntParameter = 0;
    bool BoolParameter = false;
    Ref<SceneObject> ObjectReferenceParameter;
    std::string StringParameter;

    void FireEvent() override;
};

}  // namespace Thalor::Framework::Sequence
