#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Thalor::Engine {

class Collider;

/// A touch between two solid colliders, as one of the two sees it.
struct Collision {
    Ref<Collider> Own;
    Ref<Collider> Other;
    Vector3 Point{};   ///< The deepest point of contact.
    Vector3 Normal{};  ///< Unit length, pointing out of the other collider.
};

}  // namespace Thalor::Engine
