/*
 * Numbers actors as they are created and tells from their Health whether they are dead.
 */
#include "framework/gameplay/Actor.h"

#include "framework/core/health/Health.h"

namespace Thalor::Framework::Gameplay {
namespace {

RunWide<int> s_IdGenerator{1000};

}  // namespace

bool Actor::IsDead() const
{
    return GetHealth() && GetHealth()->IsDead();
}

void Actor::OnCreate()
{
    Controller::OnCreate();
    // The first actor gets 1000.
    Id = (*s_IdGenerator)++;
}

}  // namespace Thalor::Framework::Gameplay
