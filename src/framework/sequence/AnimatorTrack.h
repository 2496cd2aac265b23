#pragma once

#include "engine/animation/StateMachine.h"
#include "framework/sequence/AnimatorKeys.h"

namespace Thalor::Framework::Sequence {

/// Drives an Animator. A seek resets it and runs it through the keys up to that moment.
class AnimatorTrack : public EventOrientedTrack {
public:
    struct Parameter {
        std::string Name;
        AnimatorParameterType ParameterType = AnimatorParameterType::Float;
        bool DefaultBool = false;
        int DefaultInt = 0;
        float DefaultFloat = 0;
    };

    Ref<Engine::Animator> Animator;
    std::string StartStateName = "Idle";  ///< Where a seek starts the first layer from.
    bool Preview = true;                  ///< Whether an editor's preview moves it.
    std::vector<Parameter> Parameters;    ///< Those that a seek puts back to their defaults.

    TrackType Type() const override { return TrackType::Animator; }
    void Evaluate(float time) override;
    void Seek(float time) override;

protected:
    void InitializeEvent(EventOrientedKey& key) override;

private:
    void ResetParameters();
    void Replay(EventOrientedKey& key, float time);
};

}  // namespace Thalor::Framework::Sequence
