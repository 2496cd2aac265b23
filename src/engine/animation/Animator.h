#pragma once

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/InverseKinematics.h"
#include "engine/animation/StateHook.h"

namespace Thalor::Engine {

class StateMachine;
enum class AnimatorParameterType : std::int32_t;

/// Runs a state machine on the bones below its object. Clip events go as messages to the components of its own object,
/// after the bones are posed.
///
/// Writing a parameter that the machine lacks, or has with another type, does nothing, and reading one gives zero.
/// A layer index that it lacks throws std::out_of_range, unless said otherwise.
class Animator : public Animated {
public:
    static constexpr int AnyLayer = -1;

    float Speed = 1;               ///< Scales all of its time, also that given to Advance.
    bool ApplyRootMotion = false;  ///< Carries the object forward at the ground speed of the first layer's clips.
    InverseKinematics Ik;

    Animator();
    ~Animator() override;

    /// Starts the machine from its default states and initial values. The bones must already be below the object, and
    /// the machine complete.
    void SetMachine(std::shared_ptr<const StateMachine> machine);

    bool GetBool(AnimationId parameter) const;
    void SetBool(AnimationId parameter, bool value);
    int GetInteger(AnimationId parameter) const;
    void SetInteger(AnimationId parameter, int value);
    float GetFloat(AnimationId parameter) const;
    void SetFloat(AnimationId parameter, float value);
    /// Moves the parameter one step of `deltaTime` towards the value, which it would reach in about `dampTime`.
    void SetFloat(AnimationId parameter, float value, float dampTime, float deltaTime);
    void SetTrigger(AnimationId parameter);
    void ResetTrigger(AnimationId parameter);
    /// Whether some state writes this float parameter from a curve.
    bool IsParameterControlledByCurve(AnimationId parameter) const;

    int LayerCount() const;
    const std::string& LayerName(int layer) const;
    /// 0 for a layer that it lacks.
    float LayerWeight(int layer) const;
    /// Does nothing for a layer that it lacks.
    void SetLayerWeight(int layer, float weight);

    bool IsInTransition(int layer = 0) const;
    /// During a cross-fade, the state being left.
    AnimatorStateInfo CurrentState(int layer = 0) const;
    /// During a cross-fade, the state being entered; otherwise none.
    AnimatorStateInfo NextState(int layer = 0) const;

    /// Goes to a state, given by its name or full path, whatever the transitions say. Both numbers are shares of that
    /// state's length; a `duration` of 0 switches at once. Does nothing when the layer or the state is missing.
    void CrossFade(AnimationId state, float duration, int layer = AnyLayer, float normalizedTime = 0);

    /// Works while disabled too. A negative step winds the playing clips back.
    void Advance(float seconds) override;

private:
    struct Run;

    double* FindValue(AnimationId parameter, AnimatorParameterType type) const;
    double Read(AnimationId parameter, AnimatorParameterType type) const;
    void Write(AnimationId parameter, AnimatorParameterType type, double value);
    bool HasLayer(int layer) const { return layer >= 0 && layer < LayerCount(); }
    void PoseBones(Run& run);
    void SendNotices(Run& run);

    std::shared_ptr<Run> m_Run;  ///< Never null. Shared with a step under way, whose hooks may set another machine.
};

}  // namespace Thalor::Engine
