/*
 * Components add and blank their own entries in one shared list, which is walked by index once a
 * frame.
 */
#include "engine/animation/AnimationSystem.h"

namespace Thalor::Engine {

void Animated::OnEnable()
{
    AnimationSystem::Get().m_Members.push_back(this);
}

void Animated::OnDisable()
{
    std::ranges::replace(AnimationSystem::Get().m_Members, this, nullptr);
}

void AnimationSystem::Animate()
{
    std::erase(m_Members, nullptr);
    // Members enabled during the walk are appended past this count and wait for the next frame.
    const std::size_t count = m_Members.size();
    for (std::size_t index = 0; index < count; ++index) {
        if (Animated* member = m_Members[index]; member && !member->GetObject().IsDoomed())
            Log::Guard([&] { member->Advance(member->UseRealTime ? Time::RealDelta() : Time::Delta()); });
    }
}

}  // namespace Thalor::Engine
