#pragma once

#include "framework/core/Controller.h"

namespace Thalor::Game {

enum class ActorType : int32_t { Player = 0, Enemy = 1 };

/// A character of a battle: the player or an enemy.
class Actor : public Framework::Controller {
public:
    Ref<Transform> FireTarget;  ///< What those who shoot at it aim for.
    int Id = 0;                 ///< Unique in the run, from its creation on.

    virtual ActorType GetActorType() const = 0;
    virtual float DistanceToPlayer() const { return std::numeric_limits<float>::max(); }

protected:
    void OnCreate() override
    {
        Controller::OnCreate();
        Id = (*s_NextId)++;
    }

private:
    static inline RunWide<int> s_NextId{1000};
};

}  // namespace Thalor::Game
