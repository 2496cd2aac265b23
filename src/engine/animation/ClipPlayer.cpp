/*
 * Steps, mixes and poses a set of named clips, each with its own time, weight and fade. Play and
 * CrossFade only set fades and start the clip. Advance moves times and weights, gathers due
 * events, poses through Sample, stops what has finished and sends the events last. Sample starts
 * from the rest pose, lays the blended layers over it from the lowest up, then adds the additive
 * clips. The pose buffers are members that Sample and its helpers overwrite, so their contents
 * mean nothing between calls.
 */
#include "engine/animation/ClipPlayer.h"

namespace Thalor::Engine {

WrapMode ClipState::EffectiveWrap() const
{
    if (Wrap != WrapMode::Default)
        return Wrap;
    return m_Clip->Loop ? WrapMode::Loop : WrapMode::Once;
}

// Folds the running Time into the clip. With a length of 2 and a Time of 2.5, Loop gives 0.5,
// PingPong 1.5 and the others 2. A clip without length has no lap to fold into, so it stays at 0.
float ClipState::ClipTime() const
{
    if (Length() <= 0)
        return 0;
    switch (EffectiveWrap()) {
    case WrapMode::Loop: return Math::Repeat(Time, Length());
    case WrapMode::PingPong: return Math::PingPong(Time, Length());
    default: return Math::Clamp(Time, 0, Length());
    }
}

// A completed fade to 0 ends a clip whatever its wrap mode. Otherwise only Once ends, at the side
// its Speed runs towards: time 0 when played backwards.
bool ClipState::HasFinished() const
{
    const bool hasFadedOut = m_Fade && m_Fade->Target == 0 && m_Fade->SecondsLeft <= 0;
    return hasFadedOut || (EffectiveWrap() == WrapMode::Once && (Speed < 0 ? Time <= 0 : Time >= Length()));
}

void ClipState::StepFade(float seconds)
{
    if (!m_Fade)
        return;
    // Moves by the share of the time left, which makes the fade linear: from 0 to 1 over 1 s, two
    // steps of 0.25 s give 0.25, then 0.25 + 0.75 / 3 = 0.5. A step that covers all the time left
    // uses 1, so a fade of 0 seconds lands on its target even with a step of 0.
    Weight = Math::Lerp(Weight, m_Fade->Target, seconds < m_Fade->SecondsLeft ? seconds / m_Fade->SecondsLeft : 1);
    m_Fade->SecondsLeft -= seconds;
    // A completed fade-in is dropped, which frees Weight for setting by hand. A completed fade-out
    // stays, because HasFinished recognises it by its target of 0.
    if (m_Fade->SecondsLeft <= 0 && m_Fade->Target > 0)
        m_Fade.reset();
}

void ClipState::Stop()
{
    m_IsPlaying = false;
    m_Fade.reset();
    Time = 0;
    Weight = 0;
}

ClipState& ClipPlayer::AddClip(std::shared_ptr<const AnimationClip> clip)
{
    if (!clip || Find(clip->Name))
        throw std::invalid_argument("A clip player needs clips with names of their own");
    // Held by pointer, so the reference returned here outlives later growth of the list.
    ClipState& state = *m_States.emplace_back(std::make_unique<ClipState>());
    state.m_Clip = clip.get();
    state.m_RigClip = m_Rig.Bind(GetObject(), std::move(clip));
    return state;
}

ClipState* ClipPlayer::Find(std::string_view name)
{
    const auto found = std::ranges::find(m_States, name, &ClipState::Name);
    return found == m_States.end() ? nullptr : found->get();
}

// A CrossFade of 0 seconds, settled at once by a step of 0. Longer fades on other layers are not
// moved by it. The new clip has lost its fade by the time of the check, so it is not stopped here
// even if its Time is already at the end.
void ClipPlayer::Play(std::string_view name, PlayMode mode)
{
    CrossFade(name, 0, mode);
    for (const auto& state : m_States) {
        state->StepFade(0);
        if (state->m_Fade && state->HasFinished())
            state->Stop();
    }
}

void ClipPlayer::CrossFade(std::string_view name, float seconds, PlayMode mode)
{
    ClipState* const incoming = Find(name);
    if (!incoming)
        return;
    // This also catches the incoming clip when it is already playing; its fade-out is replaced
    // below, so the order matters.
    for (const auto& other : m_States)
        if (other->m_IsPlaying && (mode == PlayMode::StopAll || other->Layer == incoming->Layer))
            other->m_Fade = {0, seconds};

    // A stopped clip that runs backwards starts from its end, since at time 0 it would count as
    // finished. One that was already playing keeps its Time.
    if (!std::exchange(incoming->m_IsPlaying, true) && incoming->Speed < 0 && incoming->Time == 0)
        incoming->Time = incoming->Length();
    incoming->m_Fade = {1, seconds};
}

void ClipPlayer::Stop()
{
    for (const auto& state : m_States)
        state->Stop();
}

bool ClipPlayer::IsPlaying() const
{
    return std::ranges::any_of(m_States, &ClipState::IsPlaying);
}

void ClipPlayer::OnEnable()
{
    Animated::OnEnable();
    Play(PlayOnEnable);
}

void ClipPlayer::Advance(float seconds)
{
    for (const auto& state : m_States) {
        if (!state->m_IsPlaying)
            continue;
        const float from = state->Time;
        state->Time += seconds * state->Speed;
        state->StepFade(seconds);
        // Events fall due only when time moves forward and the clip has weight. Starting from -1
        // puts an event at time 0 inside the first step.
        if (state->Time > from && state->Weight > 0)
            state->m_Clip->ForEachEvent(from == 0 ? -1 : from, state->Time, state->EffectiveWrap() == WrapMode::Loop,
                                        [this](const AnimationEvent& event) { m_DueEvents.push_back(&event); });
    }
    // Posing comes before stopping, so a clip that ends in this step still shows its last pose.
    Sample();

    for (const auto& state : m_States)
        if (state->m_IsPlaying && state->HasFinished())
            state->Stop();

    // Each leaves the list before it is sent, because its receiver may advance the player again.
    while (!m_DueEvents.empty()) {
        const AnimationEvent& event = *m_DueEvents.front();
        m_DueEvents.erase(m_DueEvents.begin());
        Log::Guard([&] { GetObject().Send(event.Name, event.Argument); });
    }
}

void ClipPlayer::Sample()
{
    if (!IsPlaying())
        return;
    m_Result = m_Rig.RestPose();
    MixBlended();
    // Additive clips come after all blended ones, whatever their layer, or a covering layer would
    // wipe them out.
    for (const auto& state : m_States)
        if (state->m_IsPlaying && state->Weight > 0 && state->Blend == AnimationBlendMode::Additive)
            MixAdditive(*state);
    m_Rig.Apply(m_Result);
}

/// From the lowest layer up, each layer's weighted mean covers what is below by the sum of its weights. The lowest has
/// nothing below it, and so counts in full.
void ClipPlayer::MixBlended()
{
    m_ByLayer.clear();
    for (const auto& state : m_States) {
        if (state->m_IsPlaying && state->Weight > 0 && state->Blend == AnimationBlendMode::Blend)
            m_ByLayer.insert(std::ranges::upper_bound(m_ByLayer, state->Layer, {}, &ClipState::Layer), state.get());
    }

    for (auto first = m_ByLayer.begin(); first != m_ByLayer.end();) {
        const auto last = std::ranges::upper_bound(m_ByLayer, (*first)->Layer, {}, &ClipState::Layer);
        float layerWeight = 0;
        for (const ClipState* state : std::span(first, last))
            layerWeight += state->Weight;

        m_BasePose = m_Result;
        // Starts with the share left to the layers below. Two clips of weight 0.25 start from 0.5:
        // the first blends in by 0.25 / 0.75, the second by 0.25 / 1, leaving 0.5 of what is below
        // and 0.25 of each. In the lowest layer the first clip blends in by 1 and replaces the
        // rest pose.
        float mixedWeight = first == m_ByLayer.begin() ? 0 : std::max(1 - layerWeight, 0.0f);
        for (const ClipState* state : std::span(first, last)) {
            // Each clip is sampled over a fresh copy of the pose below, so that nothing of the
            // clip before it shows through.
            m_ClipPose = m_BasePose;
            m_Rig.Sample(state->m_RigClip, state->ClipTime(), m_ClipPose);
            mixedWeight += state->Weight;
            for (std::size_t bone = 0; bone < m_Result.size(); ++bone)
                m_Result[bone] = Blend(m_Result[bone], m_ClipPose[bone], state->Weight / mixedWeight);
        }
        first = last;
    }
}

void ClipPlayer::MixAdditive(const ClipState& state)
{
    // Both start from the rest pose, so a bone that the clip does not move differs by nothing.
    m_BasePose = m_ClipPose = m_Rig.RestPose();
    m_Rig.Sample(state.m_RigClip, 0, m_BasePose);
    m_Rig.Sample(state.m_RigClip, state.ClipTime(), m_ClipPose);

    for (std::size_t bone = 0; bone < m_Result.size(); ++bone) {
        const BonePose& first = m_BasePose[bone];
        const BonePose& now = m_ClipPose[bone];
        BonePose& result = m_Result[bone];
        result.Position += (now.Position - first.Position) * state.Weight;
        // The turn since the first pose, scaled from no turn at all by the weight and applied in
        // the bone's own space.
        result.Rotation *= Blend(BonePose().Rotation, glm::conjugate(first.Rotation) * now.Rotation, state.Weight);
        result.Scale += (now.Scale - first.Scale) * state.Weight;
    }
}

}  // namespace Thalor::Engine
