/*
 * Minimal enemy and player actors that tests can spawn with events and health, then hurt or kill
 * through the same hit event. SpawnMortal builds the whole object, and Hit and Kill act on the
 * actor it returns.
 */
#pragma once

#include "framework/core/health/Health.h"
#include "game/core/ActorManager.h"
#include "game/enemies/EnemyController.h"
#include "game/paths/AIWalker.h"

namespace Thalor::Game {

/// An enemy that walks its path if it has a walker, and does nothing else.
class Dummy : public EnemyController {
public:
    Ref<AIPath> Path;
    // Tests write this to place the enemy near or far without moving anything in the scene.
    float Distance = 50;

    void Initialize(const Ref<AIPath>& path) override
    {
        Path = path;
        if (auto* walker = GetObject().Get<AIWalker>())
            walker->Go(path);
    }
    float DistanceToPlayer() const override { return Distance; }
};

class Defender : public Actor {
public:
    ActorType GetActorType() const override { return ActorType::Player; }
};

template <class Kind>
Kind& AddMortal(SceneObject& object)
{
    // Events and health go in before the actor, so both are already on the object when the actor
    // is added.
    object.Add<Framework::EventManager>();
    object.Add<Framework::Health>();
    return object.Add<Kind>();
}

template <class Kind = Dummy>
Kind& SpawnMortal(const ObjectBuilder& more = {})
{
    // The caller's additions run last but still inside Create, so they can rely on the actor being
    // there.
    const auto build = [&](SceneObject& object) {
        AddMortal<Kind>(object);
        if (more)
            more(object);
    };
    return SceneObject::Create("Mortal", build).template Require<Kind>();
}

inline void Hit(const Actor& actor, float damage, Framework::HitType type = Framework::HitType::Bullet)
{
    Framework::HitEventArgs hit(nullptr, type, Framework::HitSource::None, nullptr);
    hit.Damage = damage;
    actor.Events()->RaiseHit(nullptr, hit);
}

inline void Kill(const Actor& actor)
{
    Hit(actor, 1e6f);
}

}  // namespace Thalor::Game
