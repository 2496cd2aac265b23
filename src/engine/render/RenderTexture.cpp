/*
 * Gives a texture a framebuffer to draw into, made on first demand. Framebuffer() goes through
 * Create(), and ReadPixels() goes through Framebuffer(), so reading a texture that was never drawn
 * into first creates and clears it. With no graphics IsCreated() answers true, so Create() returns
 * before its first GL call.
 */
#include "engine/render/RenderTexture.h"

#include "engine/platform/Screen.h"

#include <GLES3/gl3.h>

namespace Thalor::Engine {

RenderTexture::RenderTexture(int width, int height, int depthBits) : Texture(width, height), m_HasDepth(depthBits > 0)
{
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("A render texture needs a positive size");
}

void RenderTexture::Create() const
{
    if (IsCreated())
        return;
    // Binding allocates the texture's storage, which has to exist before it can be attached below.
    Bind(0);
    GpuHandle framebuffer(GpuHandle::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, GpuId(), 0);
    if (m_HasDepth) {
        m_Depth = GpuHandle(GpuHandle::Kind::Renderbuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, m_Depth.Id());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, Width(), Height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_Depth.Id());
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(fmt::format("This device cannot draw into a {}x{} texture", Width(), Height()));
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    // Kept only after the completeness check, so that a throw leaves IsCreated() false and the
    // next call tries again. The new framebuffer is still bound on return.
    m_Framebuffer = std::move(framebuffer);
}

bool RenderTexture::IsCreated() const
{
    return m_Framebuffer || !Screen::HasGraphics();
}

Bitmap RenderTexture::ReadPixels() const
{
    Bitmap pixels(Width(), Height());
    if (Screen::HasGraphics()) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, Framebuffer());
        glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.Bytes().data());
    }
    return pixels;
}

unsigned RenderTexture::Framebuffer() const
{
    Create();
    return m_Framebuffer.Id();
}

}  // namespace Thalor::Engine
