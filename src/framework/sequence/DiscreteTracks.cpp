/*
 * Writes the values of keys as play time crosses them, with a cursor that rests on the key in
 * force. A step forward writes the keys it passes. A step back writes those it leaves behind and
 * then the key in force, which a seek finds by search instead.
 */
#include "framework/sequence/DiscreteTracks.h"

namespace Thalor::Framework::Sequence {

template <class V>
void DiscreteTrack<V>::Evaluate(float time)
{
    const float from = std::exchange(m_CurrecntTime, time);
    if (time > from)
        return WalkForward(from);
    WalkBack(from);
    ExecuteKeyInForce();
}

template <class V>
void DiscreteTrack<V>::WalkForward(float from)
{
    // Starts at the key in force. With keys at 1, 2 and 3 s, a step from 1.5 to 3 skips the first
    // and writes the other two.
    for (m_Index = std::max(m_Index, 0); KeyAt(m_Index) && Keys[m_Index].FireTime <= m_CurrecntTime; ++m_Index) {
        if (Keys[m_Index].FireTime >= from)
            Execute(Keys[m_Index]);
    }
    // The loop stops one past the last key reached, or at 0 when there is none, which gives -1.
    --m_Index;
}

template <class V>
void DiscreteTrack<V>::WalkBack(float from)
{
    m_Index = std::min(m_Index, int(Keys.size()) - 1);
    for (; m_Index >= 0 && Keys[m_Index].FireTime > m_CurrecntTime; --m_Index) {
        if (Keys[m_Index].FireTime < from)
            Execute(Keys[m_Index]);
    }
}

template <class V>
void DiscreteTrack<V>::Seek(float time)
{
    m_CurrecntTime = time;
    m_Index = FindMaxIndexBeforeTime(Keys, time);
    ExecuteKeyInForce();
}

template <class V>
void DiscreteTrack<V>::ExecuteKeyInForce()
{
    if (const Key* key = KeyAt(m_Index))
        Execute(*key);
}

template <class V>
TimeBounds DiscreteTrack<V>::GetTimeBounds()
{
    if (IsEditorPreview)
        SortKeys();
    return TimeBounds{Keys.empty() ? 0 : std::min(Keys.front().FireTime, 0.0f), MaxTime()}.Widened();
}

template class DiscreteTrack<bool>;
template class DiscreteTrack<int>;
template class DiscreteTrack<Color>;

void ColorTrack::Execute(const ColorKey& key)
{
    const ColorKey* next = GetNextKey();
    if (!next)
        return SetValue(key.ValueKey);
    // Keys at 2 and 4 s give an even blend at 3. Two keys at the same time give the later one's
    // value, without dividing by 0.
    const float span = next->FireTime - key.FireTime;
    SetValue(span > 0 ? Math::Lerp(key.ValueKey, next->ValueKey, (CurrecntTime() - key.FireTime) / span)
                      : next->ValueKey);
}

}  // namespace Thalor::Framework::Sequence
