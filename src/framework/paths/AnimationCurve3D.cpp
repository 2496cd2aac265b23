/*
 * Keeps a moving point as three curves of one axis each, which must agree in the number, times and
 * order of their keys. Writes are split by AxisOf and go to all three curves; reads by index are
 * joined again by Combine. A change to one curve alone would pair values that belong to different
 * moments.
 */
#include "framework/paths/AnimationCurve3D.h"

#include "framework/core/collections/Comparers.h"

namespace Thalor::Framework {
namespace {

CurveKey AxisOf(const Keyframe3D& key, int axis)
{
    return {key.Time, key.Value[axis], key.InTangent[axis], key.OutTangent[axis]};
}

// Takes the time from the x curve alone. The checked at() throws when any of the curves has no key
// at the index.
Keyframe3D Combine(const AnimationCurve& xCurve, const AnimationCurve& yCurve, const AnimationCurve& zCurve,
                   size_t index)
{
    const CurveKey& x = xCurve.Keys().at(index);
    const CurveKey& y = yCurve.Keys().at(index);
    const CurveKey& z = zCurve.Keys().at(index);
    return {x.Time,
            {x.Value, y.Value, z.Value},
            {x.InTangent, y.InTangent, z.InTangent},
            {x.OutTangent, y.OutTangent, z.OutTangent}};
}

}  // namespace

int Keyframe3D::Compare(const Keyframe3D& x, const Keyframe3D& y)
{
    return CompareFloats(x.Time, y.Time);
}

AnimationCurve3D::AnimationCurve3D(std::span<const Keyframe3D> keys)
{
    for (const Keyframe3D& key : keys)
        AddKey(key);
}

AnimationCurve3D AnimationCurve3D::EaseInOut(float timeStart, Vector3 valueStart, float timeEnd, Vector3 valueEnd)
{
    // The keys keep their default tangents of 0, so the curve leaves the first and reaches the
    // second with no slope.
    const Keyframe3D keys[] = {{timeStart, valueStart}, {timeEnd, valueEnd}};
    return AnimationCurve3D(keys);
}

AnimationCurve3D AnimationCurve3D::Linear(float timeStart, Vector3 valueStart, float timeEnd, Vector3 valueEnd)
{
    // Each axis needs its own slope: from 1 at 0 s to 5 at 2 s it is 2 per second, while an axis
    // that does not change has 0.
    const auto along = [&](int axis) {
        return AnimationCurve::Linear({{timeStart, valueStart[axis]}, {timeEnd, valueEnd[axis]}});
    };
    return Create(along(0), along(1), along(2));
}

AnimationCurve3D AnimationCurve3D::Create(const AnimationCurve& x, const AnimationCurve& y, const AnimationCurve& z)
{
    AnimationCurve3D curve;
    // Keys are paired by index, not by time, and surplus keys of y and z are dropped. The wrap
    // modes of the sources are not taken over.
    for (size_t i = 0; i < x.Keys().size(); ++i)
        curve.AddKey(Combine(x, y, z, i));
    return curve;
}

void AnimationCurve3D::AddKey(const Keyframe3D& key)
{
    m_CurveX.AddKey(AxisOf(key, 0));
    m_CurveY.AddKey(AxisOf(key, 1));
    m_CurveZ.AddKey(AxisOf(key, 2));
}

int AnimationCurve3D::MoveKey(int index, const Keyframe3D& key)
{
    m_CurveX.MoveKey(index, AxisOf(key, 0));
    m_CurveY.MoveKey(index, AxisOf(key, 1));
    // All three curves get the same new time, so the index from the last one stands for all.
    return m_CurveZ.MoveKey(index, AxisOf(key, 2));
}

void AnimationCurve3D::RemoveKey(int index)
{
    for (AnimationCurve* curve : {&m_CurveX, &m_CurveY, &m_CurveZ})
        curve->RemoveKey(index);
}

void AnimationCurve3D::SmoothTangents(int index, float weight)
{
    for (AnimationCurve* curve : {&m_CurveX, &m_CurveY, &m_CurveZ})
        curve->SmoothTangents(index, weight);
}

Vector3 AnimationCurve3D::Evaluate(float time) const
{
    return {m_CurveX.Evaluate(time), m_CurveY.Evaluate(time), m_CurveZ.Evaluate(time)};
}

Keyframe3D AnimationCurve3D::operator[](int index) const
{
    // A negative index turns into a huge size_t, so it throws like one past the end.
    return Combine(m_CurveX, m_CurveY, m_CurveZ, size_t(index));
}

// Builds a new list on each call, so editing it leaves the curve as it was.
std::vector<Keyframe3D> AnimationCurve3D::GetKeys() const
{
    std::vector<Keyframe3D> keys;
    for (int i = 0; i < Length(); ++i)
        keys.push_back((*this)[i]);
    return keys;
}

}  // namespace Thalor::Framework
