#pragma once

#include "engine/render/RenderTexture.h"

namespace Thalor::Engine {

/// Implemented by a component beside a camera, to rework the camera's picture while that component is enabled.
/// Effects run in the order of their components, after the post-processing, and never without a GL context.
class ImageEffect {
public:
    /// Fills `destination` from `source`, normally with Graphics::Blit().
    virtual void OnRenderImage(const RenderTexture& source, const RenderTexture& destination) = 0;

protected:
    ~ImageEffect() = default;
};

}  // namespace Thalor::Engine
