#pragma once

#include <cstdint>

namespace Thalor::Engine {

enum class AnisotropicFiltering : int32_t { Disable = 0, Enable = 1, ForceEnable = 2 };
enum class BlendWeights : int32_t { OneBone = 1, TwoBones = 2, FourBones = 4 };
enum class ShadowQuality : int32_t { Disable = 0, HardOnly = 1, All = 2 };
enum class ShadowProjection : int32_t { CloseFit = 0, StableFit = 1 };

/// What the picture may cost. Each quality level has its own set, and a value written to one stays with that level.
struct QualitySettings {
    static constexpr int LevelCount = 3;
    static constexpr int DefaultLevel = 1;

    /// Only ForceEnable filters anisotropically: no texture of ours asks for it by itself.
    Engine::AnisotropicFiltering AnisotropicFiltering = Engine::AnisotropicFiltering::Enable;
    /// 0: none. 2: a cheap edge filter. 4 or 8: that many samples a pixel, as far as the device goes.
    int AntiAliasing = 0;
    Engine::BlendWeights BlendWeights = Engine::BlendWeights::TwoBones;
    int MasterTextureLimit = 0;  ///< How many of a mipmapped texture's largest levels are left out.
    int PixelLightCount = 4;     ///< Point lights on one surface, 8 at most.
    ShadowQuality Shadows = ShadowQuality::HardOnly;
    float ShadowDistance = 40;  ///< Metres.
    int ShadowResolution = 1024;
    /// A stable fit moves the shadow map in whole texels, so that edges do not crawl as the camera turns.
    Engine::ShadowProjection ShadowProjection = Engine::ShadowProjection::StableFit;
    int VSyncCount = 1;  ///< Above 0, each frame waits for the screen to refresh.

    // Players' settings store these, so they are kept and read back, but the renderer has nothing for them to limit.
    float LodBias = 1;
    int MaximumLODLevel = 0;
    int MaxQueuedFrames = -1;
    int ParticleRaycastBudget = 256;
    int ShadowCascades = 2;
    bool SoftVegetation = false;

    /// The values of the current level.
    static QualitySettings& Current();
    static int Level();
    /// Clamped to the levels there are. No change is expensive enough to be put off.
    static void SetLevel(int level);
};

}  // namespace Thalor::Engine
