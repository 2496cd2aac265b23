#pragma once

#include "engine/animation/AnimationId.h"
#include "engine/core/Event.h"

namespace Thalor::Framework {

/// A named set of states on one layer of an animator. It is relevant while the layer is in one of them or fading into
/// one. Its AnimatorManager makes and owns it; keep a Ref.
class AnimatorStateGroup : public Object {
public:
    Event<AnimatorStateGroup&> BecameRelevant;
    Event<AnimatorStateGroup&> StayRelevant;  ///< In every frame in which it is relevant, the first included.
    Event<AnimatorStateGroup&> CeaseRelevant;

    const std::string& Name() const { return m_Name; }
    int LayerIndex() const { return m_LayerIndex; }
    bool IsRelevant() const { return m_IsRelevant; }

    /// Throws std::invalid_argument for an empty name, and for a state that it already holds.
    void AddState(std::string_view stateName, std::optional<std::string_view> subStateMachineName = {});
    /// True when it held the state.
    bool RemoveState(std::string_view stateName, std::optional<std::string_view> subStateMachineName = {});

private:
    friend class AnimatorManager;

    enum class SideEvent : std::int32_t { None = 0, Became = 1, Ceased = 2 };

    AnimatorStateGroup(std::string name, int layerIndex, std::string layerName);

    AnimationId PathOf(std::string_view stateName, std::optional<std::string_view> subStateMachineName) const;
    void Observe(AnimationId statePath);
    void RaiseEvents();

    std::vector<AnimationId> m_NameMeshs;  ///< The full paths of its states, in order.
    std::string m_Name;
    int m_LayerIndex;
    std::string m_LayerName;
    SideEvent m_SideEvents = SideEvent::None;
    bool m_IsRelevant = false;
};

}  // namespace Thalor::Framework
