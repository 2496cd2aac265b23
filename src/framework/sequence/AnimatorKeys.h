/*
 * Defines the keys that act on an Animator, in two families. A single-execution key does its work
 * in FireEvent, which checks the animator and passes it to Apply. A gliding key is started,
 * updated and finished by the track: StartEvent remembers the present value, UpdateEvent blends
 * from there to the target, and FinishEvent writes the target itself. The track has to fill in the
 * animator before either path runs, or nothing is written.
 */
#pragma once

#include "engine/animation/InverseKinematics.h"
#include "framework/sequence/EventOrientedTrack.h"

namespace Thalor::Engine {
class Animator;
}

namespace Thalor::Framework::Sequence {

/// Base of the keys of an AnimatorTrack. Without an animator they do nothing.
class AnimatorKey : public EventOrientedKey {
public:
    Ref<Engine::Animator> Animator;  ///< The track fills it in.

    bool IsSingleExecution() const override { return true; }
    // Final, so that a derived key cannot bypass the null check; it overrides Apply instead.
    void FireEvent() final;

protected:
    virtual void Apply(Engine::Animator& animator) = 0;
};

class ParameterAnimatorKey : public AnimatorKey {
public:
    std::string ParameterName;
};

class BooleanAnimatorKey : public ParameterAnimatorKey {
public:
    bool BoolValue = false;

protected:
    void Apply(Engine::Animator& animator) override;
};

class IntengerAnimatorKey : public ParameterAnimatorKey {
public:
    int IntValue = 0;

protected:
    void Apply(Engine::Animator& animator) override;
};

class TriggerAnimatorKey : public ParameterAnimatorKey {
protected:
    void Apply(Engine::Animator& animator) override;
};

class CrossFadeAnimatorKey : public AnimatorKey {
public:
    std::string StateName = "Idle";
    float TransitionDuration = 0.3f;  ///< A share of the state's length.
    float NormalizedTime = 0;         ///< The share of it at which the state starts.
    int Layer = 0;

protected:
    void Apply(Engine::Animator& animator) override;
};

/// Moves a number of the animator evenly from wherever it is to a target. Firing it jumps to the target.
template <class Base>
class GlidingAnimatorKey : public Base {
public:
    /// Seconds of play time; 0 until it is set.
    float Duration() const { return m_Duration; }
    // SetDuration(0) gives 0.001 s, so a Duration of 0 can only mean that none was set.
    void SetDuration(float seconds) { m_Duration = std::max(seconds, ShortestDuration); }

    // Makes forward play start the key and update it until its length has passed, in place of
    // firing it once.
    bool IsSingleExecution() const override { return false; }
    float Length() const override { return m_Duration; }

    void StartEvent() override
    {
        // Must run before UpdateEvent, which blends from this value.
        if (this->Animator)
            m_StartValue = Read(*this->Animator);
    }
    void UpdateEvent(float time) override
    {
        // Fired at 2 s with a duration of 4 s, time 3 gives a share of 0.25, so a glide from 0 to
        // 8 writes 2. Without a duration the share is 1, which writes the target and avoids
        // dividing by 0.
        const float share = m_Duration > 0 ? (time - this->FireTime) / m_Duration : 1;
        if (this->Animator)
            Write(*this->Animator, Math::Lerp(m_StartValue, Target(), share));
    }
    // Lands on the target itself, since the updates of forward play stop short of the end.
    void FinishEvent() override { this->FireEvent(); }

protected:
    void Apply(Engine::Animator& animator) override { Write(animator, Target()); }

    virtual float Target() const = 0;
    virtual float Read(const Engine::Animator& animator) const = 0;
    virtual void Write(Engine::Animator& animator, float value) const = 0;

private:
    static constexpr float ShortestDuration = 0.001f;

    float m_Duration = 0;
    float m_StartValue = 0;
};

class FloatAnimatorKey : public GlidingAnimatorKey<ParameterAnimatorKey> {
public:
    float FloatValue = 0;

protected:
    float Target() const override { return FloatValue; }
    float Read(const Engine::Animator& animator) const override;
    void Write(Engine::Animator& animator, float value) const override;
};

class LayerWeightAnimatorKey : public GlidingAnimatorKey<AnimatorKey> {
public:
    int LayerIndex = 0;
    float Weight = 0;

protected:
    float Target() const override { return Weight; }
    float Read(const Engine::Animator& animator) const override;
    void Write(Engine::Animator& animator, float value) const override;
};

class LookAtAnimatorKey : public AnimatorKey {
public:
    Vector3 LookAtPosition{0};
    float Weight = 0;
    float BodyWeight = 0;
    float HeadWeight = 0;
    float EyesWeight = 0;
    float ClampWeight = 0;

protected:
    void Apply(Engine::Animator& animator) override;
};

class IkPositionAnimatorKey : public AnimatorKey {
public:
    IkGoal Goal = IkGoal::LeftFoot;
    Vector3 GoalPosition{0};
    float Weight = 0;

protected:
    void Apply(Engine::Animator& animator) override;
};

class IkRotationAnimatorKey : public AnimatorKey {
public:
    IkGoal Goal = IkGoal::LeftFoot;
    Vector3 GoalRotation{0};  ///< Euler angles, in degrees.
    float Weight = 0;

protected:
    void Apply(Engine::Animator& animator) override;
};

}  // namespace Thalor::Framework::Sequence
