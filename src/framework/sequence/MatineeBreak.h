#pragma once

#include "engine/input/Key.h"
#include "framework/core/DynamicBehaviour.h"
#include "framework/core/time/TimeWatch.h"

namespace Thalor::Framework {
class CheckPoint;
class Fading;
namespace GUI {
class FadeScreen;
}
}  // namespace Thalor::Framework

namespace Thalor::Framework::Sequence {

class Matinee;

/// Lets the player skip the Matinee on its object by holding a key. The CheckPoint on the same object then puts the
/// scene as the timeline would have left it. After one skip it disables itself.
class MatineeBreak : public DynamicBehaviour {
public:
    Ref<GUI::FadeScreen> FadeScreen;  ///< Hides the jump; optional.
    float StartDelay = 2;             ///< Play time before which the key is ignored.
    Key BreakKey = Key::Escape;
    float KeyHoldTime = 0;  ///< Seconds of game time.
    float Delay = 0;        ///< Seconds of game time from the start of the break to the stop.
    bool PauseOnBreak = false;

    const Ref<Matinee>& GetMatinee() const { return m_Matinee; }

protected:
    /// Throws std::runtime_error when either of the two is missing.
    void GetReferences() override;
    void Update() override;

    virtual void BreakStart();
    virtual void Break();

private:
    void WatchKey();
    Ref<Fading> Fader() const;

    Ref<Matinee> m_Matinee;
    Ref<CheckPoint> m_CheckPoint;
    TimeWatch m_KeyHoldTW;
    TimeWatch m_BreakDelay;  ///< Runs for as long as a break is under way.
};

}  // namespace Thalor::Framework::Sequence
