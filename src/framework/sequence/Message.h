#pragma once

#include "engine/scene/SceneObject.h"

namespace Thalor::Framework::Sequence {

/// Which argument a message carries.
enum class SendMessageParameter : int32_t { None = 0, Float = 1, Int = 2, Bool = 3, ObjectReference = 4, String = 5 };

/// Whether a message that no component takes is an error.
enum class SendMessageOptions : int32_t { RequireReceiver = 0, DontRequireReceiver = 1 };

/// A call by name, as a timeline key or a trigger volume makes it.
struct Message {
    std::string_view FunctionName;
    SendMessageOptions Options;
    SendMessageParameter ParameterType;  ///< Picks one of those below.
    float Float;
    int Int;
    bool Bool;
    Ref<SceneObject> ObjectReference;
    std::string_view String;

    /// Warns when the receiver or the name is missing.
    void SendTo(const Ref<SceneObject>& receiver) const;
};

}  // namespace Thalor::Framework::Sequence
