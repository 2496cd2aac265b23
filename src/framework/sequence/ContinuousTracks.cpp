/*
 * Samples curves by time and writes the result to the track's member. SortKeys stores the range of
 * the curves with two or more keys, and Evaluate writes within that range, so SortKeys has to run
 * again after the keys change. The end and bounds of the track are worked out afresh on each call
 * and count curves of a single key too.
 */
#include "framework/sequence/ContinuousTracks.h"

namespace Thalor::Framework::Sequence {

namespace {

const AnimationCurve& Pick(int index, std::initializer_list<const AnimationCurve*> curves)
{
    // A negative index becomes a huge size_t and so gives the last curve as well.
    return *curves.begin()[std::min(size_t(index), curves.size() - 1)];
}

}  // namespace

template <class V>
std::optional<TimeBounds> ContinuousTrack<V>::SpanOfCurves(size_t leastKeys) const
{
    std::optional<TimeBounds> all;
    for (int i = 0; i < CurveCount(); ++i) {
        const std::vector<CurveKey>& keys = GetCurve(i).Keys();
        if (keys.size() < leastKeys)
            continue;
        // Relies on keys in order of time, and on leastKeys being at least 1, so that front and
        // back exist.
        const TimeBounds span{keys.front().Time, keys.back().Time};
        all = all.value_or(span).Including(span);
    }
    return all;
}

template <class V>
void ContinuousTrack<V>::Evaluate(float time)
{
    // The last test leaves the member alone when all curves are empty, as they would evaluate to
    // 0.
    if (time >= m_Range.MinTime && time <= m_Range.MaxTime && SpanOfCurves(1))
        this->SetValue(EvaluateCurves(time));
}

template <class V>
void ContinuousTrack<V>::SortKeys()
{
    m_Range = SpanOfCurves(2).value_or(TimeBounds());
}

template <class V>
float ContinuousTrack<V>::MaxTime() const
{
    return std::max(SpanOfCurves(1).value_or(TimeBounds()).MaxTime, 0.0f);
}

template <class V>
TimeBounds ContinuousTrack<V>::GetTimeBounds()
{
    return SpanOfCurves(1).value_or(TimeBounds()).Widened();
}

// The template's bodies are visible in this file alone, so a further value type needs its own line
// here.
template class ContinuousTrack<float>;
template class ContinuousTrack<Vector2>;
template class ContinuousTrack<Vector3>;
template class ContinuousTrack<Vector4>;
template class ContinuousTrack<Quaternion>;

const AnimationCurve& Vector2Track::GetCurve(int index) const
{
    return Pick(index, {&CurveX, &CurveY});
}

Vector2 Vector2Track::EvaluateCurves(float time) const
{
    return {CurveX.Evaluate(time), CurveY.Evaluate(time)};
}

const AnimationCurve& Vector3Track::GetCurve(int index) const
{
    return Pick(index, {&CurveX, &CurveY, &CurveZ});
}

Vector3 Vector3Track::EvaluateCurves(float time) const
{
    return {CurveX.Evaluate(time), CurveY.Evaluate(time), CurveZ.Evaluate(time)};
}

const AnimationCurve& Vector4Track::GetCurve(int index) const
{
    return Pick(index, {&CurveX, &CurveY, &CurveZ, &CurveW});
}

Vector4 Vector4Track::EvaluateCurves(float time) const
{
    return {CurveX.Evaluate(time), CurveY.Evaluate(time), CurveZ.Evaluate(time), CurveW.Evaluate(time)};
}

const AnimationCurve& QuaternionTrack::GetCurve(int index) const
{
    return Pick(index, {&CurveX, &CurveY, &CurveZ});
}

Quaternion QuaternionTrack::EvaluateCurves(float time) const
{
    return Math::Euler(CurveX.Evaluate(time), CurveY.Evaluate(time), CurveZ.Evaluate(time));
}

void QuaternionTrack::SetValue(const Quaternion& value)
{
    // The arguments run w, x, y, z, so the second quaternion is the identity.
    ContinuousTrack::SetValue(value == Quaternion(0, 0, 0, 0) ? Quaternion(1, 0, 0, 0) : value);
}

}  // namespace Thalor::Framework::Sequence
