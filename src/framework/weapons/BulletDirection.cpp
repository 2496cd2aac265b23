/*
 * Turns its object at intervals to face along the stretch moved since the last sample.
 */
#include "framework/weapons/BulletDirection.h"

namespace Thalor::Framework::Weapons {

void BulletDirection::OnEnable()
{
    constexpr float FirstInterval = 0.01f;
    m_PreviousPosition = GetTransform().Position();
    m_IntervalTW.Begin(FirstInterval);
}

void BulletDirection::Update()
{
    if (!Bullet || Bullet->IsDestroyed() || !m_IntervalTW.IsOver())
        return;
    m_IntervalTW.Begin(UpdateInterval, Bullet->RealTime);
    const Vector3 position = GetTransform().Position();
    // Without movement there is no direction to look along, so the object keeps its last rotation.
    if (position != m_PreviousPosition)
        GetTransform().SetRotation(Math::LookRotation(position - m_PreviousPosition));
    m_PreviousPosition = position;
}

}  // namespace Thalor::Framework::Weapons
