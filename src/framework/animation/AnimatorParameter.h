#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/StateMachine.h"

namespace Thalor::Framework {

class AnimatorManager;

/// A typed handle on one parameter of an animator. Its AnimatorManager makes and owns it; keep a Ref. Once the manager
/// is destroyed, writes do nothing.
class AnimatorParameter : public Object {
public:
    AnimatorParameter(AnimatorManager& owner, std::string name);

    const std::string& Name() const { return m_Name; }
    AnimationId Id() const { return m_Id; }
    AnimatorManager& Owner() const { return m_Owner; }

    virtual AnimatorParameterType ParameterType() const = 0;
    /// Writes the stored value to the animator again.
    virtual void Recommit() = 0;

protected:
    /// Null once the manager is destroyed.
    Animator* Target() const;

private:
    std::string m_Name;
    AnimationId m_Id;
    AnimatorManager& m_Owner;
};

/// A bool or an integer. The first write always reaches the animator; later ones only when they change the value.
template <class T>
class DiscreteParameter : public AnimatorParameter {
public:
    Event<DiscreteParameter&> Changed;

    using AnimatorParameter::AnimatorParameter;

    T Value() const { return m_Value; }
    operator T() const { return m_Value; }
    void SetValue(T value);

    AnimatorParameterType ParameterType() const override;
    void Recommit() override;

protected:
    virtual void OnChanged() { Changed.Raise(*this); }

private:
    T m_Value{};
    bool m_FirstSet = true;
};

using BooleanParameter = DiscreteParameter<bool>;
using IntegerParameter = DiscreteParameter<int>;

/// Every write reaches the animator; Changed is raised only by one that changes the value.
class FloatParameter : public AnimatorParameter {
public:
    Event<FloatParameter&> Changed;

    FloatParameter(AnimatorManager& owner, std::string name);

    bool IsControlledByCurve() const { return m_IsControlledByCurve; }

    /// The animator's own value when a curve drives the parameter.
    float Value();
    operator float() { return Value(); }
    void SetValue(float value);
    /// The animator's value follows in about `dampTime` seconds, by one step of `deltaTime` for each call.
    void SetValue(float value, float dampTime, float deltaTime);
    void UpdateValueFromAnimator(const Animator& animator);

    AnimatorParameterType ParameterType() const override { return AnimatorParameterType::Float; }
    void Recommit() override;

protected:
    virtual void OnChanged() { Changed.Raise(*this); }

private:
    void Store(float value);

    float m_Value = 0;
    bool m_IsControlledByCurve;
};

class TriggerParameter : public AnimatorParameter {
public:
    using AnimatorParameter::AnimatorParameter;

    void Set();
    void Reset();

    AnimatorParameterType ParameterType() const override { return AnimatorParameterType::Trigger; }
    /// A trigger has no value to write again.
    void Recommit() override {}
};

}  // namespace Thalor::Framework
