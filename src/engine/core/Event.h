#pragma once

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/RunWide.h"

#include <functional>
#include <memory>
#include <vector>

namespace Thalor::Engine {

/// Names one subscription of one event. The default value names none.
enum class Subscription : uint32_t { None = 0 };

/// The list-keeping of an Event, which does not depend on its arguments.
class EventBase {
public:
    /// Removes one subscription; one that is already gone is ignored.
    void Remove(Subscription subscription);
    /// Removes every handler that `owner` owns.
    void RemoveAll(const Object* owner);
    void Clear() { m_Handlers.reset(); }
    bool HasHandlers() const;

protected:
    struct Handler {
        virtual ~Handler() = default;
        bool IsOrphan() const { return Owner != Handle{} && !Owner.IsAlive(); }

        Handle Owner;  ///< Empty for a handler that nobody owns.
        Subscription Id = Subscription::None;
    };
    using HandlerList = std::vector<std::shared_ptr<Handler>>;

    Subscription Append(std::shared_ptr<Handler> handler, const Object* owner);

    /// Copied on write while a raise holds it, which is what makes a raise a snapshot that allocates nothing.
    std::shared_ptr<HandlerList> m_Handlers;

private:
    HandlerList& Editable();

    uint32_t m_LastId = 0;
};

/// Handlers run in subscription order on a snapshot taken when the raise starts. They may subscribe, unsubscribe,
/// raise again or destroy the event. A handler whose owner is gone is skipped, and one that throws is logged.
/// A handler takes either all of the event's arguments or none.
///
///     health.Died.Add(this, &Spawner::Health_Died);
///     button.Clicked.Add(this, [this] { Close(); });
template <class... Args>
class Event : public EventBase {
public:
    /// `method` is a member function of `owner`, or any callable that is dropped when `owner` is gone.
    template <class Owner, class Method>
    Subscription Add(Owner* owner, Method method)
    {
        if constexpr (std::is_member_function_pointer_v<Method>)
            return Append(std::make_shared<Bound<Member<Method>>>(Member<Method>{owner, method}), owner);
        else
            return Append(std::make_shared<Bound<Method>>(std::move(method)), owner);
    }

    /// A callable that stays until it is removed.
    template <class Callable>
    Subscription Add(Callable callable)
    {
        return Append(std::make_shared<Bound<Callable>>(std::move(callable)), nullptr);
    }

    /// Removes the last subscription of this method on this object, if there is one.
    template <class Owner, class Method>
    void Remove(Owner* owner, Method method)
    {
        if (!m_Handlers)
            return;
        for (auto it = m_Handlers->rbegin(); it != m_Handlers->rend(); ++it) {
            const auto* bound = dynamic_cast<const Bound<Member<Method>>*>(it->get());
            if (bound && !bound->IsOrphan() && bound->Target.Self == owner && bound->Target.Function == method)
                return Remove(bound->Id);
        }
    }
    using EventBase::Remove;

    void Raise(Args... args) const
    {
        const std::shared_ptr<const HandlerList> snapshot = m_Handlers;
        if (!snapshot)
            return;
        for (const auto& handler : *snapshot)
            if (!handler->IsOrphan())
                Log::Guard([&] { static_cast<Callee&>(*handler).Call(args...); });
    }

private:
    struct Callee : Handler {
        virtual void Call(Args&... args) = 0;
    };

    template <class Callable>
    struct Bound final : Callee {
        explicit Bound(Callable target) : Target(std::move(target)) {}
        void Call(Args&... args) override
        {
            if constexpr (std::is_invocable_v<Callable&, Args&...>)
                Target(args...);
            else
                Target();
        }
        Callable Target;
    };

    template <class Class, class Signature>
    static Class* ClassOf(Signature Class::*);

    template <class Method>
    struct Member {
        void operator()(Args&... args) const
        {
            if constexpr (std::is_invocable_v<Method, decltype(Self), Args&...>)
                (Self->*Function)(args...);
            else
                (Self->*Function)();
        }
        decltype(ClassOf(Method{})) Self;
        Method Function;
    };
};

/// An event in static storage, which loses its handlers when the run ends: `static inline StaticEvent<int> Changed;`.
template <class... Args>
class StaticEvent final : public Event<Args...>, RunState {
    void ResetForNextRun() override { this->Clear(); }
};

}  // namespace Thalor::Engine
