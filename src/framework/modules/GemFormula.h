#pragma once

#include "engine/scene/Component.h"

namespace Thalor::Framework::Modules {

/// Prices a span of time in gems, along straight lines between five anchors and on past the last.
class GemFormula : public Component {
public:
    int OneMinite = 1;
    int OneHour = 20;
    int OneDay = 260;
    int OneWeek = 1000;
    int OneMonth = 2300;  ///< At 30 days.

    /// Part of a gem counts as a whole one.
    int GetGem(float seconds) const;
};

}  // namespace Thalor::Framework::Modules
