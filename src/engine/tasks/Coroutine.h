#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace Thalor::Engine {

/// What a suspended task waits for. It lives in the task's own frame, so waiting allocates nothing.
class Wait {
public:
    virtual bool IsOver() const = 0;
    /// Whether the task goes on after drawing, and not after the Updates.
    virtual bool IsForEndOfFrame() const { return false; }

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const
    {
        waiter.promise().Root->Waiting = this;
        waiter.promise().Root->Innermost = waiter;
    }
    void await_resume() const {}

protected:
    Wait() = default;
    Wait(const Wait&) = default;
    ~Wait() = default;
};

/// The body of a stepwise task. It starts when it is handed to Component::StartTask or awaited by another task.
/// Take parameters by value, and write it as a member function, not as a capturing lambda: references and captures
/// are gone after the first wait.
///
///     Coroutine Door::OpenLater(float delay)
///     {
///         co_await WaitSeconds(delay);
///         Open();
///     }
class [[nodiscard]] Coroutine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame done) const noexcept { return done.promise().Caller; }
        };

        Coroutine get_return_object() { return Coroutine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { Failure = std::current_exception(); }

        promise_type* Root = this;  ///< The outermost coroutine of the task, which holds Waiting and Innermost.
        const Wait* Waiting = nullptr;
        std::coroutine_handle<> Innermost;
        std::coroutine_handle<> Caller = std::noop_coroutine();
        std::exception_ptr Failure;
    };

    Coroutine(Coroutine&& other) noexcept : m_Frame(std::exchange(other.m_Frame, {})) {}
    Coroutine& operator=(Coroutine&& other) noexcept
    {
        std::swap(m_Frame, other.m_Frame);
        return *this;
    }
    ~Coroutine()
    {
        if (m_Frame)
            m_Frame.destroy();
    }

    // Awaiting runs it to its end as a part of the awaiting task, and passes on what it throws.
    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller) const
    {
        m_Frame.promise().Root = caller.promise().Root;
        m_Frame.promise().Caller = caller;
        return m_Frame;
    }
    void await_resume() const
    {
        if (m_Frame.promise().Failure)
            std::rethrow_exception(m_Frame.promise().Failure);
    }

private:
    friend class TaskRunner;
    explicit Coroutine(Frame frame) : m_Frame(frame) {}

    Frame m_Frame;
};

/// Names a started task. The default value names none.
enum class TaskId : uint64_t { None = 0 };

// Every wait but WaitEndOfFrame lasts at least until the next frame.

class WaitNextFrame final : public Wait {
public:
    WaitNextFrame() {}
    bool IsOver() const override { return true; }
};

class WaitEndOfFrame final : public Wait {
public:
    WaitEndOfFrame() {}
    bool IsOver() const override { return true; }
    bool IsForEndOfFrame() const override { return true; }
};

/// Game time.
class WaitSeconds final : public Wait {
public:
    explicit WaitSeconds(double seconds);
    bool IsOver() const override;

private:
    double m_End;
};

class WaitRealSeconds final : public Wait {
public:
    explicit WaitRealSeconds(double seconds);
    bool IsOver() const override;

private:
    double m_End;
};

/// Waits for anything that has IsDone().
template <class Work>
class WaitDone final : public Wait {
public:
    explicit WaitDone(const Work& work) : m_Work(work) {}
    bool IsOver() const override { return m_Work.IsDone(); }

private:
    const Work& m_Work;
};

}  // namespace Thalor::Engine
