#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/StateHook.h"
#include "engine/core/AnimationCurve.h"

#include <deque>
#include <functional>
#include <memory>

namespace Thalor::Engine {

class Model;

enum class AnimatorParameterType : std::int32_t { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

/// Which clips a character plays when: parameters, and layers of states joined by transitions. It is written once and
/// shared by the animators that run it.
///
///     auto machine = std::make_shared<StateMachine>(model);
///     const auto speed = machine->Float("Speed");
///     const auto attack = machine->Trigger("Attack");
///     const auto attackType = machine->Int("AttackType");
///
///     auto& body = machine->AddLayer("Base");
///     auto& idle = body.AddState("Idle");  // The first state is the default; its clip has its name.
///     auto& move = body.AddState("Move").AtGroundSpeed(2.5f).Hook<WalkerState>(true);
///     auto& strike = body.AddState("Strike", "Attack1");
///     idle.To(move).When(speed > 0.1f);
///     move.To(idle).When(speed < 0.1f).Over(0.3f);
///     body.AnyTo(strike).When(attack, attackType == 1);
///     strike.To(idle).AtEnd();
///
///     auto& upperBody = machine->AddLayer("UpperBody").MaskedTo({"Spine"});
///     auto& calm = upperBody.AddEmptyState("Calm");  // Lets the layers below show.
///
/// Each frame a layer takes the first of its any-state transitions that holds, or else the first of its state's own;
/// a cross-fade under way is no hindrance. A trigger stays set until a transition uses it.
class StateMachine {
public:
    /// A test of one parameter, written as `speed > 1`, `type == 2`, `flying`, `!flying` or a trigger by itself.
    struct Condition {
        enum class Test : std::uint8_t { Equal, NotEqual, Greater, Less, Fired };

        int Parameter;
        Test Kind;
        double Operand;

        bool HoldsFor(double value) const;
    };

    struct FloatParameter {
        int Index;
        Condition operator>(float value) const { return {Index, Condition::Test::Greater, value}; }
        Condition operator<(float value) const { return {Index, Condition::Test::Less, value}; }
    };

    struct IntParameter {
        int Index;
        Condition operator==(int value) const { return {Index, Condition::Test::Equal, double(value)}; }
        Condition operator!=(int value) const { return {Index, Condition::Test::NotEqual, double(value)}; }
        Condition operator>(int value) const { return {Index, Condition::Test::Greater, double(value)}; }
        Condition operator<(int value) const { return {Index, Condition::Test::Less, double(value)}; }
    };

    struct BoolParameter {
        int Index;
        operator Condition() const { return {Index, Condition::Test::NotEqual, 0}; }
        Condition operator!() const { return {Index, Condition::Test::Equal, 0}; }
    };

    struct TriggerParameter {
        int Index;
        operator Condition() const { return {Index, Condition::Test::Fired, 0}; }
    };

    struct Parameter {
        AnimationId Id;
        AnimatorParameterType Type;
        double Initial;
    };

    struct State;

    struct Transition {
        const State* Destination;
        std::vector<Condition> Conditions{};
        std::optional<float> ExitTime{};
        float Duration = 0.15f;
        bool CanRestart = false;  ///< Whether it may start its destination anew while that is playing.

        /// All of them must hold.
        template <class... Tests>
        Transition& When(const Tests&... tests)
        {
            (Conditions.push_back(tests), ...);
            return *this;
        }
        /// Not before the clip has played through once, and so has sent all its events.
        Transition& AtEnd() { return After(1); }
        /// Not before this share of the clip has played. A state sends no events once it is left.
        Transition& After(float share);
        /// The length of the cross-fade.
        Transition& Over(float seconds);
    };

    struct State {
        using HookFactory = std::function<std::unique_ptr<StateHook>()>;

        struct Curve {
            FloatParameter Parameter;
            AnimationCurve Values;
        };

        int Index;  ///< Among all states of the machine.
        AnimationId Name;
        AnimationId FullPath;
        std::shared_ptr<const AnimationClip> Clip;  ///< Null for an empty state.
        bool Loop = false;                          ///< As its clip, at first.
        float Speed = 1;
        std::optional<FloatParameter> SpeedFactor{};
        std::deque<Transition> Transitions{};
        std::vector<HookFactory> Hooks{};
        std::vector<Curve> Curves{};

        /// Seconds at speed 1.
        float Length() const { return Clip ? Clip->Length : 0; }

        Transition& To(const State& destination);

        State& Looping(bool loop = true);
        State& AtSpeed(float speed);
        /// Plays at the rate at which the feet keep up with a body that moves this fast.
        State& AtGroundSpeed(float metresPerSecond);
        /// Multiplies its speed by a parameter.
        State& ScaledBy(FloatParameter factor);
        /// While it plays it writes the parameter from a curve over the seconds of its clip.
        State& Drives(FloatParameter parameter, AnimationCurve curve);

        /// Gives each animator a `T(arguments...)` of its own for this state.
        template <class T, class... Arguments>
        State& Hook(Arguments... arguments)
        {
            Hooks.push_back([=] { return std::make_unique<T>(arguments...); });
            return *this;
        }
        State& OnEnter(std::function<void(Animator&)> action);
        State& OnExit(std::function<void(Animator&)> action);
    };

    /// Plays one state at a time, over the layers before it.
    struct Layer {
        StateMachine* Machine;
        std::string Name;
        float Weight = 1;
        std::vector<std::string> Branches{};  ///< It moves these bones and those below them; all when empty.
        std::deque<State> States{};
        std::deque<Transition> AnyStateTransitions{};

        /// Plays the model's clip of the same name. "Group.State" names a state of a sub-state machine.
        State& AddState(std::string_view name) { return AddState(name, name); }
        State& AddState(std::string_view name, std::string_view clipName);
        State& AddState(std::string_view name, std::shared_ptr<const AnimationClip> clip);
        State& AddEmptyState(std::string_view name);
        /// From whichever other state is playing.
        Transition& AnyTo(const State& destination);

        Layer& MaskedTo(std::vector<std::string> branches);
        Layer& WithWeight(float weight);
    };

    /// States find their clips in the model; without one they must be handed them.
    explicit StateMachine(std::shared_ptr<const Model> model = nullptr) : m_Model(std::move(model)) {}
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    // Each throws std::invalid_argument for a name that is taken.
    FloatParameter Float(std::string_view name, float initial = 0);
    IntParameter Int(std::string_view name, int initial = 0);
    BoolParameter Bool(std::string_view name, bool initial = false);
    TriggerParameter Trigger(std::string_view name);

    Layer& AddLayer(std::string name);

    const std::vector<Parameter>& Parameters() const { return m_Parameters; }
    const std::deque<Layer>& Layers() const { return m_Layers; }
    int StateCount() const { return m_StateCount; }

private:
    int AddParameter(std::string_view name, AnimatorParameterType type, double initial);

    std::shared_ptr<const Model> m_Model;
    std::vector<Parameter> m_Parameters;
    std::deque<Layer> m_Layers;
    int m_StateCount = 0;
};

}  // namespace Thalor::Engine
