/*
 * Keeps the GL state that the render passes share and turns materials, items and streamed
 * triangles into draw calls. SetTarget() chooses where to draw, SetFrame() uploads the values
 * common to the shaders, and Use() finds or builds a program and sets its fixed state, after which
 * Draw() or DrawStreamed() issues the triangles. SetFrame() has to follow SetTarget(), which
 * resets the flag that says how alpha is blended. Items without a mesh come from the buffers that
 * SetStream() last filled.
 */
#include "engine/render/gl/GpuDevice.h"

#include "engine/platform/Screen.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/gl/ShaderSources.h"
#include "engine/render/gl/VertexLayout.h"

#include <GLES3/gl3.h>
// The extension header needs the types of the one above.
#include <GLES2/gl2ext.h>

namespace Thalor::Engine {
namespace {

constexpr float MostAnisotropy = 4;
/// Triangles handed to the driver at a time. It can then draw the first ones while the rest are still being sent,
/// where otherwise it would wait for the whole picture, and the one who sends it would then wait for the drawing.
constexpr uint32_t TrianglesPerSubmission = 15000;

void Switch(GLenum feature, bool on)
{
    on ? glEnable(feature) : glDisable(feature);
}

std::string TextOf(GLenum name)
{
    const GLubyte* text = glGetString(name);
    return text ? reinterpret_cast<const char*>(text) : "";
}

GpuLimits QueryLimits()
{
    GpuLimits limits{TextOf(GL_RENDERER)};
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limits.TextureSize);
    glGetIntegerv(GL_MAX_SAMPLES, &limits.Samples);
    if (TextOf(GL_EXTENSIONS).find("GL_EXT_texture_filter_anisotropic") != std::string::npos)
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &limits.Anisotropy);
    limits.Anisotropy = std::min(limits.Anisotropy, MostAnisotropy);
    return limits;
}

Bitmap WhitePixel()
{
    Bitmap pixel(1, 1);
    pixel.SetPixel(0, 0, Color::White);
    return pixel;
}

/// Turns normals as the matrix turns surfaces, up to a scale. Unlike an inverse it exists for a flattened shape too.
glm::mat3 CofactorsOf(const glm::mat3& m)
{
    // These columns are the inverse transpose times the determinant. For a shape flattened by the
    // scale (1, 0, 1) they are (0, 0, 0), (0, 1, 0) and (0, 0, 0), so an upward normal still
    // points up.
    return {glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1])};
}

}  // namespace

Material MakePass(std::string name, const char* fragment, Shader::Kind kind)
{
    Material material(std::make_shared<Shader>(std::move(name), kind, fragment));
    material.DoubleSided = true;
    return material;
}

ShaderVariant ShapeVariantOf(const DrawItem& item)
{
    const BlendWeights weights = QualitySettings::Current().BlendWeights;
    const bool isCutout = item.Surface->Blend == BlendMode::Cutout;
    return {.Textured = isCutout, .Cutout = isCutout, .BonesPerVertex = uint8_t(item.BoneCount > 0 ? int(weights) : 0)};
}

GpuDevice::GpuDevice()
    : m_Limits(QueryLimits()), m_White(WhitePixel(), TextureFilter::Point),
      m_Copy(MakePass("Copy", Glsl::CopyFragment)),
      m_Paint(MakePass("Paint", Glsl::PainterFragment, Shader::Kind::Painted))
{
    m_Paint.Blend = BlendMode::Alpha;
    // Rows are read without padding: three RGB pixels take 9 bytes, where GL's default alignment
    // of 4 would step 12.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
    // Equality has to pass, because image passes lie at depth 1, the very value that the depth is
    // cleared to.
    glDepthFunc(GL_LEQUAL);
    // Under the stencil test a pixel passes while its count is 0 and then raises it, so
    // overlapping triangles of a BlendOnce material blend there once until the next Clear().
    glStencilFunc(GL_EQUAL, 0, ~0u);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    SetFrame({});

    // The vertex array records the index buffer bound while it is current, and describing the
    // vertices records the buffer bound to GL_ARRAY_BUFFER at that moment, so this order matters.
    glBindVertexArray(m_StreamLayout.Id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_StreamIndices.Id());
    glBindBuffer(GL_ARRAY_BUFFER, m_StreamVertices.Id());
    VertexLayout::DescribeVertices();
}

void GpuDevice::SetTarget(const RenderTexture& target)
{
    SetTarget(target.Framebuffer(), target.Width(), target.Height());
}

void GpuDevice::SetTarget(unsigned framebuffer, int width, int height)
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    m_AlphaIsGlow = false;
}

void GpuDevice::Clear(const std::optional<Color>& color)
{
    if (color)
        glClearColor(color->R, color->G, color->B, color->A);
    // glClear() obeys the depth mask, which blended materials and image passes leave off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void GpuDevice::SetFrame(const FrameUniforms& frame)
{
    glBindBufferBase(GL_UNIFORM_BUFFER, Program::FrameBlockBinding, m_FrameBuffer.Id());
    glBufferData(GL_UNIFORM_BUFFER, sizeof frame, &frame, GL_STREAM_DRAW);
    m_AlphaIsGlow = frame.Target.z > 0;
}

void GpuDevice::SetScissor(const std::optional<Rect>& area)
{
    Switch(GL_SCISSOR_TEST, area.has_value());
    if (!area)
        return;
    // Clamping comes before the conversion, since a huge float does not fit an int. Rounding the
    // edges rather than the size lets neighbouring areas meet: edges at 10.4 and 20.6 become 10
    // and 21, a width of 11.
    const auto pixelOf = [&](const Vector2& point) {
        return glm::ivec2(glm::round(glm::clamp(point, 0.0f, float(m_Limits.TextureSize))));
    };
    const glm::ivec2 min = pixelOf(area->Min());
    const glm::ivec2 size = glm::max(pixelOf(area->Max()) - min, 0);
    glScissor(min.x, min.y, size.x, size.y);
}

const Program& GpuDevice::ProgramFor(const Shader& shader, const ShaderVariant& variant)
{
    for (const Program& program : m_Programs)
        if (program.IsVariantOf(shader, variant))
            return program;
    // A deque does not move its elements when it grows at the end, so references handed out
    // earlier stay valid. A program that failed to build is stored as well.
    return m_Programs.emplace_back(shader, variant);
}

const Program* GpuDevice::Use(const Material& material, const ShaderVariant& variant, const Texture* mainTexture)
{
    const Program& program = ProgramFor(*material.GetShader(), variant);
    if (!program.IsValid())
        return nullptr;
    program.Use(material, mainTexture, m_White);
    ApplyState(material);
    return &program;
}

// Sets each switch both ways, so nothing lingers from the material before. Alpha blending expects
// colours already multiplied by their alpha. A surface of alpha 0.5 over a glow of 0.8 leaves 0.4;
// where alpha is coverage, 0.5 over 0.5 gives 0.75.
void GpuDevice::ApplyState(const Material& material)
{
    Switch(GL_CULL_FACE, !material.DoubleSided);
    Switch(GL_DEPTH_TEST, material.DepthTest);
    Switch(GL_STENCIL_TEST, material.BlendOnce);
    Switch(GL_BLEND, material.IsBlended());
    glDepthMask(!material.IsBlended());
    // Shaders multiply their alpha in. Where the target's alpha is glow, what covers a glow dims it.
    if (material.Blend == BlendMode::Additive)
        glBlendFunc(GL_ONE, GL_ONE);
    else if (material.Blend == BlendMode::Alpha)
        glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, m_AlphaIsGlow ? GL_ZERO : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

const Program* GpuDevice::UsePainter(const Texture* texture, bool isShrunk, bool depthTest)
{
    m_Paint.DepthTest = depthTest;
    const bool picksLevel = isShrunk && texture && texture->Filter() == TextureFilter::Mipmapped;
    return Use(m_Paint, {.Textured = texture != nullptr, .Detail = picksLevel}, texture);
}

void GpuDevice::SetStream(const TriangleStream& stream)
{
    if (stream.Indices.empty())
        return;
    glBindVertexArray(m_StreamLayout.Id());
    glBindBuffer(GL_ARRAY_BUFFER, m_StreamVertices.Id());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(std::span(stream.Vertices).size_bytes()), stream.Vertices.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(std::span(stream.Indices).size_bytes()), stream.Indices.data(),
                 GL_STREAM_DRAW);
}

void GpuDevice::Draw(const Program& program, const DrawList& list, const DrawItem& item)
{
    const glm::mat3 linear(item.Placement);
    const bool isMirrored = glm::determinant(linear) < 0;
    glFrontFace(isMirrored ? GL_CCW : GL_CW);
    // The program has to be the current one, from Use(), with a variant that has bones exactly
    // when the item does.
    if (item.BoneCount > 0) {
        glUniformMatrix3x4fv(program.At().Bones, GLsizei(item.BoneCount), GL_FALSE, &list.BonesOf(item)[0][0].x);
    } else {
        const MatrixRows rows = RowsOf(item.Placement);
        // Cofactors carry the determinant's sign. For the scale (-1, 1, 1) they are the diagonal
        // (1, -1, -1), and the factor -1 turns them into (-1, 1, 1), as the normals need.
        const glm::mat3 normals = CofactorsOf(linear) * (isMirrored ? -1.0f : 1.0f);
        glUniformMatrix3x4fv(program.At().Model, 1, GL_FALSE, &rows[0].x);
        glUniformMatrix3fv(program.At().NormalMatrix, 1, GL_FALSE, &normals[0].x);
    }
    if (!item.Shape)
        return DrawStreamed(item.Part);
    item.Shape->Bind();
    DrawIndexed(item.Part);
}

void GpuDevice::DrawStreamed(const SubMesh& part)
{
    glBindVertexArray(m_StreamLayout.Id());
    DrawIndexed(part);
}

void GpuDevice::DrawIndexed(const SubMesh& part)
{
    glDrawElements(GL_TRIANGLES, GLsizei(part.IndexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(part.FirstIndex * sizeof(uint32_t)));
    ++Stats.DrawCalls;
    Stats.Triangles += int(part.IndexCount / 3);
    m_Unsubmitted += part.IndexCount / 3;
    // A draw is not split. After 9000 and 7000 triangles the sum of 16000 causes a flush, and
    // counting restarts at 0.
    if (m_Unsubmitted >= TrianglesPerSubmission) {
        glFlush();
        m_Unsubmitted = 0;
    }
}

void GpuDevice::DrawPass(const Material& material, const Texture* source, const ShaderVariant& variant,
                         bool behindEverything)
{
    const Program* program = Use(material, variant, source);
    if (!program)
        return;
    if (source)
        glUniform2f(program->At().SourceTexel, 1 / float(source->Width()), 1 / float(source->Height()));
    // These calls override what Use() has just set from the material, so they must come after it.
    glDisable(GL_CULL_FACE);
    Switch(GL_DEPTH_TEST, behindEverything);
    glDepthMask(GL_FALSE);
    // The positions are made from the vertex ids 0, 1 and 2, namely (-1, -1), (3, -1) and (-1, 3),
    // and the empty vertex array keeps the attributes of earlier meshes out.
    glBindVertexArray(m_EmptyLayout.Id());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++Stats.DrawCalls;
    ++Stats.Triangles;
}

void GpuDevice::ShowInWindow(const RenderTexture& picture)
{
    const Rect view = Screen::Viewport();
    const glm::ivec2 min(view.Min());
    const glm::ivec2 max(view.Max());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture.Framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The scissor test would clip both this clear and the blit below, so it has to be off by now.
    if (view.Size() != Screen::WindowSize())
        Clear(Color::Black);
    const bool isStretched = max - min != glm::ivec2(picture.Width(), picture.Height());
    glBlitFramebuffer(0, 0, picture.Width(), picture.Height(), min.x, min.y, max.x, max.y, GL_COLOR_BUFFER_BIT,
                      isStretched ? GL_LINEAR : GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace Thalor::Engine
