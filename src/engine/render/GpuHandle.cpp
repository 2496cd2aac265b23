/*
 * Creates, moves and deletes GL objects, and tells live handles from dead ones by a context
 * number. Each handle records the number current at its creation, so raising that number empties
 * them all at once without a GL call.
 */
#include "engine/render/GpuHandle.h"

#include <GLES3/gl3.h>

#include <utility>

namespace Thalor::Engine {
namespace {

// Starts at 1 because a default handle holds 0 and must read as empty.
unsigned s_CurrentContext = 1;

}  // namespace

GpuHandle::GpuHandle(Kind kind) : m_Context(s_CurrentContext), m_Kind(kind)
{
    switch (kind) {
    case Kind::Texture: glGenTextures(1, &m_Id); break;
    case Kind::Buffer: glGenBuffers(1, &m_Id); break;
    case Kind::VertexArray: glGenVertexArrays(1, &m_Id); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &m_Id); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &m_Id); break;
    case Kind::Program: m_Id = glCreateProgram(); break;
    }
}

GpuHandle::GpuHandle(GpuHandle&& other) noexcept
{
    *this = std::move(other);
}

GpuHandle& GpuHandle::operator=(GpuHandle&& other) noexcept
{
    // Swapping hands the old object to `other`, whose destructor frees it later.
    std::swap(m_Id, other.m_Id);
    std::swap(m_Context, other.m_Context);
    std::swap(m_Kind, other.m_Kind);
    return *this;
}

GpuHandle::~GpuHandle()
{
    // In a later context the same id may name another handle's object, so nothing is deleted.
    if (!*this)
        return;
    switch (m_Kind) {
    case Kind::Texture: glDeleteTextures(1, &m_Id); break;
    case Kind::Buffer: glDeleteBuffers(1, &m_Id); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &m_Id); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &m_Id); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &m_Id); break;
    case Kind::Program: glDeleteProgram(m_Id); break;
    }
}

GpuHandle::operator bool() const
{
    return m_Context == s_CurrentContext;
}

void GpuHandle::AbandonAll()
{
    ++s_CurrentContext;
}

}  // namespace Thalor::Engine
