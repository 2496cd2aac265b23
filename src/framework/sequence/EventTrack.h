#pragma once

#include "framework/sequence/EventOrientedTrack.h"

namespace Thalor::Framework::Sequence {

/// How an editor lists a kind of event key. Each kind has one, named Attribute.
struct CustomEventAttribute {
    std::string_view DisplayName;
    std::string_view Path;  ///< The menu group.
};

/// Base of the keys in the folder "keys". One that lacks something it needs warns, and the timeline plays on.
class EventKey : public EventOrientedKey {
public:
    bool IsSingleExecution() const final { return true; }

protected:
    EventKey() = default;
};

/// Fires event keys at their times.
class EventTrack : public EventOrientedTrack {
public:
    TrackType Type() const override { return TrackType::Event; }
    bool ExecuteInEditMode() const override { return false; }
};

}  // namespace Thalor::Framework::Sequence
