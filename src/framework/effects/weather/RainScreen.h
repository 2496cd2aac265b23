#pragma once

#include "framework/core/DynamicBehaviour.h"
#include "framework/core/screen/ScreenSizeChange.h"

namespace Thalor::Engine {
class Texture;
}

namespace Thalor::Framework::Effects {

/// Covers the screen with drifting tiles of rain drops.
class RainScreen : public DynamicBehaviour {
public:
    std::shared_ptr<Texture> RainTexture;
    Vector2 Direction{-1, -1};  ///< y is up.
    float Speed = 100;          ///< Pixels a second.
    float PartSize = 0.2f;      ///< A tile's side, as a share of the mean of the screen's width and height.
    bool UseRotation = false;
    float Rotation = 0;  ///< Degrees about each tile's own centre.

    /// Columns and rows; none when the tiles would be too small to see.
    glm::ivec2 TileCount() const { return m_TileCount; }

    void OnGui() override;

protected:
    void Update() override;

private:
    void Rebuild();
    void DrawTile(Vector2 centre) const;

    ScreenSizeChange m_ScreenSizeChecker;
    float m_PartSize = 0;  ///< That of the last rebuild.
    float m_Size = 0;      ///< Pixels.
    glm::ivec2 m_TileCount{0};
    Vector2 m_Offset{};  ///< How far all tiles have drifted, within one tile; y is down.
};

}  // namespace Thalor::Framework::Effects
