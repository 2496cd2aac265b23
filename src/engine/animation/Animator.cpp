/*
 * Plays a state machine on the object's bones. Callers set parameters in a Run, its layer players
 * step through the states, their blended pose goes to the bones, and the notices left on the way
 * go out to hooks and message receivers. All that changes during play sits in that Run, so a new
 * machine replaces it whole, and the methods that call out to other code hold a shared pointer of
 * their own to it.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/LayerPlayer.h"

namespace Thalor::Engine {

namespace {

using Type = AnimatorParameterType;

/// A longer advance is cut into steps, so that it goes through the states that frames would have gone through.
constexpr float MaxStepSeconds = 0.05f;
constexpr int MaxSteps = 10000;
constexpr std::size_t ExpectedNotices = 8;

}  // namespace

/// One machine as this animator plays it.
struct Animator::Run {
    Run(std::shared_ptr<const StateMachine> machine, SceneObject* root);

    // Declared first because the constructor sizes HooksOfState and DampVelocities from it, and
    // members are initialised in order of declaration.
    std::shared_ptr<const StateMachine> Machine;
    AnimatorContext Context;
    std::vector<LayerPlayer> Layers;
    // Indexed by the state's number across all layers. Each run makes its own hooks, so animators
    // that share a machine share no hook.
    std::vector<std::vector<std::unique_ptr<StateHook>>> HooksOfState;
    std::vector<float> DampVelocities;  ///< For each parameter.
    std::size_t NoticesSent = 0;
};

// Null becomes a machine without layers, so the rest of the class never tests for null and the
// default constructor may pass a null root, which only layers use.
Animator::Run::Run(std::shared_ptr<const StateMachine> machine, SceneObject* root)
    : Machine(machine ? std::move(machine) : std::make_shared<StateMachine>()), HooksOfState(Machine->StateCount()),
      DampVelocities(Machine->Parameters().size())
{
    // In the order of the machine's parameters: FindValue and the damping rely on one index for
    // both.
    for (const auto& parameter : Machine->Parameters())
        Context.Values.push_back(parameter.Initial);

    Context.ClipOfState.resize(Machine->StateCount());
    for (const auto& layer : Machine->Layers()) {
        for (const auto& state : layer.States) {
            if (state.Clip)
                Context.ClipOfState[state.Index] = Context.Bones.Bind(*root, state.Clip);
            for (const auto& makeHook : state.Hooks)
                HooksOfState[state.Index].push_back(makeHook());
        }
    }

    for (const auto& layer : Machine->Layers()) {
        auto mask = layer.Branches.empty() ? std::vector<bool>() : Context.Bones.Mask(*root, layer.Branches);
        Layers.emplace_back(layer, static_cast<int>(Layers.size()), std::move(mask), Context);
    }
    Context.Notices.reserve(ExpectedNotices);
}

Animator::Animator() : m_Run(std::make_shared<Run>(nullptr, nullptr)) {}

Animator::~Animator() = default;

void Animator::SetMachine(std::shared_ptr<const StateMachine> machine)
{
    // Parameters, weights and damping start afresh; an Advance under way finishes on the run it
    // holds.
    m_Run = std::make_shared<Run>(std::move(machine), &GetObject());
}

// Null for an unknown name and also for a wrong type, so SetInteger on a Float parameter does
// nothing and GetInteger gives 0. The pointer is good only until SetMachine replaces the run.
double* Animator::FindValue(AnimationId parameter, Type type) const
{
    const auto& parameters = m_Run->Machine->Parameters();
    const auto found = std::ranges::find(parameters, parameter, &StateMachine::Parameter::Id);
    return found != parameters.end() && found->Type == type ? &m_Run->Context.Values[found - parameters.begin()]
                                                            : nullptr;
}

double Animator::Read(AnimationId parameter, Type type) const
{
    const double* value = FindValue(parameter, type);
    return value ? *value : 0;
}

void Animator::Write(AnimationId parameter, Type type, double value)
{
    if (double* stored = FindValue(parameter, type))
        *stored = value;
}

bool Animator::GetBool(AnimationId parameter) const
{
    return Read(parameter, Type::Bool) != 0;
}

void Animator::SetBool(AnimationId parameter, bool value)
{
    Write(parameter, Type::Bool, value);
}

int Animator::GetInteger(AnimationId parameter) const
{
    return static_cast<int>(Read(parameter, Type::Int));
}

void Animator::SetInteger(AnimationId parameter, int value)
{
    Write(parameter, Type::Int, value);
}

float Animator::GetFloat(AnimationId parameter) const
{
    return static_cast<float>(Read(parameter, Type::Float));
}

void Animator::SetFloat(AnimationId parameter, float value)
{
    Write(parameter, Type::Float, value);
}

void Animator::SetFloat(AnimationId parameter, float value, float dampTime, float deltaTime)
{
    double* stored = FindValue(parameter, Type::Float);
    if (!stored || deltaTime <= 0)
        return;
    // The offset of the value in the array is the parameter's index, which finds the velocity kept
    // from the call before.
    float& velocity = m_Run->DampVelocities[stored - m_Run->Context.Values.data()];
    *stored = Math::SmoothDamp(static_cast<float>(*stored), value, velocity, dampTime, Math::Infinity, deltaTime);
}

void Animator::SetTrigger(AnimationId parameter)
{
    Write(parameter, Type::Trigger, 1);
}

void Animator::ResetTrigger(AnimationId parameter)
{
    Write(parameter, Type::Trigger, 0);
}

bool Animator::IsParameterControlledByCurve(AnimationId parameter) const
{
    const StateMachine& machine = *m_Run->Machine;
    for (const auto& layer : machine.Layers())
        for (const auto& state : layer.States)
            for (const auto& curve : state.Curves)
                if (machine.Parameters()[curve.Parameter.Index].Id == parameter)
                    return true;
    return false;
}

int Animator::LayerCount() const
{
    return static_cast<int>(m_Run->Layers.size());
}

const std::string& Animator::LayerName(int layer) const
{
    return m_Run->Machine->Layers().at(layer).Name;
}

float Animator::LayerWeight(int layer) const
{
    return HasLayer(layer) ? m_Run->Layers[layer].Weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight)
{
    if (HasLayer(layer))
        m_Run->Layers[layer].Weight = Math::Clamp01(weight);
}

bool Animator::IsInTransition(int layer) const
{
    // A missing layer throws std::out_of_range here, while the weight methods read it as 0 or
    // ignore it.
    return m_Run->Layers.at(layer).IsInTransition();
}

AnimatorStateInfo Animator::CurrentState(int layer) const
{
    return m_Run->Layers.at(layer).CurrentState();
}

AnimatorStateInfo Animator::NextState(int layer) const
{
    return m_Run->Layers.at(layer).NextState();
}

void Animator::CrossFade(AnimationId state, float duration, int layer, float normalizedTime)
{
    const auto run = m_Run;
    for (int index = 0; index < LayerCount(); ++index) {
        const auto* destination = layer == AnyLayer || layer == index ? run->Layers[index].FindState(state) : nullptr;
        if (destination) {
            // The duration is a share of the destination's length: 0.25 into a state of 2 s fades
            // for 0.5 s. Only the first layer that knows the state enters it.
            run->Layers[index].Enter(*destination, duration * destination->Length(), normalizedTime);
            return SendNotices(*run);
        }
    }
}

void Animator::Advance(float seconds)
{
    // A hook or receiver may call SetMachine, which drops m_Run; this reference keeps the run
    // alive until the last step.
    const auto run = m_Run;
    if (run->Layers.empty())
        return;

    const float total = seconds * Speed;
    // At normal speed 0.12 s gives 2.4, so 3 steps of 0.04 s. Zero or negative time still takes
    // one, so the bones are posed and notices sent.
    const int steps = std::clamp(Math::CeilToInt(total / MaxStepSeconds), 1, MaxSteps);
    const float step = total / static_cast<float>(steps);
    for (int remaining = steps; remaining > 0; --remaining) {
        // Time that stands still takes no transitions, so a paused or frozen character keeps its state.
        if (step != 0) {
            for (LayerPlayer& layer : run->Layers)
                layer.Step(step);
        }
        if (ApplyRootMotion) {
            Transform& body = GetTransform();
            body.SetPosition(body.TransformPoint(Axis::Forward * (run->Layers.front().GroundSpeed() * step)));
        }
        // Posed once, in the last step and before its notices, so that their receivers find the
        // bones in place.
        if (remaining == 1)
            PoseBones(*run);
        SendNotices(*run);
    }
}

void Animator::PoseBones(Run& run)
{
    // The pose is worked out afresh every time and only the bones keep it, so every animator works in this one, which
    // then stays in the cache from one to the next. The first layer mostly samples a clip that keys every bone, and
    // then nothing of the rest pose would be left.
    thread_local Pose result;
    const Rig& bones = run.Context.Bones;
    // The resized pose still holds what the animator before left in it, which the first layer must
    // then overwrite in full.
    if (run.Layers.front().WritesWholePose())
        result.resize(bones.RestPose().size());
    else
        result = bones.RestPose();
    for (const LayerPlayer& layer : run.Layers)
        layer.Blend(result);
    bones.Apply(result);
    // Comes after the pose is applied, which would otherwise overwrite what this does to the
    // bones.
    Ik.Apply(GetObject());
}

/// A receiver may cross-fade or advance, and so come back in here; the count keeps each notice to one sending, in
/// order.
void Animator::SendNotices(Run& run)
{
    auto& notices = run.Context.Notices;
    while (run.NoticesSent < notices.size()) {
        // Copied, as a nested call may grow or clear the list. When that call has sent the rest
        // and cleared it, the loop here compares 0 with 0 and ends.
        const AnimatorNotice notice = notices[run.NoticesSent++];
        if (notice.What == AnimatorNotice::Kind::Event) {
            Log::Guard([&] { GetObject().Send(notice.Event->Name, notice.Event->Argument); });
            continue;
        }
        const auto call = notice.What == AnimatorNotice::Kind::Enter ? &StateHook::OnEnter : &StateHook::OnExit;
        for (const auto& hook : run.HooksOfState[notice.State->Index])
            Log::Guard([&] { std::invoke(call, *hook, *this, notice.Info, notice.LayerIndex); });
    }
    notices.clear();
    run.NoticesSent = 0;
}

}  // namespace Thalor::Engine
