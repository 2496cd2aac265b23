/*
 * Builds one GL program from a shader and its variant, then makes it current with a material's
 * values. The constructor puts the macros ahead of both stages, compiles, links and, once that
 * succeeds, lists the active uniforms, parting the renderer's own from those of materials. Use()
 * later walks that list, so it asks GL for no names while drawing. GL must be current on the
 * thread for all of it.
 */
#include "engine/render/gl/Program.h"

#include "engine/core/Log.h"
#include "engine/render/ColorSpace.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/ShaderSources.h"

#include <GLES3/gl3.h>

namespace Thalor::Engine {
namespace {

constexpr PropertyId MainTextureId("_MainTex");

// GLSL accepts #version only at the very start, so this text has to precede the prelude and the
// stage. The flags are written with {:d} to give 0 or 1, which #if can test, where a plain {}
// would write true or false.
std::string HeaderFor(const ShaderVariant& variant)
{
    return fmt::format(
        "#version 300 es\n#define TEXTURED {:d}\n#define CUTOUT {:d}\n#define BLENDED {:d}\n"
        "#define ADDITIVE {:d}\n#define FOG {:d}\n#define DETAIL {:d}\n#define POINT_LIT {:d}\n#define GLOSSY {:d}\n"
        "#define SHADOWS {}\n#define BONES_PER_VERTEX {}\n#define MAX_BONES {}\n#define MAX_LIGHTS {}\n{}",
        variant.Textured, variant.Cutout, variant.Blended, variant.Additive, variant.Fog, variant.Detail,
        variant.PointLit, variant.Glossy, variant.Shadows, variant.BonesPerVertex, Mesh::MaxBones, Program::MaxLights,
        Glsl::Prelude);
}

/// The vertex stage of a kind of shader, and what precedes its fragment stage.
std::pair<const char*, const char*> SourcesFor(Shader::Kind kind)
{
    if (kind == Shader::Kind::ImagePass)
        return {Glsl::ImageVertex, Glsl::ImagePrelude};
    if (kind == Shader::Kind::Painted)
        return {Glsl::PainterVertex, ""};
    return {Glsl::SurfaceVertex, Glsl::SurfacePrelude};
}

// Serves shaders and programs alike, as GL's two log readers take the same parameters. The buffer
// starts zeroed, so an empty log gives an empty string; a log longer than 2047 characters is cut
// off.
template <class Read>
std::string MessagesOf(GLuint object, Read read)
{
    std::array<char, 2048> text{};
    read(object, GLsizei(text.size()), nullptr, text.data());
    return text.data();
}

/// Returns the compiler's messages.
std::string AttachStage(GLuint program, GLenum stage, const std::string& source)
{
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion and lives as long as the program holds it, so
    // its log can still be read below.
    glDeleteShader(shader);
    return MessagesOf(shader, glGetShaderInfoLog);
}

// Tells by the first two letters: uModel and uBones[0], the form in which GL lists an array,
// belong to the renderer, while _MainTex or up count as the material's.
bool IsSetByRenderer(std::string_view uniform)
{
    return uniform.size() > 1 && uniform[0] == 'u' && uniform[1] >= 'A' && uniform[1] <= 'Z';
}

// Material values are four floats wide, and the uniform's type decides how many of them are sent.
// Whole numbers and flags take x without its fraction, so 2.9 arrives as 2. Other types are left
// untouched.
void SendValue(GLint location, GLenum type, const Vector4& value)
{
    switch (type) {
    case GL_FLOAT: glUniform1f(location, value.x); break;
    case GL_FLOAT_VEC2: glUniform2fv(location, 1, &value.x); break;
    case GL_FLOAT_VEC3: glUniform3fv(location, 1, &value.x); break;
    case GL_FLOAT_VEC4: glUniform4fv(location, 1, &value.x); break;
    case GL_INT:
    case GL_BOOL: glUniform1i(location, Math::TruncateToInt(value.x)); break;
    default: break;
    }
}

}  // namespace

Program::Program(const Shader& shader, const ShaderVariant& variant)
    : m_Handle(GpuHandle::Kind::Program), m_ShaderSerial(shader.Serial()), m_Variant(variant)
{
    const std::string header = HeaderFor(variant);
    const auto [vertex, prelude] = SourcesFor(shader.GetKind());
    std::string messages = AttachStage(m_Handle.Id(), GL_VERTEX_SHADER, header + vertex);
    messages += AttachStage(m_Handle.Id(), GL_FRAGMENT_SHADER, header + prelude + shader.Fragment());
    glLinkProgram(m_Handle.Id());

    GLint linked = GL_FALSE;
    glGetProgramiv(m_Handle.Id(), GL_LINK_STATUS, &linked);
    // A stage that failed to compile makes the link fail too, so this one test covers both stages
    // and the link.
    if (linked) {
        FindUniforms();
        return;
    }
    Log::Error("The shader {} does not compile: {}{}", shader.Name(), messages,
               MessagesOf(m_Handle.Id(), glGetProgramInfoLog));
    // Emptied after the log is read, since reading needs the id. From here IsValid() is false.
    m_Handle = {};
}

// Validity plays no part: a program that failed to link still matches its shader and variant.
bool Program::IsVariantOf(const Shader& shader, const ShaderVariant& variant) const
{
    return m_ShaderSerial == shader.Serial() && m_Variant == variant;
}

void Program::FindUniforms()
{
    const GLuint program = m_Handle.Id();
    const auto at = [&](const char* name) { return glGetUniformLocation(program, name); };
    // The order must follow the members of Locations, as they are filled by position.
    m_Locations = {at("uModel"),          at("uNormalMatrix"), at("uBones"),       at("uLightCount"),
                   at("uLightPositions"), at("uLightColors"),  at("uSourceTexel"), at("uToClip")};

    // glUniform writes to the program in use. Sampler units stay with the program until it is
    // linked again, so setting them once is enough; a name that this variant lacks has location
    // -1, which GL ignores.
    glUseProgram(program);
    glUniform1i(at("uStaticShadowMap"), StaticShadowUnit);
    glUniform1i(at("uMovingShadowMap"), MovingShadowUnit);
    if (const GLuint block = glGetUniformBlockIndex(program, "Frame"); block != GL_INVALID_INDEX)
        glUniformBlockBinding(program, block, FrameBlockBinding);

    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    // Grows by one per sampler. Units 6 and 7 hold the shadow maps, which leaves 0 to 5, six
    // textures, for a material.
    int nextUnit = 0;
    for (GLuint index = 0; index < GLuint(count); ++index) {
        std::array<char, 128> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, index, GLsizei(name.size()), nullptr, &size, &type, name.data());
        if (IsSetByRenderer(name.data()))
            continue;
        m_MaterialUniforms.push_back({name.data(), at(name.data()), type, nextUnit});
        if (type == GL_SAMPLER_2D)
            glUniform1i(at(name.data()), nextUnit++);
    }
}

void Program::Use(const Material& material, const Texture* mainTexture, const Texture& blank) const
{
    glUseProgram(m_Handle.Id());
    for (const Uniform& uniform : m_MaterialUniforms) {
        const ShaderProperty* property = material.Find(uniform.Id);
        if (uniform.Type == GL_SAMPLER_2D) {
            const Texture* texture = property && property->Image ? property->Image.get() : &blank;
            (mainTexture && uniform.Id == MainTextureId ? mainTexture : texture)->Bind(uniform.Unit);
        } else if (!property) {
            // Uniforms keep their last value, so without this zero the material drawn before would
            // show through.
            SendValue(uniform.Location, uniform.Type, Vector4(0));
        } else {
            const Vector4& value = property->Value;
            SendValue(uniform.Location, uniform.Type,
                      property->IsColor ? ToLinear({value.r, value.g, value.b, value.a}) : value);
        }
    }
}

}  // namespace Thalor::Engine
