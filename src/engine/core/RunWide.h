#pragma once

#include <optional>
#include <type_traits>
#include <utility>

namespace Thalor::Engine {

/// Static state that goes back to its first value when a run ends, so that one process can boot the game twice.
class RunState {
public:
    RunState(const RunState&) = delete;
    RunState& operator=(const RunState&) = delete;

    static void ResetAll();

protected:
    RunState() : m_Next(std::exchange(s_First, this)) {}
    ~RunState() = default;

    virtual void ResetForNextRun() = 0;

private:
    static inline RunState* s_First = nullptr;
    RunState* m_Next;
};

/// A mutable static: `static inline RunWide<int> s_NextId{1000};`. For static storage only.
/// A `static inline Ref<T> Instance` needs none of this, since it empties with its target.
template <class T>
class RunWide final : RunState {
public:
    RunWide() = default;
    explicit RunWide(T first) : m_First(first), m_Value(std::move(first)) {}

    RunWide& operator=(T value)
    {
        m_Value = std::move(value);
        return *this;
    }
    operator const T&() const { return m_Value; }
    T& operator*() { return m_Value; }
    T* operator->() { return &m_Value; }

private:
    void ResetForNextRun() override
    {
        if constexpr (std::is_scalar_v<T>)
            m_Value = m_First.value_or(T{});
        else
            m_Value = T{};
    }

    struct NoFirstValue {};
    /// Only numbers, flags and enumerations take a first value; anything else starts default-constructed.
    std::conditional_t<std::is_scalar_v<T>, std::optional<T>, NoFirstValue> m_First{};
    T m_Value{};
};

}  // namespace Thalor::Engine
