#pragma once

#include <utility>

namespace Thalor::Engine {

/// A flag that tasks hold up over a stretch of their work, such as "a transfer runs": it is up while any hold lives.
/// A hold kept in a task's frame goes with the task, so a task that is stopped (its object deactivated or destroyed)
/// or that throws lets go of it too. The flag must outlive its holds: a component's tasks end before it goes.
///
///     Coroutine Feed::Fetch()
///     {
///         const HeldFlag::Hold loading = m_Loading.Raise();
///         co_await request;
///         ...
///     }
class HeldFlag {
public:
    class [[nodiscard]] Hold {
    public:
        Hold() = default;
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        Hold(Hold&& other) noexcept : m_Flag(std::exchange(other.m_Flag, nullptr)) {}
        Hold& operator=(Hold&& other) noexcept
        {
            if (this != &other) {
                Release();
                m_Flag = std::exchange(other.m_Flag, nullptr);
            }
            return *this;
        }
        ~Hold() { Release(); }

        /// Lets go before the hold goes. Once only counts.
        void Release()
        {
            if (m_Flag)
                --std::exchange(m_Flag, nullptr)->m_Holds;
        }

    private:
        friend class HeldFlag;
        explicit Hold(HeldFlag& flag) : m_Flag(&flag) { ++flag.m_Holds; }

        HeldFlag* m_Flag = nullptr;
    };

    HeldFlag() = default;
    HeldFlag(const HeldFlag&) = delete;
    HeldFlag& operator=(const HeldFlag&) = delete;

    bool IsRaised() const { return m_Holds > 0; }
    Hold Raise() { return Hold(*this); }

private:
    int m_Holds = 0;
};

}  // namespace Thalor::Engine
