/*
 * Volumes that turn an entry into a signal: a camera shake, a slow motion or a method call. Each
 * returns true whatever came of it, so even a slow motion without a duration can cost a use.
 */
#include "framework/triggers/SignalTriggers.h"

#include "framework/cameras/CameraShake.h"

namespace Thalor::Framework::Triggers {

bool CameraShakeTrigger::OnEnter(Collider&)
{
    CameraShake::RaiseShakeAll(this, Shake, GetTransform().Position());
    return true;
}

bool SlowMotionTrigger::OnEnter(Collider&)
{
    if (Motion.Duration > 0)
        SlowMotionController::RaiseSlowAll(this, Motion);
    return true;
}

bool SendMessageTrigger::OnEnter(Collider&)
{
    const Sequence::Message message{FunctionName, MessageOptions, ParameterType,   Float,
                                    Int,          Boolean,        ObjectReference, String};
    message.SendTo(Receiver);
    return true;
}

}  // namespace Thalor::Framework::Triggers
