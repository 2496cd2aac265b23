#include "game/devtools/TestEnemies.h"

#include "engine/core/Random.h"
#include "engine/scene/Template.h"

namespace Thalor::Game {

void TestEnemy::Start()
{
    Actor::Start();
    m_LifeTW.Begin(float(Random::Range(3, 6)));
}

void TestEnemy::Update()
{
    Actor::Update();
    Transform& transform = GetTransform();
    if (m_ChangeDirectionTW.IsOver()) {
        m_ChangeDirectionTW.Begin(4);
        // The post is the origin and height is left out: from (3, 1, 4) the distance is 5 and the
        // direction (-0.6, 0, -0.8). At distance 0 the enemy stands still, as dividing would give
        // NaN.
        const Vector3 towardsPost(-transform.Position().x, 0, -transform.Position().z);
        const float distance = glm::length(towardsPost);
        m_Direction = distance > 0 ? towardsPost / distance : Vector3(0);
    }
    transform.SetPosition(transform.Position() + m_Direction * (Speed * Time::Delta()));
    if (m_LifeTW.IsEnabledAndOver())
        DestroySelf();
}

void TestEnemySpawner::Start()
{
    m_SpawnTW.Begin(Interval);
}

void TestEnemySpawner::Update()
{
    if (!m_SpawnTW.IsEnabledAndOver())
        return;
    m_SpawnTW.End();
    if (Template) {
        const Vector3 place(float(Random::Range(-10, 10)), 1, float(Random::Range(-10, 10)));
        Template->Instantiate(place, Quaternion());
    }
    // The watch ended above is begun again only while copies are due, so the spawner falls silent
    // after the last one.
    if (++m_Counter < Count)
        m_SpawnTW.Begin(Interval);
}

}  // namespace Thalor::Game
