#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Thalor::Engine {

enum class LightType : uint8_t { Directional, Point };

/// The brightest directional light is the sun (or moon), shining along its object's forward direction.
/// Each surface also takes the QualitySettings::PixelLightCount point lights that matter most to it.
class Light : public Component {
public:
    LightType Type = LightType::Point;
    Engine::Color Color{1, 1, 1, 1};
    float Intensity = 1;
    float Range = 10;          ///< Metres at which a point light has faded to nothing.
    float ShadowStrength = 1;  ///< How much of the sun a shadow takes away; 0 for no shadows.

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Expose(Exposed& members) override;
};

}  // namespace Thalor::Engine
