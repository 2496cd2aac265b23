#pragma once

#include <chrono>

namespace Thalor::Engine {

/// Wall-clock time that a task may spend within one frame before it waits for the next, so that a long pass over many
/// entries is spread over frames rather than holding one back.
///
///     FrameBudget budget;
///     for (const auto& entry : entries) {
///         Check(entry);
///         if (budget.IsUsedUp()) {
///             co_await WaitNextFrame();
///             budget.Renew();
///         }
///     }
class FrameBudget {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration DefaultLength = std::chrono::milliseconds(8);

    explicit FrameBudget(Clock::duration length = DefaultLength) : m_Length(length) { Renew(); }

    /// Whether the task has had its time in this frame.
    bool IsUsedUp() const { return Clock::now() >= m_End; }
    void Renew() { m_End = Clock::now() + m_Length; }

private:
    Clock::duration m_Length;
    Clock::time_point m_End;
};

}  // namespace Thalor::Engine
