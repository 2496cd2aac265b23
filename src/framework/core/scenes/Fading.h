#pragma once

#include "engine/core/Color.h"
#include "framework/core/DynamicBehaviour.h"

namespace Thalor::Engine {
class UiGraphic;
}

namespace Thalor::Framework {

/// Moves the alpha of a cover, usually a black image over the whole screen. A fade-out raises it towards 1, so that
/// the picture goes away; a fade-in lowers it towards 0. A fade time is that of the whole way from 0 to 1.
class Fading : public DynamicBehaviour {
public:
    static constexpr float EpsilonAlpha = 0.001f;  ///< This near to its destination, a fade is over.
    static constexpr float EpsilonTime = 0.01f;    ///< The shortest fade time.

    float FadeInTime = 2;  ///< Seconds.
    float FadeOutTime = 2;
    bool SmoothStep = false;
    bool FadeInOnAwake = false;
    bool Realtime = false;  ///< Runs on real time, also while the game is paused.
    Ref<UiGraphic> UIElement;

    // Raised only by a fade that ends clear or covered. A handler may start the next fade.
    Event<> FadeInCompleted;
    Event<> FadeOutCompleted;

    float Alpha() const { return m_Alpha; }
    /// Clamped to 0..1. The graphic is enabled only above 0.
    void SetAlpha(float alpha);
    Color ApplyAlpha(Color color) const { return color.WithAlpha(m_Alpha); }
    void ApplyAlpha(Color* color) const { color->A = m_Alpha; }

    bool IsFading() const { return m_IsFadeIn || m_IsFadeOut; }
    bool IsFadeIn() const { return m_IsFadeIn; }
    bool IsFadeOut() const { return m_IsFadeOut; }
    /// Turning a flag off counts as the end of that fade.
    void SetIsFadeIn(bool isFadeIn);
    void SetIsFadeOut(bool isFadeOut);

    // These start from the present alpha and interrupt a running fade.
    void FadeInTo(float destAlpha, float fadeTime);
    void FadeOutTo(float destAlpha, float fadeTime);
    void FadeTo(float alpha, float fadeTime);

    // These also cancel the second half of a Fade. With `resetAlpha` they start from the far end.
    void FadeToOne(float fadeTime, bool resetAlpha);
    void FadeToZero(float fadeTime, bool resetAlpha);
    void FadeToOne(bool resetAlpha = false) { FadeToOne(FadeOutTime, resetAlpha); }
    void FadeToZero(bool resetAlpha = false) { FadeToZero(FadeInTime, resetAlpha); }
    void FadeOut(bool resetAlpha = false) { FadeToOne(resetAlpha); }
    void FadeIn(bool resetAlpha = false) { FadeToZero(resetAlpha); }

    /// Out to 1, and then in to 0.
    void Fade(float fadeOutTime, float fadeInTime);
    void Fade() { Fade(FadeOutTime, FadeInTime); }

protected:
    void OnCreate() override;
    void Update() override;

private:
    double Now() const;
    void Begin(float destAlpha, float fadeTime, float shareDone);
    float NextAlpha() const;
    void Finish();

    float m_Alpha = 1;
    float m_DestinationAlpha = 0;
    float m_FadeTime = EpsilonTime;
    double m_StartTime = 0;  ///< When the fade would have begun, had it started from the far end.
    double m_LastRealTime = 0;
    std::optional<float> m_ChainedFadeInTime;
    bool m_IsFadeIn = false;
    bool m_IsFadeOut = false;
};

}  // namespace Thalor::Framework
