#pragma once

#include "engine/core/Object.h"
#include "engine/input/TouchBridge.h"

#include <array>
#include <bitset>

namespace Thalor::Engine {

/// Who has each press of a finger or a key, so that one press does one thing. It is the one record of that, and every
/// control, gesture and widget that may take a press asks it.
///
/// A press is free until something has it:
/// - spent: it ended something, such as a lesson's page, and nothing else takes it until it lifts;
/// - on a widget: a widget of the canvas took it as it began, so no control beneath the widget takes it;
/// - used: a gesture or a control is done with it, and nothing takes it until the finger leaves;
/// - locked: one owner has the finger. A lock is the finger's and not the press's: it outlasts the press, and only its
///   owner ends it.
/// A press may be had in more than one way at once: a widget's press may be spent too, and a locked one used.
/// Keys are only ever spent.
class PressRecord {
public:
    /// Who has one finger. A finger that is not down has at most its lock.
    struct Holders {
        bool IsSpent = false;
        bool IsOnWidget = false;
        bool IsUsed = false;
        Handle Locker;  ///< Empty while nobody holds the lock.

        bool IsLocked() const { return Locker != Handle{}; }
        bool IsLockedBy(const Object& owner) const { return IsLocked() && Locker == owner.GetHandle(); }
        /// Nothing has it, so anything may take it.
        bool IsFree() const { return !IsSpent && !IsOnWidget && !IsUsed && !IsLocked(); }
    };

    static const PressRecord& Get();

    /// Who has the finger. Ids outside 0 to TouchBridge::FingerLimit - 1 have nobody.
    const Holders& Of(int fingerId) const;
    bool IsSpent(Key key) const;

private:
    /// The one writer, which keeps the rules of who may have what: a spent press spends the one that it is tied to, a
    /// widget takes a finger only as it begins, and only the holder of the claim on the fingers locks and uses them.
    friend class InputState;

    void Spend(int fingerId) { At(fingerId).IsSpent = true; }
    void Spend(Key key) { m_SpentKeys.set(size_t(key)); }
    void PutOnWidget(int fingerId) { At(fingerId).IsOnWidget = true; }
    /// The finger has left. Its lock stays, and the touch states, which see it leave in their own time, forget its use.
    void ForgetPress(int fingerId);
    void ForgetPress(Key key) { m_SpentKeys.reset(size_t(key)); }
    void SetLocker(int fingerId, Handle locker) { At(fingerId).Locker = locker; }
    void SetUsed(int fingerId, bool isUsed) { At(fingerId).IsUsed = isUsed; }
    void ForgetLocksAndUses();

    /// Throws std::out_of_range for an id outside 0 to TouchBridge::FingerLimit - 1.
    Holders& At(int fingerId) { return m_Fingers.at(size_t(fingerId)); }

    std::array<Holders, TouchBridge::FingerLimit> m_Fingers;
    std::bitset<KeyLimit> m_SpentKeys;
};

}  // namespace Thalor::Engine
