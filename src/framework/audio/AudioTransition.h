#pragma once

#include "engine/core/Ref.h"

#include <string>

namespace Thalor::Framework::Audio {

/// A named switch of an AudioController. It stays active until a transition that uses it completes, or it is reset.
class AudioTrigger : public Object {
public:
    const std::string& Name() const { return m_Name; }
    bool IsActive() const { return m_IsActive; }

    void Set() { m_IsActive = true; }
    void Reset() { m_IsActive = false; }

private:
    friend class AudioController;

    explicit AudioTrigger(std::string name) : m_Name(std::move(name)) {}

    std::string m_Name;
    bool m_IsActive = false;
};

/// A way out of a music state, taken when its trigger is active.
struct AudioTransition {
    std::string Destination;  ///< The name of a state.
    std::string Trigger;      ///< The name of a trigger.
    float FadeIn = 0;         ///< Seconds.
    float FadeOut = 0;        ///< Seconds.
    /// Switch at the first break point that leaves time for the fade-out, and not as soon as that is over.
    bool WaitForBreakPoint = true;
    bool CrossFade = false;  ///< Fade the destination in before the switch, and not after it.
    bool Sync = false;  ///< Start the destination where the clip being left is, to keep layers of one piece in step.

    Ref<AudioTrigger> TriggerRef;  ///< Filled in by the controller; empty when it has no such trigger.
};

}  // namespace Thalor::Framework::Audio
