/*
 * Sends a named call with at most one argument to an object, after picking that argument from the
 * field that ParameterType selects.
 */
#include "framework/sequence/Message.h"

namespace Thalor::Framework::Sequence {

namespace {

std::optional<NamedValue> ArgumentOf(const Message& message)
{
    switch (message.ParameterType) {
    case SendMessageParameter::None: return NamedValue();
    case SendMessageParameter::Float: return message.Float;
    case SendMessageParameter::Int: return message.Int;
    case SendMessageParameter::Bool: return message.Bool;
    case SendMessageParameter::ObjectReference: return message.ObjectReference;
    case SendMessageParameter::String: return std::string(message.String);
    }
    // Reached only by a number outside the enum, such as 9; SendTo then sends nothing and logs
    // nothing.
    return std::nullopt;
}

}  // namespace

void Message::SendTo(const Ref<SceneObject>& receiver) const
{
    if (!receiver)
        return Log::Warning("You must specify a valid Receiver for SendMessage event");
    if (FunctionName.empty())
        return Log::Warning("You must specify a valid FunctionName for SendMessage event");

    const std::optional<NamedValue> argument = ArgumentOf(*this);
    // The message goes out whatever Options says; that only decides whether a refusal is logged.
    if (argument && !receiver->Send(FunctionName, *argument) && Options == SendMessageOptions::RequireReceiver)
        Log::Error("The message {} has no receiver on {}", FunctionName, receiver->Name);
}

}  // namespace Thalor::Framework::Sequence
