#pragma once

#include <utility>

namespace Thalor::Engine {

/// A flag that tasks raise over a stretch of their work, such as "a transfer runs": it is up while any raising lives.
/// A raising kept in a task's frame goes with the task, so a task that is stopped (its object deactivated or destroyed)
/// or that throws lowers it too. The flag must outlive its raisings: a component's tasks end before it goes.
///
///     Coroutine Feed::Fetch()
///     {
///         const CountedFlag::Raising loading = m_Loading.Raise();
///         co_await request;
///         ...
///     }
class CountedFlag {
public:
    class [[nodiscard]] Raising {
    public:
        Raising() = default;
        Raising(const Raising&) = delete;
        Raising& operator=(const Raising&) = delete;
        Raising(Raising&& other) noexcept : m_Flag(std::exchange(other.m_Flag, nullptr)) {}
        Raising& operator=(Raising&& other) noexcept
        {
            if (this != &other) {
                Release();
                m_Flag = std::exchange(other.m_Flag, nullptr);
            }
            return *this;
        }
        ~Raising() { Release(); }

        /// Lowers its part of the flag before the raising goes. Once only counts.
        void Release()
        {
            if (m_Flag)
                --std::exchange(m_Flag, nullptr)->m_Raisings;
        }

    private:
        friend class CountedFlag;
        explicit Raising(CountedFlag& flag) : m_Flag(&flag) { ++flag.m_Raisings; }

        CountedFlag* m_Flag = nullptr;
    };

    CountedFlag() = default;
    CountedFlag(const CountedFlag&) = delete;
    CountedFlag& operator=(const CountedFlag&) = delete;

    bool IsRaised() const { return m_Raisings > 0; }
    Raising Raise() { return Raising(*this); }

private:
    int m_Raisings = 0;
};

}  // namespace Thalor::Engine
