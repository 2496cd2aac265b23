#pragma once

#include "engine/core/Prefetch.h"

#include <cstdint>

namespace Thalor::Engine {

/// Names one Object for as long as it lives, and nothing afterwards. Slot 0 is never handed out.
struct Handle {
    uint32_t Slot = 0;
    uint32_t Generation = 0;

    bool IsAlive() const { return Slot != 0 && s_Generations[Slot] == Generation; }
    /// Asks for what IsAlive reads.
    void Prefetch() const { Engine::Prefetch(s_Generations + Slot); }
    bool operator==(const Handle&) const = default;

private:
    friend class Object;
    static inline uint32_t* s_Generations = nullptr;
};

/// Base of everything that a Ref can point at or that can own an event handler. Any class may derive from it.
/// A copy is a new object with an identity of its own. Main thread only.
class Object {
public:
    Object();
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    Handle GetHandle() const { return m_Handle; }

protected:
    /// Empties every Ref to this object ahead of its destructor.
    void Expire();

private:
    Handle m_Handle;
};

}  // namespace Thalor::Engine
