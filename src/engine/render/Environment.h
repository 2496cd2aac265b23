#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Thalor::Engine {

/// The air of a scene: light from all round, and the fog that distance adds.
struct Atmosphere {
    Color AmbientSky{0.58f, 0.64f, 0.76f, 1};     ///< Lights what faces up.
    Color AmbientGround{0.56f, 0.48f, 0.40f, 1};  ///< Lights what faces down.

    Color FogColor{0.84f, 0.86f, 0.86f, 1};  ///< Also the sky at the very horizon.
    Color SunHaze{0.35f, 0.30f, 0.20f, 1};   ///< Added to fog and sky towards the sun.
    float FogStart = 20;                     ///< Metres.
    float FogHalfDistance = 220;             ///< Metres beyond the start at which it hides half; 0 for no fog.
    float FogHeight = 90;                    ///< Metres of height at which it is half as dense.
    float FogLimit = 0.9f;                   ///< The most that it hides.
};

struct Sky {
    Color Zenith{0.13f, 0.38f, 0.80f, 1};
    Color Horizon{0.55f, 0.76f, 0.94f, 1};

    /// The disc stands where the sun light comes from.
    Color DiscColor{1, 0.96f, 0.84f, 1};
    float DiscSize = 4;  ///< Degrees across.
    float Stars = 0;     ///< Brightness. Above 0 it is night, and the disc is a moon.

    float CloudCover = 0.45f;  ///< 0 to 1.
    Color CloudLight{1, 1, 1, 1};
    Color CloudShade{0.70f, 0.77f, 0.88f, 1};
};

/// Gives a scene its ambient light, fog and sky. The one enabled last counts; with none there is no sky and no fog.
class Environment : public Component {
public:
    Atmosphere Air;
    Engine::Sky Sky;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Thalor::Engine
