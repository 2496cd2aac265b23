#pragma once

#include <cstddef>
#include <cstdint>

namespace Thalor::Engine {

/// The steps and notices that go to many components, and so go only to those whose class overrides them.
enum class Step : uint8_t {
    PhysicsUpdate,
    Update,
    LateUpdate,
    Gui,
    // The engine keeps a list of the enabled components for each step above. The rest are sent object by object.
    Collision,  ///< Begin or end.
    CollisionStay,
    Trigger,  ///< Begin or end.
    TriggerStay,
    Render,  ///< Before or after.
    Visibility,
};

inline constexpr size_t ListedStepCount = size_t(Step::Gui) + 1;
inline constexpr size_t StepCount = size_t(Step::Visibility) + 1;

class StepSet {
public:
    constexpr bool Has(Step step) const { return m_Bits >> unsigned(step) & 1; }
    constexpr void Add(Step step, bool when = true) { m_Bits |= uint16_t(when << unsigned(step)); }
    constexpr void Add(StepSet other) { m_Bits |= other.m_Bits; }

private:
    uint16_t m_Bits = 0;
};

}  // namespace Thalor::Engine
