#pragma once

#include "framework/animation/AnimatorParameter.h"
#include "framework/animation/AnimatorStateGroup.h"
#include "framework/core/DynamicBehaviour.h"
#include "framework/core/time/TimeWatch.h"

namespace Thalor::Framework {

/// Sits beside an Animator and gives game code typed parameters and named groups of states in place of names.
/// A subclass makes its own in CreateParameters and CreateStates.
class AnimatorManager : public DynamicBehaviour {
public:
    const Ref<Animator>& GetAnimator() const { return m_Animator; }
    /// For each layer, as of the last physics step. The next state means something only during a transition.
    const std::vector<AnimatorStateInfo>& CurrentLayerStates() const { return m_CurrentLayerStates; }
    const std::vector<AnimatorStateInfo>& NextLayerStates() const { return m_NextLayerStates; }

    // Each throws std::invalid_argument for a name that is empty or taken by a parameter of any kind.
    BooleanParameter& CreateBooleanParameter(std::string_view name);
    IntegerParameter& CreateIntegerParameter(std::string_view name);
    FloatParameter& CreateFloatParameter(std::string_view name);
    TriggerParameter& CreateTriggerParameter(std::string_view name);

    /// In the order in which they were made.
    std::vector<AnimatorParameter*> GetParameters() const;
    /// Null when there is none.
    AnimatorParameter* GetParameter(std::string_view name) const;
    /// After `delay` seconds of game time, writes every parameter to the animator again.
    void Recommit(float delay);

    /// Throws for a name that is empty or taken on any layer, and for a layer that the animator lacks.
    AnimatorStateGroup& CreateStateGroup(std::string_view name, int layerIndex);
    /// The names of the layer's relevant groups, joined with ", ".
    std::string GetActiveGroupNames(int layerIndex) const;

protected:
    void OnCreate() override;
    /// Throws when the object has no animator.
    void GetReferences() override;
    void PhysicsUpdate() override;
    void Update() override;

    virtual void CreateParameters() {}
    virtual void CreateStates() {}

private:
    template <class Parameter>
    Parameter& CreateParameter(std::string_view name);

    Ref<Animator> m_Animator;
    std::vector<std::unique_ptr<AnimatorParameter>> m_Parameters;
    std::vector<std::unique_ptr<AnimatorStateGroup>> m_StateGroups;
    std::vector<AnimatorStateInfo> m_CurrentLayerStates;
    std::vector<AnimatorStateInfo> m_NextLayerStates;
    TimeWatch m_RecommitTW;
};

}  // namespace Thalor::Framework
