#pragma once

#include "engine/core/Geometry.h"
#include "framework/input/TouchState.h"

#include <iterator>

namespace Thalor::Framework::TouchInput {

/// The touch states that pass a filter, in the order of their ids. Each is tested only when the walk reaches it, so
/// the walker may lock or use touches as it goes.
struct TouchQuery {
    std::span<TouchState> States;
    TouchPhase Phase = TouchPhase::Began;
    std::optional<Rect> BoundaryFrame{};
    std::span<const Rect> Excludes{};
    bool OnlyFree = false;  ///< Only those that nothing has: see TouchState::IsFree.

    class Iterator {
    public:
        Iterator(const TouchQuery& query, size_t from) : m_Query(&query), m_Index(query.Find(from)) {}

        TouchState& operator*() const { return m_Query->States[m_Index]; }
        Iterator& operator++() { return *this = {*m_Query, m_Index + 1}; }
        bool operator==(std::default_sentinel_t) const { return m_Index == m_Query->States.size(); }

    private:
        const TouchQuery* m_Query;
        size_t m_Index;
    };

    Iterator begin() const { return {*this, 0}; }
    std::default_sentinel_t end() const { return {}; }
    /// Null when there is none.
    TouchState* First() const { return begin() == end() ? nullptr : &*begin(); }

private:
    /// The index of the next one that passes; the count when none does.
    size_t Find(size_t from) const;
};

bool AnyContains(std::span<const Rect> areas, Vector2 point);

/// Where gesture detectors get their fingers.
class ITouchStateProvider {
public:
    /// The touches in this phase that nothing has (see PressRecord), inside the boundary and outside the excludes.
    virtual TouchQuery GetFreeTouches(TouchPhase phase, std::optional<Rect> boundaryFrame = {},
                                      std::span<const Rect> excludes = {}) = 0;

protected:
    ~ITouchStateProvider() = default;
};

}  // namespace Thalor::Framework::TouchInput
