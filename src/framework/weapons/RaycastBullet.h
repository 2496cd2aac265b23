#pragma once

#include "engine/core/Geometry.h"
#include "framework/weapons/StraightLineBullet.h"

namespace Thalor::Framework::Weapons {

/// A straight-line bullet that tests the stretch it covers in each frame with a ray, so it needs no collider and misses
/// nothing at any speed. One with a RaycastDestination has had its hit and tests nothing.
class RaycastBullet : public StraightLineBullet {
protected:
    void Fly() override;

private:
    std::optional<RaycastHit> FirstHit(const Ray& ray, float distance) const;
};

}  // namespace Thalor::Framework::Weapons
