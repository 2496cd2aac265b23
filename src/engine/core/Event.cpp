/*
 * Keeps an event's handlers in a list that a running raise can share. Each edit made here goes
 * through Editable, which gives the event a list that no raise holds.
 */
#include "engine/core/Event.h"

namespace Thalor::Engine {

void EventBase::Remove(Subscription subscription)
{
    if (m_Handlers)
        std::erase_if(Editable(), [&](const auto& handler) { return handler->Id == subscription; });
}

void EventBase::RemoveAll(const Object* owner)
{
    if (m_Handlers && owner)
        std::erase_if(Editable(), [&](const auto& handler) { return handler->Owner == owner->GetHandle(); });
}

bool EventBase::HasHandlers() const
{
    return m_Handlers && std::ranges::any_of(*m_Handlers, [](const auto& handler) { return !handler->IsOrphan(); });
}

Subscription EventBase::Append(std::shared_ptr<Handler> handler, const Object* owner)
{
    handler->Owner = owner ? owner->GetHandle() : Handle{};
    handler->Id = Subscription(++m_LastId);

    HandlerList& handlers = Editable();
    // Owners may die without unsubscribing, so orphans are swept here to keep them from piling up.
    std::erase_if(handlers, [](const auto& other) { return other->IsOrphan(); });
    return handlers.emplace_back(std::move(handler))->Id;
}

EventBase::HandlerList& EventBase::Editable()
{
    // The copy shares the handlers themselves: one removed in mid-raise still runs in that raise
    // unless its owner is gone.
    if (!m_Handlers)
        m_Handlers = std::make_shared<HandlerList>();
    else if (m_Handlers.use_count() > 1)
        m_Handlers = std::make_shared<HandlerList>(*m_Handlers);
    return *m_Handlers;
}

}  // namespace Thalor::Engine
