/*
 * Keeps one set of values for each level and the index of the level in use, in one shared state.
 * SetLevel moves only the index, so a reference taken from Current before still points to the
 * former level's values.
 */
#include "engine/render/QualitySettings.h"

#include "engine/core/RunWide.h"

namespace Thalor::Engine {
namespace {

struct QualityLevels {
    int Current = QualitySettings::DefaultLevel;
    std::array<QualitySettings, QualitySettings::LevelCount> Levels{{
        {.PixelLightCount = 1, .Shadows = ShadowQuality::Disable, .ShadowDistance = 30, .ShadowResolution = 512},
        {.AntiAliasing = 2},
        {.AntiAliasing = 4,
         .BlendWeights = BlendWeights::FourBones,
         .PixelLightCount = 8,
         .Shadows = ShadowQuality::All,
         .ShadowDistance = 55,
         .ShadowResolution = 2048},
    }};
};

RunWide<QualityLevels> s_Quality;

}  // namespace

QualitySettings& QualitySettings::Current()
{
    return s_Quality->Levels[size_t(s_Quality->Current)];
}

int QualitySettings::Level()
{
    return s_Quality->Current;
}

void QualitySettings::SetLevel(int level)
{
    // Current indexes the array unchecked and relies on this range: 7 becomes 2.
    s_Quality->Current = std::clamp(level, 0, LevelCount - 1);
}

}  // namespace Thalor::Engine
