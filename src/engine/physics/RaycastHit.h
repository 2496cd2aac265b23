#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Thalor::Engine {

class Collider;

/// Where a ray or a moving sphere meets a surface.
struct SurfaceHit {
    Vector3 Point{};
    Vector3 Normal{};    ///< Unit length, pointing out of the surface.
    float Distance = 0;  ///< From the start of the ray.
};

/// Where a ray meets a collider.
struct RaycastHit : SurfaceHit {
    Ref<Engine::Collider> Collider;
};

}  // namespace Thalor::Engine
