#pragma once

#include "framework/cameras/CameraShakeParams.h"
#include "framework/core/time/SlowMotionController.h"
#include "framework/sequence/Message.h"
#include "framework/triggers/Trigger.h"

namespace Thalor::Framework::Triggers {

/// Asks every camera to shake for something at the volume's place.
class CameraShakeTrigger : public Trigger {
public:
    const std::shared_ptr<CameraShakeParams> Shake = std::make_shared<CameraShakeParams>();

protected:
    bool OnEnter(Collider& other) override;
};

class SlowMotionTrigger : public Trigger {
public:
    SlowMotionInfo Motion;  ///< One without a duration asks for nothing.

protected:
    bool OnEnter(Collider& other) override;
};

/// Calls a method that a component of the receiver exposes.
class SendMessageTrigger : public Trigger {
public:
    Ref<SceneObject> Receiver;
    std::string FunctionName;
    Sequence::SendMessageOptions MessageOptions = Sequence::SendMessageOptions::RequireReceiver;
    Sequence::SendMessageParameter ParameterType = Sequence::SendMessageParameter::None;
    float Float = 0;
    int Int = 0;
    bool Boolean = false;
    Ref<SceneObject> ObjectReference;
    std::string String;

protected:
    bool OnEnter(Collider& other) override;
};

}  // namespace Thalor::Framework::Triggers
