#pragma once

#include "engine/core/Facility.h"
#include "engine/scene/Component.h"

namespace Thalor::Engine {

/// A component that poses bones once a frame, between the Updates and the LateUpdates, for as long as it is enabled.
/// Disabled, it keeps its place in its clips and leaves the bones to others.
class Animated : public Component {
public:
    bool UseRealTime = false;  ///< Goes on while the time scale is 0, as menus must.

    /// Moves on by so many seconds and poses the bones. Every frame does this; call it to step by hand.
    virtual void Advance(float seconds) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Advances whatever is animated, in the order in which it was enabled.
class AnimationSystem : public FacilityOf<AnimationSystem> {
public:
    void Animate() override;

private:
    friend class Animated;

    std::vector<Animated*> m_Members;  ///< One that leaves is null until the next frame, as it may leave in mid-walk.
};

}  // namespace Thalor::Engine
