#pragma once

#include "engine/core/AnimationCurve.h"
#include "engine/scene/Component.h"
#include "framework/core/time/TimeWatch.h"

namespace Thalor::Framework {
class AnimatorRagdoller;
class Health;
}  // namespace Thalor::Framework

namespace Thalor::Game {

class AIPathNode;
class AIWalker;
class EnemySound;

/// Floats a wizard's body above its object, and takes it under the ground to another place.
class WizardFly : public Component {
public:
    Ref<Transform> Bone;
    AnimationCurve Curve;     ///< Its bobbing in metres, in a loop.
    float Speed = 0.1f;       ///< The rate at which the curve is played.
    float BaseOffset = 0.5f;  ///< Metres.
    float DownOffset = 7;
    float DownTime = 2;  ///< Seconds for down and up.

    /// False when it is dead, on its way already, or walking.
    bool GoDown();

protected:
    void OnCreate() override;
    void LateUpdate() override;

private:
    void Settle();
    void Dive();
    void Hover();
    void Reposition();
    Ref<AIPathNode> PickNode() const;

    Ref<Framework::Health> m_Health;
    Ref<Framework::AnimatorRagdoller> m_Ragdoller;
    Ref<AIWalker> m_Walker;
    Ref<EnemySound> m_Sound;
    Framework::TimeWatch m_DownTW;
    float m_Time = 0;
    float m_Height = 0;
    bool m_NeedsReposition = false;
};

/// Bobs its object on a looped curve of local height.
class WizardUpDown : public Component {
public:
    AnimationCurve Curve;
    float Speed = 0.1f;

protected:
    void Start() override { Curve.PostWrap = CurveWrap::Loop; }
    void LateUpdate() override;

private:
    float m_Time = 0;
};

/// Stays half way between two points, such as a caster's hands.
class WizardWeaponPoint : public Component {
public:
    Ref<Transform> P1;
    Ref<Transform> P2;

protected:
    void Update() override { GetTransform().SetPosition((P1->Position() + P2->Position()) / 2.0f); }
};

}  // namespace Thalor::Game
