#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Texture.h"

namespace Thalor::Engine {

/// Puts a movie's pictures and controls on the screen, outside the frame loop.
class MovieView {
public:
    explicit MovieView(bool hasControls);

    void SetPicture(Bitmap picture, float aspect);
    /// Draws and presents. `progress` is 0..1.
    void Show(float progress) const;
    bool IsOnCloseButton(Vector2 position) const;

private:
    Rect PictureArea() const;

    std::shared_ptr<Texture> m_Picture;
    std::shared_ptr<Texture> m_CloseIcon;  ///< Null without controls.
    float m_Aspect = 1;
};

}  // namespace Thalor::Engine
