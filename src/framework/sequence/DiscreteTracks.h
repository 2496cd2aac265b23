#pragma once

#include "framework/sequence/PropertyTrack.h"
#include "framework/sequence/TrackKey.h"

namespace Thalor::Framework::Sequence {

template <class V>
struct PropertyKey {
    float FireTime = 0;  ///< Seconds of play time.
    V ValueKey{};
};

using BooleanKey = PropertyKey<bool>;
using IntegerKey = PropertyKey<int>;
using ColorKey = PropertyKey<Color>;

/// Writes a key's value when the play time passes the key, either way. After a seek, a step back or a standstill it
/// writes the key in force; before the first key there is none.
template <class V>
class DiscreteTrack : public PropertyTrack<V> {
public:
    using Key = PropertyKey<V>;

    std::vector<Key> Keys;

    void Evaluate(float time) override;
    void Seek(float time) override;
    void SortKeys() override { SortByFireTime(Keys); }
    float MaxTime() const override { return Keys.empty() ? 0 : Keys.back().FireTime; }
    TimeBounds GetTimeBounds() override;

protected:
    DiscreteTrack() = default;

    /// Runs with the cursor on `key`.
    virtual void Execute(const Key& key) { this->SetValue(key.ValueKey); }

    float CurrecntTime() const { return m_CurrecntTime; }
    /// The cursor's neighbours; null at either end.
    const Key* GetPreviousKey() const { return KeyAt(m_Index - 1); }
    const Key* GetNextKey() const { return KeyAt(m_Index + 1); }

private:
    const Key* KeyAt(int index) const { return index >= 0 && index < std::ssize(Keys) ? &Keys[index] : nullptr; }
    void WalkForward(float from);
    void WalkBack(float from);
    void ExecuteKeyInForce();

    float m_CurrecntTime = 0;
    int m_Index = 0;  ///< Rests on the key in force, or at -1.
};

extern template class DiscreteTrack<bool>;
extern template class DiscreteTrack<int>;
extern template class DiscreteTrack<Color>;

class BooleanTrack : public DiscreteTrack<bool> {
public:
    TrackType Type() const override { return TrackType::Bool; }
};

class IntegerTrack : public DiscreteTrack<int> {
public:
    TrackType Type() const override { return TrackType::Integer; }
};

/// Whenever it writes, it blends towards the following key by the time gone since this one. Forward play thus moves
/// a key at a time, and a seek lands on the exact blend.
class ColorTrack : public DiscreteTrack<Engine::Color> {
public:
    ColorTrack() { DefaultValue = Engine::Color::Clear; }

    TrackType Type() const override { return TrackType::Color; }

protected:
    void Execute(const ColorKey& key) override;
};

}  // namespace Thalor::Framework::Sequence
