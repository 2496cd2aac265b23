#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Thalor::Engine {

/// A halo round whatever glows: self-lit vertices, emission, additive effects and the sun.
struct Bloom {
    bool Enabled = true;
    float Intensity = 1;
    float Threshold = 0.92f;  ///< The brightness from which everything else blooms too.
};

struct ColorGrading {
    bool Enabled = false;
    float Saturation = 1;
    float Contrast = 1;
    Color Filter{1, 1, 1, 1};
    float Vignette = 0;  ///< How much of the corners' light is taken away.
};

/// Finishes the picture of the camera on its object, while enabled.
class PostProcessing : public Component {
public:
    Engine::Bloom Bloom;
    Engine::ColorGrading ColorGrading;
};

}  // namespace Thalor::Engine
