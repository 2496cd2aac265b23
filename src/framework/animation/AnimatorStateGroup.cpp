/*
 * Tracks whether an animator layer is in one of a set of states. Observe looks up the layer's
 * state path and stores a change; RaiseEvents later turns it into events, so the two can run at
 * different rates.
 */
#include "framework/animation/AnimatorStateGroup.h"

namespace Thalor::Framework {

AnimatorStateGroup::AnimatorStateGroup(std::string name, int layerIndex, std::string layerName)
    : m_Name(std::move(name)), m_LayerIndex(layerIndex), m_LayerName(std::move(layerName))
{}

void AnimatorStateGroup::AddState(std::string_view stateName, std::optional<std::string_view> subStateMachineName)
{
    const AnimationId path = PathOf(stateName, subStateMachineName);
    if (std::ranges::binary_search(m_NameMeshs, path))
        throw std::invalid_argument("State name already exist");
    // Inserting at the lower bound keeps the list sorted, which the binary searches here and in
    // Observe rely on.
    m_NameMeshs.insert(std::ranges::lower_bound(m_NameMeshs, path), path);
}

bool AnimatorStateGroup::RemoveState(std::string_view stateName, std::optional<std::string_view> subStateMachineName)
{
    return std::erase(m_NameMeshs, PathOf(stateName, subStateMachineName)) > 0;
}

AnimationId AnimatorStateGroup::PathOf(std::string_view stateName,
                                       std::optional<std::string_view> subStateMachineName) const
{
    if (stateName.empty())
        throw std::invalid_argument("Invalid state name");
    // On a layer named Base, state Up gives Base.Up, and with sub-state machine Jump it gives
    // Base.Jump.Up.
    if (!subStateMachineName)
        return fmt::format("{0}.{1}", m_LayerName, stateName);
    if (subStateMachineName->empty())
        throw std::invalid_argument("Invalid Sub-State Machine name");
    return fmt::format("{0}.{1}.{2}", m_LayerName, *subStateMachineName, stateName);
}

void AnimatorStateGroup::Observe(AnimationId statePath)
{
    const bool isRelevant = std::ranges::binary_search(m_NameMeshs, statePath);
    // Only the latest change is kept: if the group turns relevant and back between two calls of
    // RaiseEvents, CeaseRelevant alone is raised.
    if (std::exchange(m_IsRelevant, isRelevant) != isRelevant)
        m_SideEvents = isRelevant ? SideEvent::Became : SideEvent::Ceased;
}

void AnimatorStateGroup::RaiseEvents()
{
    // Cleared before the handlers run, so a stored change is announced once.
    const SideEvent pending = std::exchange(m_SideEvents, SideEvent::None);
    if (pending == SideEvent::Became)
        BecameRelevant.Raise(*this);
    else if (pending == SideEvent::Ceased)
        CeaseRelevant.Raise(*this);
    if (m_IsRelevant)
        StayRelevant.Raise(*this);
}

}  // namespace Thalor::Framework
