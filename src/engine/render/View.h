#pragma once

#include "engine/render/Frustum.h"

namespace Thalor::Engine {

/// What a camera sees, frozen for one picture.
struct View {
    Matrix4 WorldToClip{1};
    Frustum Volume;
    Vector3 Eye{0};
    Vector3 Right{1, 0, 0};
    Vector3 Up{0, 1, 0};
    Vector3 Forward{0, 0, 1};
    Vector2 HalfExtent{1};  ///< Half the width and height of the view one metre ahead.
    /// How far from the eye moving things throw shadows in the sun; 0 when they throw none.
    float ShadowRange = 0;
};

}  // namespace Thalor::Engine
