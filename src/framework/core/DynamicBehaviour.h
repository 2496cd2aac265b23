#pragma once

#include "framework/core/StaticBehaviour.h"

namespace Thalor::Framework {

/// A StaticBehaviour that works over frames, in Start and Update. Both are left as Component has them, so a class that
/// overrides neither costs nothing per frame.
class DynamicBehaviour : public StaticBehaviour {
protected:
    DynamicBehaviour() = default;
};

}  // namespace Thalor::Framework
