#pragma once

#include "framework/core/HitEventArgs.h"

#include <vector>

namespace Thalor::Framework {

/// Damage factors by who hits and how. Several kinds of Health may share one.
struct DamageModifier {
    struct Modify {
        HitSource Source = HitSource::None;
        HitType Type = HitType::None;  ///< None matches every hit of the source.
        float Factor = 1;
    };

    std::vector<Modify> Modifies;

    /// That of the first matching entry, or 1.
    float GetFactor(const HitEventArgs& args) const;
};

}  // namespace Thalor::Framework
