#pragma once

#include "engine/scene/Component.h"
#include "framework/core/time/TimeWatch.h"

namespace Thalor::Engine {
class Animator;
class Rigidbody;
}  // namespace Thalor::Engine

namespace Thalor::Framework {

namespace Modules {
class FreezeTransform;
}

/// Hands a character from the Animator on its object to physics, and back. On the way back the object is moved to where
/// the body lies, and the bones blend from there into a get-up state. All five bones must be set.
class AnimatorRagdoller : public Component {
public:
    enum class RagdollState : int32_t { Animated = 0, Ragdolled = 1, BlendToAnim = 2 };

    Ref<Transform> RootBone;
    Ref<Rigidbody> RootChildBody;  ///< The hips. Their forward must be the way the belly faces.
    Ref<Transform> Head;
    Ref<Transform> LeftToes;
    Ref<Transform> RightToes;
    float RagdollToAnimBlendTime = 0.5f;
    float GetUpRotationOffset = 0;  ///< Degrees added to the facing it gets up with, which is from feet to head.
    std::string GetUpFromBellyState = "GetUpFromBelly";
    std::string GetUpFromBackState = "GetUpFromBack";

    /// When it falls and when it starts to get up.
    Event<> StateChanged;

    RagdollState State() const { return m_State; }
    /// True until the blend is over.
    bool IsRagdolled() const { return m_State != RagdollState::Animated; }
    /// Does nothing during the blend.
    void SetIsRagdolled(bool ragdolled);
    void Toggle() { SetIsRagdolled(!IsRagdolled()); }

    /// Every jointed body in hierarchy order, then the hips.
    std::span<const Ref<Rigidbody>> GetRigidbodies() const { return m_Bodies; }

protected:
    void Start() override;
    void LateUpdate() override;
    /// A character that is deactivated, as by a pool, comes back animated.
    void OnDisable() override;

    virtual void OnStateChanged() { StateChanged.Raise(); }

private:
    struct BodyPart {
        Ref<Transform> Bone;
        Vector3 StoredPosition{};
        Quaternion StoredRotation{};
    };

    void FindParts();
    void HandToPhysics(bool physics);
    void SetFrozen(bool frozen);
    void StartGettingUp();
    void AlignWithRagdoll();
    void Blend(float share);

    RagdollState m_State = RagdollState::Animated;
    Ref<Animator> m_Animator;
    std::vector<Ref<Rigidbody>> m_Bodies;
    std::vector<Ref<Modules::FreezeTransform>> m_Freezers;
    std::vector<BodyPart> m_BodyParts;  ///< Parents first.

    TimeWatch m_BlendTW;
    bool m_NeedsAlignment = false;
    Vector3 m_RagdolledHipPosition{};
    Vector3 m_RagdolledFeetToHead{};
};

}  // namespace Thalor::Framework
