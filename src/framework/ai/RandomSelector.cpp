/*
 * Picks one child with a chance proportional to its weight and stays with it while it runs. Add,
 * Remove and RemoveAll keep m_TotalWeight in step with the list, and DrawChild uses it as the
 * upper bound of the draw. The draws come from one service shared by all selectors and created on
 * first use.
 */
#include "framework/ai/RandomSelector.h"

#include "engine/core/Random.h"
#include "engine/core/RunWide.h"

#include <algorithm>

namespace Thalor::Framework::AI {

namespace {

RunWide<std::unique_ptr<IRandomService>> s_RandomService;

}

float EngineRandomService::Range(float min, float max)
{
    return Random::Range(min, max);
}

IRandomService& RandomSelector::RandomService()
{
    if (!*s_RandomService)
        s_RandomService = std::make_unique<EngineRandomService>();
    return **s_RandomService;
}

// After a null service, the next call to RandomService makes an engine one again.
void RandomSelector::SetRandomService(std::unique_ptr<IRandomService> service)
{
    s_RandomService = std::move(service);
}

void RandomSelector::Add(Behavior* child, BehaviorParameterCollection parameters)
{
    if (child)
        m_TotalWeight += child->Weight;
    Composite::Add(child, std::move(parameters));
}

bool RandomSelector::Remove(const Behavior* child)
{
    const bool removed = Composite::Remove(child);
    // The removed child cannot be null, as Add never lists one. The total is kept from falling
    // below 0 by rounding or by a weight raised since Add.
    if (removed)
        m_TotalWeight = std::max(0.0f, m_TotalWeight - child->Weight);
    return removed;
}

void RandomSelector::RemoveAll()
{
    Composite::RemoveAll();
    m_TotalWeight = 0;
}

BehaviorResult RandomSelector::Behave(BehaviorTreeStatus& status)
{
    return RunChild(m_RunningChildIndex == NoChild ? DrawChild() : m_RunningChildIndex, status);
}

int RandomSelector::DrawChild() const
{
    float draw = RandomService().Range(0, m_TotalWeight);
    // With weights 1, 2 and 3, a draw of 2.5 passes child 0, leaves 1.5 and picks child 1.
    for (int index = 0; index < ChildCount(); ++index) {
        const float weight = (*this)[index].GetBehavior().Weight;
        if (draw < weight)
            return index;
        draw -= weight;
    }
    // Reached when no weight exceeds what is left of the draw, as when all weights are 0 or the
    // draw equals the total.
    return 0;
}

}  // namespace Thalor::Framework::AI
