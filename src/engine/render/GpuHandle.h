#pragma once

#include <cstdint>

namespace Thalor::Engine {

/// Owns one GL object. Assets may outlive the GL context, so a handle from an earlier context reads as empty.
class GpuHandle {
public:
    enum class Kind : uint8_t { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

    GpuHandle() = default;
    explicit GpuHandle(Kind kind);
    GpuHandle(GpuHandle&& other) noexcept;
    GpuHandle& operator=(GpuHandle&& other) noexcept;
    ~GpuHandle();

    explicit operator bool() const;
    unsigned Id() const { return m_Id; }

    /// Empties every handle: the context is going, and takes its objects with it.
    static void AbandonAll();

private:
    unsigned m_Id = 0;
    unsigned m_Context = 0;
    Kind m_Kind = Kind::Texture;
};

}  // namespace Thalor::Engine
