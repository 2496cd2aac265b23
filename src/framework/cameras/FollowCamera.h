#pragma once

#include "framework/core/StaticBehaviour.h"

namespace Thalor::Framework {

/// A chase camera: it swings in behind its target, follows its height and always looks at it.
class FollowCamera : public StaticBehaviour {
public:
    Ref<Transform> Target;
    float Distance = 10;  ///< Behind the target, as seen from above.
    float Height = 5;
    float HeightDamping = 2;    ///< Share of the remaining way per second.
    float RotationDamping = 3;  ///< Likewise.

protected:
    void LateUpdate() override;
};

}  // namespace Thalor::Framework
