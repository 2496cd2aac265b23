#pragma once

#include "engine/imgui/Gui.h"
#include "framework/gui/controls/Control.h"

namespace Thalor::Framework {
class Fading;
}

namespace Thalor::Framework::GUI {

/// A control that shows a tinted picture.
class IImage : public virtual Object {
public:
    std::shared_ptr<Engine::Texture> Texture;  ///< Without one, nothing is drawn.
    bool AlphaBlend = true;
    Color TintColor = Color::White;
    Ref<Fading> AlphaFading;  ///< Its alpha takes the place of the tint's.

protected:
    Color CurrentTint() const;
};

class Image : public Control, public IImage {
public:
    ScaleMode Scale = ScaleMode::ScaleToFit;
    float ImageAspect = 0;          ///< 0 is the texture's own.
    std::optional<float> Rotation;  ///< Degrees clockwise, round its centre.

protected:
    void Render() override;
};

/// Stretches a part of its texture over its area.
class ImageWithTexCoords : public Control, public IImage {
public:
    Rect TextureCoordinate{0, 0, 1, 1};  ///< 0..1 from the texture's bottom left.

protected:
    void Render() override;
};

/// Tiles its area with the texture at its own size, from the top left. An axis that does not wrap is stretched.
class WrapImage : public Control {
public:
    std::shared_ptr<Engine::Texture> Texture;
    bool AlphaBlend = true;
    bool WrapU = true;
    bool WrapV = true;

protected:
    void Render() override;
};

}  // namespace Thalor::Framework::GUI
