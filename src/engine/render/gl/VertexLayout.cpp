/*
 * Tells OpenGL how vertex and skin arrays are laid out, at the attribute locations that the
 * shaders declare.
 */
#include "engine/render/gl/VertexLayout.h"

#include "engine/render/Mesh.h"
#include "engine/render/TriangleStream.h"

#include <GLES3/gl3.h>

namespace Thalor::Engine::VertexLayout {
namespace {

void Describe(GLuint location, GLint count, GLenum type, GLsizei stride, size_t offset)
{
    glEnableVertexAttribArray(location);
    // The offset travels as a pointer but counts bytes into the bound buffer. GL_FALSE keeps
    // integers unscaled, so bone 7 reaches the shader as 7.0, ready for int().
    glVertexAttribPointer(location, count, type, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
}

}  // namespace

void DescribeVertices()
{
    Describe(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Position));
    Describe(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Normal));
    Describe(2, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Tint));
    Describe(3, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Uv));
}

void DescribeSkin()
{
    Describe(4, 4, GL_UNSIGNED_BYTE, sizeof(BoneWeight), offsetof(BoneWeight, Bones));
    Describe(5, 4, GL_FLOAT, sizeof(BoneWeight), offsetof(BoneWeight, Weights));
}

}  // namespace Thalor::Engine::VertexLayout
