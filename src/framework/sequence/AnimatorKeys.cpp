/*
 * Turns a fired key into a call on the Animator or a write to its inverse kinematics settings.
 * FireEvent does the null check once, so the Apply overrides can take a reference. The gliding
 * keys supply just Read and Write here; their template builds firing and blending from these two.
 */
#include "framework/sequence/AnimatorKeys.h"

#include "engine/animation/Animator.h"

namespace Thalor::Framework::Sequence {

void AnimatorKey::FireEvent()
{
    if (Animator)
        Apply(*Animator);
}

void BooleanAnimatorKey::Apply(Engine::Animator& animator)
{
    animator.SetBool(ParameterName, BoolValue);
}

void IntengerAnimatorKey::Apply(Engine::Animator& animator)
{
    animator.SetInteger(ParameterName, IntValue);
}

void TriggerAnimatorKey::Apply(Engine::Animator& animator)
{
    animator.SetTrigger(ParameterName);
}

void CrossFadeAnimatorKey::Apply(Engine::Animator& animator)
{
    animator.CrossFade(StateName, TransitionDuration, Layer, NormalizedTime);
}

float FloatAnimatorKey::Read(const Engine::Animator& animator) const
{
    return animator.GetFloat(ParameterName);
}

void FloatAnimatorKey::Write(Engine::Animator& animator, float value) const
{
    animator.SetFloat(ParameterName, value);
}

float LayerWeightAnimatorKey::Read(const Engine::Animator& animator) const
{
    return animator.LayerWeight(LayerIndex);
}

void LayerWeightAnimatorKey::Write(Engine::Animator& animator, float value) const
{
    animator.SetLayerWeight(LayerIndex, value);
}

void LookAtAnimatorKey::Apply(Engine::Animator& animator)
{
    // Replaces the whole look-at setting, so weights left at 0 in the key overwrite earlier ones.
    animator.Ik.LookAt = {LookAtPosition, Weight, BodyWeight, HeadWeight, EyesWeight, ClampWeight};
}

void IkPositionAnimatorKey::Apply(Engine::Animator& animator)
{
    // A reference into the animator: position and rotation keys write separate fields of the same
    // goal, so neither undoes the other.
    InverseKinematics::Target& target = animator.Ik.Goal(Goal);
    target.Position = GoalPosition;
    target.PositionWeight = Weight;
}

void IkRotationAnimatorKey::Apply(Engine::Animator& animator)
{
    InverseKinematics::Target& target = animator.Ik.Goal(Goal);
    target.Rotation = Math::Euler(GoalRotation);
    target.RotationWeight = Weight;
}

}  // namespace Thalor::Framework::Sequence
