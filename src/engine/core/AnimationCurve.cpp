/*
 * Evaluates a piecewise cubic curve over keys that stay sorted by time. Evaluate brings the time
 * into the range of the keys as the wrap modes ask, finds the two keys around it and blends them
 * with Hermite. Keys enter through AddKey, which keeps the order that the binary searches rely on.
 */
#include "engine/core/AnimationCurve.h"

#include "engine/core/Math.h"

namespace Thalor::Engine {
namespace {

// Needs to.Time > from.Time, which the upper_bound in Evaluate ensures. With flat tangents from
// (0, 0) to (1, 10), time 0.25 gives 10 * 0.0625 * 2.5 = 1.5625.
float Hermite(const CurveKey& from, const CurveKey& to, float time)
{
    // A step holds the earlier value until the next key; an infinite slope would spoil the sum
    // below.
    if (std::isinf(from.OutTangent) || std::isinf(to.InTangent))
        return from.Value;

    const float span = to.Time - from.Time;
    const float t = (time - from.Time) / span;
    const float rest = 1 - t;
    return from.Value + (to.Value - from.Value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.OutTangent * rest - to.InTangent * t);
}

float Slope(const CurveKey& from, const CurveKey& to)
{
    // Two keys at one time have no slope between them; 0 avoids the division.
    return to.Time > from.Time ? (to.Value - from.Value) / (to.Time - from.Time) : 0;
}

}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<CurveKey> keys)
{
    for (const CurveKey& key : keys)
        AddKey(key);
}

AnimationCurve AnimationCurve::Linear(std::initializer_list<std::pair<float, float>> points)
{
    AnimationCurve curve;
    for (const auto& [time, value] : points) {
        CurveKey key{time, value};
        if (!curve.IsEmpty()) {
            CurveKey& last = curve.m_Keys.back();
            last.OutTangent = key.InTangent = (value - last.Value) / (time - last.Time);
        }
        curve.AddKey(key);
    }
    return curve;
}

int AnimationCurve::AddKey(const CurveKey& key)
{
    // A key goes after those of equal time, so the one added last sets the value from that time
    // on.
    const auto added = m_Keys.insert(std::ranges::upper_bound(m_Keys, key.Time, {}, &CurveKey::Time), key);
    return int(added - m_Keys.begin());
}

int AnimationCurve::MoveKey(int index, CurveKey key)
{
    // The key is a copy, since a reference into m_Keys would not survive the removal. A bad index
    // throws before anything changes.
    RemoveKey(index);
    return AddKey(key);
}

void AnimationCurve::RemoveKey(int index)
{
    // A negative index turns into a huge size_t, so one comparison covers both ends.
    if (size_t(index) >= m_Keys.size())
        throw std::out_of_range("The curve has no such key");
    m_Keys.erase(m_Keys.begin() + index);
}

void AnimationCurve::SmoothTangents(int index, float weight)
{
    CurveKey& key = m_Keys.at(size_t(index));
    const bool isFirst = index == 0;
    const bool isLast = &key == &m_Keys.back();
    const float before = isFirst ? 0 : Slope(m_Keys[size_t(index - 1)], key);
    const float after = isLast ? before : Slope(key, m_Keys[size_t(index + 1)]);
    // The weight -1..1 maps to 0..1: slopes of 1 and 3 at weight 0 give 2. An end key uses its one
    // neighbour, and a lone key gets 0.
    key.InTangent = key.OutTangent = isFirst ? after : Math::Lerp(before, after, (weight + 1) / 2);
}

float AnimationCurve::Evaluate(float time) const
{
    if (m_Keys.empty())
        return 0;

    time = Wrap(time);
    const auto next = std::ranges::upper_bound(m_Keys, time, {}, &CurveKey::Time);
    if (next == m_Keys.begin())
        return next->Value;
    return next == m_Keys.end() ? m_Keys.back().Value : Hermite(next[-1], *next, time);
}

float AnimationCurve::Wrap(float time) const
{
    const float start = m_Keys.front().Time;
    if (time >= start && time <= EndTime())
        return time;

    switch (time < start ? PreWrap : PostWrap) {
    case CurveWrap::Loop: return start + Math::Repeat(time - start, EndTime() - start);
    case CurveWrap::PingPong: return start + Math::PingPong(time - start, EndTime() - start);
    case CurveWrap::Clamp: break;
    }
    // A clamped time stays outside the keys, and Evaluate then gives the value of the first or
    // last key.
    return time;
}

}  // namespace Thalor::Engine
