#pragma once

#include "engine/core/Color.h"

#include <initializer_list>
#include <vector>

namespace Thalor::Engine {

/// A colour that changes between 0 and 1. With no keys it is white.
class Gradient {
public:
    struct Key {
        float Time;
        Color Value;
    };

    Gradient() = default;
    Gradient(std::initializer_list<Key> keys);
    Gradient(const Color& color);

    static Gradient Between(const Color& start, const Color& end);

    /// White whose alpha rises until `shown` and falls from `fading` on.
    static Gradient Fade(float shown, float fading);

    Color Evaluate(float time) const;

private:
    std::vector<Key> m_Keys;
};

}  // namespace Thalor::Engine
