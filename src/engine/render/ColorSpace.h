#pragma once

#include "engine/core/Color.h"

namespace Thalor::Engine {

/// From a display colour to linear light, by the same cheap curve as the shaders use. Alpha is kept.
inline Vector4 ToLinear(const Color& color)
{
    const Vector3 display = glm::max(Vector3(color.R, color.G, color.B), 0.0f);
    return {display * display * (0.74f + 0.26f * glm::min(display, 1.0f)), color.A};
}

/// The way back.
inline Color ToDisplay(const Vector4& linear)
{
    const Vector3 root = glm::sqrt(glm::max(Vector3(linear), 0.0f));
    const Vector3 display = root * (1.138f - 0.138f * glm::min(root, 1.0f));
    return {display.r, display.g, display.b, linear.a};
}

}  // namespace Thalor::Engine
