/*
 * Drives the alpha of a cover over time. The fade calls go through Begin, which records
 * destination and timing and enables the behaviour; Update then advances the alpha until Finish
 * settles it, disables the behaviour and raises the events by clearing the flags. Fade chains a
 * fade-in, which Finish starts once the fade-out is over.
 */
#include "framework/core/scenes/Fading.h"

#include "engine/canvas/UiGraphic.h"
#include "framework/core/Global.h"

namespace Thalor::Framework {
namespace {

constexpr float ClearBelow = 0.01f;
constexpr float CoveredAbove = 0.99f;

}  // namespace

void Fading::SetAlpha(float alpha)
{
    m_Alpha = Math::Clamp01(alpha);
    if (UIElement) {
        UIElement->SetEnabled(m_Alpha > 0);
        UIElement->Color.A = m_Alpha;
    }
}

void Fading::SetIsFadeIn(bool isFadeIn)
{
    // Only a change from true to false can raise the event, so clearing a flag twice announces
    // nothing more.
    if (std::exchange(m_IsFadeIn, isFadeIn) && !isFadeIn && m_Alpha < ClearBelow)
        FadeInCompleted.Raise();
}

void Fading::SetIsFadeOut(bool isFadeOut)
{
    if (std::exchange(m_IsFadeOut, isFadeOut) && !isFadeOut && m_Alpha > CoveredAbove)
        FadeOutCompleted.Raise();
}

void Fading::FadeInTo(float destAlpha, float fadeTime)
{
    Begin(destAlpha, fadeTime, 1 - m_Alpha);
    // The new flag goes up before the old one comes down, because clearing may raise an event. A
    // handler that starts another fade then has the last word on both flags.
    SetIsFadeIn(true);
    SetIsFadeOut(false);
}

void Fading::FadeOutTo(float destAlpha, float fadeTime)
{
    Begin(destAlpha, fadeTime, m_Alpha);
    SetIsFadeOut(true);
    SetIsFadeIn(false);
}

void Fading::FadeTo(float alpha, float fadeTime)
{
    alpha = Math::Clamp01(alpha);
    if (m_Alpha < alpha)
        FadeOutTo(alpha, fadeTime);
    else if (m_Alpha > alpha)
        FadeInTo(alpha, fadeTime);
}

void Fading::FadeToOne(float fadeTime, bool resetAlpha)
{
    // Must precede FadeOutTo, which works out the share already done from the alpha.
    if (resetAlpha)
        SetAlpha(0);
    m_ChainedFadeInTime.reset();
    FadeOutTo(1, fadeTime);
}

void Fading::FadeToZero(float fadeTime, bool resetAlpha)
{
    if (resetAlpha)
        SetAlpha(1);
    m_ChainedFadeInTime.reset();
    FadeInTo(0, fadeTime);
}

void Fading::Fade(float fadeOutTime, float fadeInTime)
{
    FadeToOne(fadeOutTime, false);
    // Set after FadeToOne, which clears any chained fade.
    m_ChainedFadeInTime = fadeInTime;
}

void Fading::OnCreate()
{
    DynamicBehaviour::OnCreate();
    if (FadeInOnAwake)
        FadeToZero(true);
}

void Fading::Update()
{
    if (!IsFading() || (Global::IsGamePaused && !Realtime))
        return;
    SetAlpha(NextAlpha());
    m_LastRealTime = Time::RealNow();
    // Negative after overshooting, which ends the fade as well.
    const float remaining = m_IsFadeOut ? m_DestinationAlpha - m_Alpha : m_Alpha - m_DestinationAlpha;
    if (remaining < EpsilonAlpha)
        Finish();
}

double Fading::Now() const
{
    return Realtime ? Time::RealNow() : Time::Now();
}

void Fading::Begin(float destAlpha, float fadeTime, float shareDone)
{
    m_DestinationAlpha = Math::Clamp01(destAlpha);
    // The lower bound also keeps NextAlpha from dividing by zero.
    m_FadeTime = std::max(fadeTime, EpsilonTime);
    // Backdates the start for the smooth curve: a fade-in of 2 seconds from alpha 0.25 is 0.75
    // done, so it counts as begun 1.5 seconds ago.
    m_StartTime = Now() - m_FadeTime * shareDone;
    m_LastRealTime = Time::RealNow();
    SetEnabled(true);
}

/// The smooth curve always spans the whole range; the destination only says where to stop on it.
float Fading::NextAlpha() const
{
    if (SmoothStep) {
        const float progress = Math::SmoothStep(0, 1, float(Now() - m_StartTime) / m_FadeTime);
        return m_IsFadeOut ? progress : 1 - progress;
    }
    // The linear way adds up frame by frame: 0.1 seconds of a 2 second fade move the alpha by
    // 0.05.
    const float step = (Realtime ? float(Time::RealNow() - m_LastRealTime) : Time::Delta()) / m_FadeTime;
    return m_IsFadeOut ? m_Alpha + step : m_Alpha - step;
}

/// Comes to rest before it announces the end, so that a fade started by a handler is left alone.
void Fading::Finish()
{
    SetAlpha(m_DestinationAlpha);
    SetEnabled(false);
    if (!m_IsFadeOut)
        return SetIsFadeIn(false);

    SetIsFadeOut(false);
    // Set again if a handler has just started a new fade-out, whose own chained fade-in must then
    // stay in place.
    if (m_IsFadeOut)
        return;
    const std::optional<float> fadeInTime = std::exchange(m_ChainedFadeInTime, std::nullopt);
    if (fadeInTime && !m_IsFadeIn)
        FadeInTo(0, *fadeInTime);
}

}  // namespace Thalor::Framework
