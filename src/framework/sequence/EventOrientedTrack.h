#pragma once

#include "framework/sequence/Track.h"

namespace Thalor::Framework::Sequence {

/// A key that either fires once, or starts, is updated and finishes over its length.
class EventOrientedKey : public Object {
public:
    float FireTime = 0;  ///< Seconds of play time.
    std::string Comment;

    virtual bool IsSingleExecution() const = 0;
    /// Seconds.
    virtual float Length() const { return 0; }

    virtual void FireEvent() {}
    virtual void StartEvent() {}
    /// With the play time, in each forward step that ends inside the key's span.
    virtual void UpdateEvent(float /*time*/) {}
    virtual void FinishEvent() {}
};

/// Sets its keys off as the play time passes them going forward; going back arms them again.
/// A key may stop or seek the timeline that it is in.
class EventOrientedTrack : public Track {
public:
    std::vector<std::unique_ptr<EventOrientedKey>> Keys;  ///< None may be null.

    template <class Key>
    Key& AddKey(float fireTime)
    {
        EventOrientedKey& key = *Keys.emplace_back(std::make_unique<Key>());
        key.FireTime = fireTime;
        return static_cast<Key&>(key);
    }

    void Evaluate(float time) override;
    /// Drops the running keys unfinished. A key exactly at `time` fires in the next forward step.
    void Seek(float time) override;
    void SortKeys() override;
    void Stop() override { m_PreviousTime = m_CurrecntTime; }
    /// The last key's fire time.
    float MaxTime() const override;
    TimeBounds GetTimeBounds() override;

    /// Whether keys fire in an editor's preview too.
    virtual bool ExecuteInEditMode() const { return true; }

protected:
    EventOrientedTrack() = default;

    /// Hands a key the track's own context, just before it fires or starts.
    virtual void InitializeEvent(EventOrientedKey&) {}

    /// Throws std::invalid_argument for a key that does not belong in this kind of track.
    template <class Family>
    static Family& As(EventOrientedKey& key)
    {
        if (auto* member = dynamic_cast<Family*>(&key))
            return *member;
        throw std::invalid_argument(
            fmt::format("{} is not a {}", Log::TypeName(typeid(key)), Log::TypeName(typeid(Family))));
    }

    float CurrecntTime() const { return m_CurrecntTime; }
    float PreviousTime() const { return m_PreviousTime; }
    float DeltaTime() const { return m_DeltaTime; }
    /// The cursor. Right after a seek it is the last key that is not later than the time, or -1.
    int Index() const { return m_Index; }

    /// Starts a key with a length, and sees it through from then on.
    void StartKey(EventOrientedKey& key);

private:
    void MoveTimeTo(float time);
    void StepForward();
    void StepBack();
    void SetOff(EventOrientedKey& key);
    void UpdateRunningKeys();

    float m_CurrecntTime = 0;
    float m_PreviousTime = 0;
    float m_DeltaTime = 0;
    int m_Index = 0;
    uint32_t m_SeekCount = 0;  ///< Tells a step that one of its keys has moved the time from under it.
    std::vector<Ref<EventOrientedKey>> m_UpdatingKeys;
};

}  // namespace Thalor::Framework::Sequence
