/*
 * Mirrors an animator for game code in two steps. PhysicsUpdate copies the state of each layer and
 * lets each group note whether it is relevant; Update later raises the events of the groups, so
 * their handlers run in the frame update and not in the physics step. Parameters are kept in one
 * list, whatever their kind, and Update writes them again once the timer started by Recommit is
 * over.
 */
#include "framework/animation/AnimatorManager.h"

namespace Thalor::Framework {

void AnimatorManager::GetReferences()
{
    DynamicBehaviour::GetReferences();
    m_Animator = GetObject().Get<Animator>();
    if (!m_Animator)
        throw std::invalid_argument("Animator is null");
}

void AnimatorManager::OnCreate()
{
    DynamicBehaviour::OnCreate();
    // CreateStateGroup checks its layer against the size of the current-state vector, so the sizes
    // must be set before CreateStates runs. The animator comes from GetReferences, which has to
    // run first.
    m_CurrentLayerStates.resize(m_Animator->LayerCount());
    m_NextLayerStates.resize(m_Animator->LayerCount());
    CreateParameters();
    CreateStates();
}

template <class Parameter>
Parameter& AnimatorManager::CreateParameter(std::string_view name)
{
    if (name.empty())
        throw std::invalid_argument("Invalid parameter name");
    if (GetParameter(name))
        throw std::invalid_argument("parameter name already exist");
    return static_cast<Parameter&>(*m_Parameters.emplace_back(std::make_unique<Parameter>(*this, std::string(name))));
}

BooleanParameter& AnimatorManager::CreateBooleanParameter(std::string_view name)
{
    return CreateParameter<BooleanParameter>(name);
}

IntegerParameter& AnimatorManager::CreateIntegerParameter(std::string_view name)
{
    return CreateParameter<IntegerParameter>(name);
}

FloatParameter& AnimatorManager::CreateFloatParameter(std::string_view name)
{
    return CreateParameter<FloatParameter>(name);
}

TriggerParameter& AnimatorManager::CreateTriggerParameter(std::string_view name)
{
    return CreateParameter<TriggerParameter>(name);
}

std::vector<AnimatorParameter*> AnimatorManager::GetParameters() const
{
    std::vector<AnimatorParameter*> parameters;
    for (const auto& parameter : m_Parameters)
        parameters.push_back(parameter.get());
    return parameters;
}

AnimatorParameter* AnimatorManager::GetParameter(std::string_view name) const
{
    const auto found = std::ranges::find(m_Parameters, name, &AnimatorParameter::Name);
    return found == m_Parameters.end() ? nullptr : found->get();
}

void AnimatorManager::Recommit(float delay)
{
    // Only starts the timer; Update does the writing, with the values that the parameters hold by
    // then.
    m_RecommitTW.Begin(delay);
}

AnimatorStateGroup& AnimatorManager::CreateStateGroup(std::string_view name, int layerIndex)
{
    if (name.empty())
        throw std::invalid_argument("Invalid group name");
    if (layerIndex < 0 || layerIndex >= std::ssize(m_CurrentLayerStates))
        throw std::out_of_range("Invalid layerIndex");
    if (std::ranges::find(m_StateGroups, name, &AnimatorStateGroup::Name) != m_StateGroups.end())
        throw std::invalid_argument("Group name already exist");
    // The constructor is private and open to this class as a friend, but not to std::make_unique,
    // so the group is built here and then moved.
    AnimatorStateGroup group(std::string(name), layerIndex, m_Animator->LayerName(layerIndex));
    return *m_StateGroups.emplace_back(std::make_unique<AnimatorStateGroup>(std::move(group)));
}

std::string AnimatorManager::GetActiveGroupNames(int layerIndex) const
{
    std::string names;
    for (const auto& group : m_StateGroups)
        if (group->LayerIndex() == layerIndex && group->IsRelevant())
            names += (names.empty() ? "" : ", ") + group->Name();
    return names;
}

void AnimatorManager::PhysicsUpdate()
{
    for (int layer = 0; layer < std::ssize(m_CurrentLayerStates); ++layer) {
        m_CurrentLayerStates[layer] = m_Animator->CurrentState(layer);
        m_NextLayerStates[layer] = m_Animator->NextState(layer);
    }
    for (const auto& group : m_StateGroups) {
        const int layer = group->LayerIndex();
        // During a transition the state being entered counts: in a fade from Idle to Run, a group
        // holding only Idle ceases to be relevant when the fade starts, not when it ends.
        group->Observe((m_Animator->IsInTransition(layer) ? m_NextLayerStates : m_CurrentLayerStates)[layer].FullPath);
    }
}

void AnimatorManager::Update()
{
    DynamicBehaviour::Update();
    if (m_RecommitTW.IsEnabledAndOver()) {
        // Ending the timer keeps the next frame from writing everything again.
        m_RecommitTW.End();
        for (const auto& parameter : m_Parameters)
            parameter->Recommit();
    }
    // By index, because a handler may make another group.
    for (std::size_t index = 0; index < m_StateGroups.size(); ++index)
        m_StateGroups[index]->RaiseEvents();
}

}  // namespace Thalor::Framework
