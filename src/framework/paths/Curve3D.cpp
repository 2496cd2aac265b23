/*
 * Sorts the keys and builds from them the curve that Evaluate reads. Changes to the keys or wrap
 * modes take effect at the next Rebuild.
 */
#include "framework/paths/Curve3D.h"

#include "framework/core/collections/QuickSort.h"

namespace Thalor::Framework {
namespace {

CurveWrap ToCurveWrap(WrapMode mode)
{
    switch (mode) {
    case WrapMode::Loop: return CurveWrap::Loop;
    case WrapMode::PingPong: return CurveWrap::PingPong;
    default: return CurveWrap::Clamp;
    }
}

}  // namespace

void Curve3D::Rebuild()
{
    if (Keys.empty())
        return;
    // TimeLength takes the last key as the latest, so the list itself must be in order.
    QuickSort(Keys, &Keyframe3D::Compare);
    m_Curve.emplace(Keys);
    m_Curve->SetPreWrapMode(ToCurveWrap(PreWrapMode));
    m_Curve->SetPostWrapMode(ToCurveWrap(PostWrapMode));
}

Vector3 Curve3D::Evaluate(float time) const
{
    return m_Curve ? ToWorld(m_Curve->Evaluate(time)) : GetTransform().Position();
}

}  // namespace Thalor::Framework
