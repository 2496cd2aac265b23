#pragma once

#include "engine/render/Texture.h"

namespace Thalor::Engine {

/// A texture that a camera or an image pass draws into. Eight bits for each of red, green, blue and alpha.
class RenderTexture : public Texture {
public:
    /// A camera's target needs `depthBits` above 0. Throws std::invalid_argument unless the size is positive.
    RenderTexture(int width, int height, int depthBits = 24);

    bool HasDepth() const { return m_HasDepth; }

    /// Drawing creates the storage when it is missing; Create() only does so ahead of time.
    void Create() const;
    /// Always true with no GL context, where there is no storage to lose.
    bool IsCreated() const;

    /// What was last drawn; transparent black with no GL context.
    Bitmap ReadPixels() const;

    /// For the renderer: the GL framebuffer, created on demand.
    unsigned Framebuffer() const;

private:
    bool m_HasDepth;
    mutable GpuHandle m_Framebuffer;
    mutable GpuHandle m_Depth;
};

}  // namespace Thalor::Engine
