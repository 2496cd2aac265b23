/*
 * Moves a cursor through keys sorted by time and sets off those that a forward step reaches.
 * Single-execution keys fire once; the others join a list of running keys, which later forward
 * steps update and finish. Steps back move just the cursor, and a seek also empties the list,
 * without firing anything.
 */
#include "framework/sequence/EventOrientedTrack.h"

#include "framework/sequence/TrackKey.h"

namespace Thalor::Framework::Sequence {

void EventOrientedTrack::MoveTimeTo(float time)
{
    m_PreviousTime = std::exchange(m_CurrecntTime, time);
    m_DeltaTime = time - m_PreviousTime;
}

void EventOrientedTrack::Evaluate(float time)
{
    MoveTimeTo(time);
    // A standstill counts as a step back, which puts the cursor before keys at exactly this time,
    // so that the next forward step can fire them.
    if (m_DeltaTime > 0)
        StepForward();
    else
        StepBack();
}

void EventOrientedTrack::StepForward()
{
    const bool mayFire = !IsEditorPreview || ExecuteInEditMode();
    const uint32_t seekCount = m_SeekCount;
    m_Index = std::max(m_Index, 0);
    while (m_Index < std::ssize(Keys) && Keys[m_Index]->FireTime <= m_CurrecntTime) {
        EventOrientedKey& key = *Keys[m_Index++];
        // Passes over the key on which a seek or a step back left the cursor, if it lies before
        // this step.
        if (mayFire && key.FireTime >= m_PreviousTime)
            Log::Guard([&] { SetOff(key); });
        // A key may seek this track while it runs. Cursor and list then belong to the new time, so
        // this step ends.
        if (m_SeekCount != seekCount)
            return;
    }
    UpdateRunningKeys();
}

void EventOrientedTrack::StepBack()
{
    m_Index = std::min(m_Index, int(Keys.size()) - 1);
    while (m_Index >= 0 && Keys[m_Index]->FireTime >= m_CurrecntTime)
        --m_Index;
}

void EventOrientedTrack::SetOff(EventOrientedKey& key)
{
    InitializeEvent(key);
    if (key.IsSingleExecution())
        key.FireEvent();
    else
        StartKey(key);
}

void EventOrientedTrack::StartKey(EventOrientedKey& key)
{
    // Keeps a key that is started again from being listed, and updated, twice.
    std::erase(m_UpdatingKeys, &key);
    m_UpdatingKeys.emplace_back(key);
    key.StartEvent();
}

void EventOrientedTrack::UpdateRunningKeys()
{
    std::erase(m_UpdatingKeys, nullptr);
    for (size_t i = 0; i < m_UpdatingKeys.size();) {
        EventOrientedKey& key = *m_UpdatingKeys[i];
        if (m_CurrecntTime >= key.FireTime + key.Length()) {
            // Taken out before FinishEvent, so that the key is no longer listed while that runs.
            // The index stays, as the next key moves into its place.
            m_UpdatingKeys.erase(m_UpdatingKeys.begin() + ptrdiff_t(i));
            key.FinishEvent();
            continue;
        }
        if (m_CurrecntTime > key.FireTime)
            key.UpdateEvent(m_CurrecntTime);
        ++i;
    }
}

void EventOrientedTrack::Seek(float time)
{
    MoveTimeTo(time);
    m_Index = FindMaxIndexBeforeTime(Keys, time);
    m_UpdatingKeys.clear();
    ++m_SeekCount;
}

void EventOrientedTrack::SortKeys()
{
    SortByFireTime(Keys);
}

float EventOrientedTrack::MaxTime() const
{
    return Keys.empty() ? 0 : Keys.back()->FireTime;
}

TimeBounds EventOrientedTrack::GetTimeBounds()
{
    if (Keys.empty())
        return TimeBounds().Widened();
    if (IsEditorPreview)
        SortKeys();
    const EventOrientedKey& last = *Keys.back();
    const float end = last.FireTime + std::max(last.Length(), TimeBounds::ShortestSpan);
    return TimeBounds{std::min(Keys.front()->FireTime, 0.0f), end}.Widened();
}

}  // namespace Thalor::Framework::Sequence
