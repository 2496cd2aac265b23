#pragma once

#include "engine/core/Object.h"
#include "engine/core/Prefetch.h"

#include <concepts>
#include <cstddef>

namespace Thalor::Engine {

[[noreturn]] void ThrowEmptyRef();

/// A weak handle that reads as empty once its target is gone. Whatever is kept beyond the current call is a Ref.
/// T may be incomplete where the Ref is only declared, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_Target(target), m_Handle(target ? target->Object::GetHandle() : Handle{}) {}
    Ref(T& target) : Ref(&target) {}

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get()))
    {}

    /// The target, or null.
    T* Get() const { return m_Handle.IsAlive() ? m_Target : nullptr; }
    explicit operator bool() const { return m_Handle.IsAlive(); }
    /// Asks for what Get reads, and then for the first `size` bytes of the target. Only a hint: it reads neither, so
    /// it is safe on a Ref whose target is gone, and a loop can ask a few places ahead of where it reads.
    void Prefetch(std::size_t size = 1) const
    {
        m_Handle.Prefetch();
        Engine::Prefetch(m_Target, size);
    }

    /// Throws std::logic_error when empty.
    T& operator*() const
    {
        if (!m_Handle.IsAlive())
            ThrowEmptyRef();
        return *m_Target;
    }
    T* operator->() const { return &**this; }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return !m_Handle.IsAlive(); }

private:
    T* m_Target = nullptr;
    Handle m_Handle;
};

}  // namespace Thalor::Engine
