#pragma once

#include "framework/core/collections/QuickSort.h"

namespace Thalor::Framework::Sequence {

/// Whatever takes effect at a play time, in seconds.
template <class Key>
concept ITrackKey = requires(Key& key)
{
    key.FireTime = 0.0f;
};

template <ITrackKey Key>
float FireTimeOf(const Key& key)
{
    return key.FireTime;
}

template <ITrackKey Key>
float FireTimeOf(const std::unique_ptr<Key>& key)
{
    return key->FireTime;
}

/// Orders by fire time, for QuickSort.
template <class Key>
struct TrackKeyComparer {
    int Compare(const Key& x, const Key& y) const
    {
        return (FireTimeOf(x) > FireTimeOf(y)) - (FireTimeOf(x) < FireTimeOf(y));
    }
    int operator()(const Key& x, const Key& y) const { return Compare(x, y); }
};

template <class Key>
void SortByFireTime(std::vector<Key>& keys)
{
    QuickSort(keys, TrackKeyComparer<Key>());
}

/// Of sorted keys, the last one that is not later than `time`; -1 when there is none.
template <class Key>
int FindMaxIndexBeforeTime(const std::vector<Key>& keys, float time)
{
    const auto later = std::ranges::upper_bound(keys, time, {}, [](const Key& key) { return FireTimeOf(key); });
    return int(later - keys.begin()) - 1;
}

}  // namespace Thalor::Framework::Sequence
