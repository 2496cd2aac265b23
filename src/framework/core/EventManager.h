#pragma once

#include "framework/core/HitEventArgs.h"
#include "framework/core/StaticBehaviour.h"
#include "framework/managers/CacheEventArgs.h"

namespace Thalor::Framework {

/// The hub of an object that can be hit, die or be pooled. Its other components subscribe in HookEvents:
///
///     if (Events())
///         Events()->Hit.Add(this, &Barrel::Events_Hit);
///
/// The first argument of each event is its sender, which may be null.
class EventManager : public StaticBehaviour {
public:
    Event<Object*, HitEventArgs&> Hit;
    Event<Object*> Die;
    /// The object has gone back to its pool, or the pool has just made it.
    Event<Object*, const CacheEventArgs&> Cached;

    void RaiseHit(Object* sender, HitEventArgs& args) const { Hit.Raise(sender, args); }
    void RaiseDie(Object* sender) const { Die.Raise(sender); }
    void RaiseCached(Object* sender, const CacheEventArgs& args) const { Cached.Raise(sender, args); }
};

}  // namespace Thalor::Framework
