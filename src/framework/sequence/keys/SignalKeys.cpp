/*
 * Sequence events that reach beyond their own timeline: they broadcast a camera shake or a slow
 * motion, write a log line, or call a named method on an object. Each gathers its fields and hands
 * them over in a single call.
 */
#include "framework/sequence/keys/SignalKeys.h"

#include "framework/cameras/CameraShake.h"
#include "framework/core/time/SlowMotionController.h"

namespace Thalor::Framework::Sequence {

void CameraShake::FireEvent()
{
    // A record of its own each time, since a camera corrects the one that it is handed.
    const CameraShakeParams shake{.Duration = Duration,
                                  .Frequency = Frequency,
                                  .Roll = Roll,
                                  .Range = Range,
                                  .ByDistance = ByDistance,
                                  .Intensity = Intensity,
                                  .Directions = Directions};
    // The qualification is needed, since the bare name means this event class here.
    Framework::CameraShake::RaiseShakeAll(this, shake.Clone(), Source ? Source->Position() : Vector3(0));
}

void CameraSlowMotion::FireEvent()
{
    SlowMotionController::RaiseSlowAll(
        this, {.Freez = Freez, .Duration = SlowMotion, .TimeScale = TimeScale, .Pitch = Pitch});
}

void LogMessage::FireEvent()
{
    // The text is an argument and not the format, so braces in it are printed as they stand.
    if (!Message.empty())
        Log::Info("{}", Message);
}

void SendMessage::FireEvent()
{
    // Filled by position, so the order must follow the members of the record.
    const Message message{FunctionName,  MessageOptions,           ParameterType,  FloatParameter, IntParameter,
                          BoolParameter, ObjectReferenceParameter, StringParameter};
    message.SendTo(Receiver);
}

}  // namespace Thalor::Framework::Sequence
