/*
 * Sets the position afresh each frame, as the start position plus a scaled offset from the two
 * curves, so rounding errors do not add up and other moves get overwritten.
 */
#include "framework/modules/ShadowMover.h"

namespace Thalor::Framework::Modules {

void ShadowMover::Start()
{
    for (AnimationCurve* curve : {&MovementX, &MovementZ})
        curve->PreWrap = curve->PostWrap = CurveWrap::Loop;
    m_InitialPos = GetTransform().Position();
}

void ShadowMover::Update()
{
    m_Time += Time::Delta() * Speed;
    const Vector3 drift(MovementX.Evaluate(m_Time), 0, MovementZ.Evaluate(m_Time));
    GetTransform().SetPosition(m_InitialPos + drift * Scale);
}

}  // namespace Thalor::Framework::Modules
