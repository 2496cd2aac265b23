/*
 * Keeps the value of each bool, integer and float parameter and passes writes on to the animator;
 * triggers are passed on without being stored. Writes go through Target, which is asked anew each
 * time because the manager may be destroyed before its parameters are let go.
 */
#include "framework/animation/AnimatorParameter.h"

#include "framework/animation/AnimatorManager.h"

namespace Thalor::Framework {

// The id is made from m_Name, not from the moved-out argument; this relies on m_Name being
// declared before m_Id.
AnimatorParameter::AnimatorParameter(AnimatorManager& owner, std::string name)
    : m_Name(std::move(name)), m_Id(m_Name), m_Owner(owner)
{}

Animator* AnimatorParameter::Target() const
{
    return m_Owner.IsDestroyed() ? nullptr : m_Owner.GetAnimator().Get();
}

template <class T>
void DiscreteParameter<T>::SetValue(T value)
{
    // A new bool already holds false, yet SetValue(false) must still be written once, because the
    // animator may start with another value.
    if (!Target() || (value == m_Value && !m_FirstSet))
        return;
    m_Value = value;
    m_FirstSet = false;
    Recommit();
    OnChanged();
}

template <class T>
AnimatorParameterType DiscreteParameter<T>::ParameterType() const
{
    return std::is_same_v<T, bool> ? AnimatorParameterType::Bool : AnimatorParameterType::Int;
}

template <class T>
void DiscreteParameter<T>::Recommit()
{
    if (Animator* animator = Target()) {
        if constexpr (std::is_same_v<T, bool>)
            animator->SetBool(Id(), m_Value);
        else
            animator->SetInteger(Id(), m_Value);
    }
}

template class DiscreteParameter<bool>;
template class DiscreteParameter<int>;

FloatParameter::FloatParameter(AnimatorManager& owner, std::string name)
    : AnimatorParameter(owner, std::move(name)),
      m_IsControlledByCurve(Target() && Target()->IsParameterControlledByCurve(Id()))
{}

float FloatParameter::Value()
{
    // A curve's value replaces the stored one without raising Changed.
    if (m_IsControlledByCurve && Target())
        m_Value = Target()->GetFloat(Id());
    return m_Value;
}

void FloatParameter::SetValue(float value)
{
    if (!Target())
        return;
    Store(value);
    // Writes m_Value, not the argument, so a value that a Changed handler set from within Store is
    // the one that stays.
    Recommit();
}

void FloatParameter::SetValue(float value, float dampTime, float deltaTime)
{
    if (Animator* animator = Target()) {
        Store(value);
        animator->SetFloat(Id(), m_Value, dampTime, deltaTime);
    }
}

void FloatParameter::UpdateValueFromAnimator(const Animator& animator)
{
    Store(animator.GetFloat(Id()));
}

void FloatParameter::Recommit()
{
    if (Animator* animator = Target())
        animator->SetFloat(Id(), m_Value);
}

void FloatParameter::Store(float value)
{
    if (std::exchange(m_Value, value) != value)
        OnChanged();
}

void TriggerParameter::Set()
{
    if (Animator* animator = Target())
        animator->SetTrigger(Id());
}

void TriggerParameter::Reset()
{
    if (Animator* animator = Target())
        animator->ResetTrigger(Id());
}

}  // namespace Thalor::Framework
