/*
 * Advances one clock while the game runs and samples two curves at it to drive a light's range and
 * intensity. Start picks the clock's beginning and sets the looping that lets Update sample past
 * the last key.
 */
#include "framework/modules/LightAnimator.h"

#include "engine/core/Random.h"
#include "engine/render/Light.h"
#include "framework/core/Global.h"

namespace Thalor::Framework::Modules {
namespace {

constexpr float TimeLimit = 1e8f;

bool IsAnimated(const AnimationCurve& curve)
{
    return curve.Keys().size() >= 2;
}

}  // namespace

void LightAnimator::Start()
{
    // One curve sets the span of the random start for both: Range if it has two keys, otherwise
    // Intencity. With neither animated, the clock starts at 0.
    const AnimationCurve& leading = IsAnimated(Range) ? Range : Intencity;
    if (IsAnimated(leading))
        m_Time = Random::Range(leading.Keys().front().Time, leading.EndTime());

    m_Light = GetObject().Get<Light>();
    for (AnimationCurve* curve : {&Range, &Intencity})
        curve->PreWrap = curve->PostWrap = CurveWrap::Loop;
}

void LightAnimator::Update()
{
    if (Global::IsGamePaused || !m_Light)
        return;

    m_Time += Time::Delta() * Speed;
    if (m_Time > TimeLimit)
        m_Time -= TimeLimit;
    if (IsAnimated(Range))
        m_Light->Range = Range.Evaluate(m_Time);
    if (IsAnimated(Intencity))
        m_Light->Intensity = Intencity.Evaluate(m_Time);
}

}  // namespace Thalor::Framework::Modules
