/*
 * Looks up who has a finger or key, and clears those marks when a press lifts or the claim on the
 * fingers changes.
 */
#include "engine/input/PressRecord.h"

#include "engine/input/InputState.h"

namespace Thalor::Engine {

const PressRecord& PressRecord::Get()
{
    return InputState::Get().Presses();
}

const PressRecord::Holders& PressRecord::Of(int fingerId) const
{
    static constexpr Holders nobody;
    // An id off the table reads as free here, whereas At throws for it.
    return fingerId >= 0 && fingerId < TouchBridge::FingerLimit ? m_Fingers[size_t(fingerId)] : nobody;
}

bool PressRecord::IsSpent(Key key) const
{
    return key > Key::None && int(key) < KeyLimit && m_SpentKeys.test(size_t(key));
}

void PressRecord::ForgetPress(int fingerId)
{
    Holders& holders = At(fingerId);
    holders.IsSpent = holders.IsOnWidget = false;
}

void PressRecord::ForgetLocksAndUses()
{
    // Spent and widget marks stay, as they belong to the press and not to the claim.
    for (Holders& holders : m_Fingers) {
        holders.Locker = {};
        holders.IsUsed = false;
    }
}

}  // namespace Thalor::Engine
