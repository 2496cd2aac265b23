#pragma once

#include "framework/core/time/TimeWatch.h"
#include "game/core/Actor.h"

namespace Thalor::Engine {
class Template;
}

namespace Thalor::Game {

/// A stand-in enemy that walks towards the post for a few seconds and then goes. Other code counts it among the
/// enemies.
class TestEnemy : public Actor {
public:
    float Speed = 10;  ///< Metres a second.

    ActorType GetActorType() const override { return ActorType::Enemy; }

protected:
    void Start() override;
    void Update() override;

private:
    Vector3 m_Direction{};
    Framework::TimeWatch m_ChangeDirectionTW;
    Framework::TimeWatch m_LifeTW;
};

/// Makes `Count` copies of a template, one every `Interval` seconds, each at a random place near the post.
class TestEnemySpawner : public Component {
public:
    Ref<Engine::Template> Template;
    int Count = 5;
    float Interval = 2;  ///< Seconds.

    int SpawnedCount() const { return m_Counter; }

protected:
    void Start() override;
    void Update() override;

private:
    Framework::TimeWatch m_SpawnTW;
    int m_Counter = 0;
};

}  // namespace Thalor::Game
