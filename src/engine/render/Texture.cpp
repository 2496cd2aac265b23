/*
 * Keeps a picture on the CPU and brings the GPU's copy up to date when the texture is bound.
 * Changes to the pixels only mark rows as stale, from m_StaleBegin up to but not including
 * m_StaleEnd. Bind() then makes the GL texture if there is none, rereads dropped pixels, uploads
 * the stale rows and applies the sampling, in that order. A texture with a rereader gives up its
 * CPU copy again after that, and Pixels() fetches it back when asked.
 */
#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/gl/GpuDevice.h"
#include "engine/storage/Files.h"

#include <GLES3/gl3.h>
// The extension header needs the types of the one above.
#include <GLES2/gl2ext.h>

namespace Thalor::Engine {
namespace {

/// With alpha multiplied in, filtering cannot bleed the colour of invisible pixels into visible ones.
void Premultiply(std::span<uint8_t> rgba)
{
    // Adding 127 rounds to the nearest value: 100 at alpha 129 gives 13027 / 255 = 51, where plain
    // division gives 50. At alpha 255 colours stay exactly as they were.
    for (size_t pixel = 0; pixel < rgba.size(); pixel += 4)
        for (size_t channel = pixel; channel < pixel + 3; ++channel)
            rgba[channel] = uint8_t((rgba[channel] * rgba[pixel + 3] + 127) / 255);
}

void AllocateBoundTexture(int width, int height, PixelFormat format)
{
    const bool isAlpha = format == PixelFormat::Alpha;
    glTexImage2D(GL_TEXTURE_2D, 0, isAlpha ? GL_R8 : GL_RGBA8, width, height, 0, isAlpha ? GL_RED : GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    // Green, blue and alpha all read the red byte, so a shader sees 0.5 as (0.5, 0.5, 0.5, 0.5),
    // which is half-transparent white with its alpha multiplied in.
    if (isAlpha)
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
}

}  // namespace

Texture::Texture(Bitmap pixels, TextureFilter filter, TextureWrap wrap)
    : m_Pixels(std::move(pixels)), m_Format(m_Pixels.Format()), m_HasPixels(true), m_Width(m_Pixels.Width()),
      m_Height(m_Pixels.Height()), m_Filter(filter), m_Wrap(wrap)
{}

Texture::Texture(int width, int height) : m_HasPixels(false), m_Width(width), m_Height(height) {}

std::shared_ptr<Texture> Texture::Load(const std::filesystem::path& file)
{
    std::shared_ptr<Texture> texture;
    try {
        texture = Decode(Files::ReadBytes(file));
        if (!texture)
            Log::Error("The texture {} is not a sound PNG or JPEG file", file.string());
    } catch (const std::system_error& error) {
        Log::Error("A texture cannot be read: {}", error.what());
    }
    if (texture) {
        // The path is captured by value, as the reread can come long after this call. Setting the
        // rereader drops the pixels just decoded, so the file is read here for its size and format
        // and again when first drawn.
        texture->SetRereader([file]() -> std::optional<Bitmap> {
            try {
                return Bitmap::Decode(Files::ReadBytes(file));
            } catch (const std::system_error& error) {
                Log::Error("A texture cannot be read again: {}", error.what());
                return std::nullopt;
            }
        });
    } else {
        // An unreadable file and an undecodable one both end here, so the caller gets a chequer
        // instead of null. It has no rereader and keeps its pixels.
        texture = std::make_shared<Texture>(ProceduralTextures::Chequer(), TextureFilter::Point);
    }
    texture->Name = file.stem().string();
    texture->SetWrap(TextureWrap::Repeat);
    return texture;
}

std::shared_ptr<Texture> Texture::Decode(ByteSpan file)
{
    std::optional<Bitmap> pixels = Bitmap::Decode(file);
    return pixels ? std::make_shared<Texture>(std::move(*pixels), TextureFilter::Mipmapped) : nullptr;
}

const std::shared_ptr<Texture>& Texture::SoftDisc()
{
    static const auto disc = std::make_shared<Texture>(ProceduralTextures::SoftDisc());
    return disc;
}

const Bitmap& Texture::Pixels() const
{
    if (m_IsDropped)
        Reread();
    return m_Pixels;
}

void Texture::SetRereader(std::function<std::optional<Bitmap>()> reread)
{
    // Dropped pixels must come back while the old rereader is still there to supply them.
    if (m_IsDropped && !reread)
        Reread();
    m_Reread = std::move(reread);
    // Many pictures are loaded long before they are first drawn, and some never are.
    if (m_Reread)
        DropPixels();
}

void Texture::DropPixels() const
{
    // Width, height and format stay behind in their own members, and Reread() checks the new
    // picture against them.
    m_Pixels = {};
    m_IsDropped = true;
}

void Texture::SetFilter(TextureFilter filter)
{
    // Mipmaps are made when the pixels are sent.
    if (std::exchange(m_Filter, filter) != filter && filter == TextureFilter::Mipmapped) {
        // Marking the whole picture stale makes the next Bind() upload it and build the mipmaps.
        // Without pixels the range stays empty.
        m_StaleBegin = 0;
        m_StaleEnd = m_HasPixels ? m_Height : 0;
    }
}

void Texture::SetPixels(Bitmap pixels)
{
    // Bind() allocates storage only for a new GL texture, so a change of size or format has to
    // give up the old one. The test must come before the members are overwritten.
    if (pixels.Width() != m_Width || pixels.Height() != m_Height || pixels.Format() != m_Format)
        m_Gpu = {};
    // Cleared directly, because SetRereader({}) would first reread a dropped picture that is about
    // to be replaced.
    m_Reread = {};
    m_IsDropped = false;
    m_Pixels = std::move(pixels);
    m_Format = m_Pixels.Format();
    m_Width = m_Pixels.Width();
    m_Height = m_Pixels.Height();
    m_StaleBegin = 0;
    m_StaleEnd = m_Height;
}

void Texture::SetPixels(int x, int y, const Bitmap& area)
{
    // Checked before anything changes, so a throw leaves the texture as it was. In a texture 64
    // wide, an area 16 wide fits up to x = 48; one wider than the texture makes the limit
    // negative, and no x passes.
    if (area.Format() != m_Format || x < 0 || y < 0 || x > m_Width - area.Width() || y > m_Height - area.Height())
        throw std::invalid_argument("The area does not fit the texture");
    // The picture no longer matches what a rereader would give.
    SetRereader({});

    const ptrdiff_t pixelSize = area.BytesPerPixel();
    const ptrdiff_t rowSize = area.Width() * pixelSize;
    // At 4 bytes a pixel in a texture 64 wide, an area at x = 3, y = 2 starts at byte (2 * 64 + 3)
    // * 4 = 524.
    for (ptrdiff_t row = 0; row < area.Height(); ++row)
        std::copy_n(area.Bytes().begin() + row * rowSize, rowSize,
                    m_Pixels.Bytes().begin() + ((y + row) * m_Width + x) * pixelSize);
    // An empty range must not join the minimum, or its 0 would pull in every row above the area.
    // Rows 10 to 20 joined with 4 to 7 become 4 to 20, the gap included.
    m_StaleBegin = m_StaleBegin < m_StaleEnd ? std::min(m_StaleBegin, y) : y;
    m_StaleEnd = std::max(m_StaleEnd, y + area.Height());
}

void Texture::Bind(int unit) const
{
    glActiveTexture(GL_TEXTURE0 + GLenum(unit));
    const bool isNew = !m_Gpu;
    if (isNew)
        m_Gpu = GpuHandle(GpuHandle::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, m_Gpu.Id());
    if (isNew) {
        AllocateBoundTexture(m_Width, m_Height, m_Format);
        // New storage holds no picture and default parameters, so all rows count as stale and the
        // remembered sampling is forgotten.
        m_StaleBegin = 0;
        m_StaleEnd = m_HasPixels ? m_Height : 0;
        m_Sampling.reset();
    }
    if (m_StaleBegin < m_StaleEnd) {
        if (m_IsDropped)
            Reread();
        Upload();
    }
    // The GPU holds every level it samples, and a quality change only moves the first of them, so nothing needs the
    // CPU's copy again until the context goes or someone reads the pixels.
    if (m_Reread && !m_IsDropped)
        DropPixels();
    ApplySampling();
}

void Texture::Reread() const
{
    // Callers come here only while m_IsDropped is set, and that goes with holding a rereader.
    std::optional<Bitmap> pixels = m_Reread();
    // A picture of another size or format would not fit the storage already allocated, so it
    // counts as a failure too.
    if (!pixels || pixels->Width() != m_Width || pixels->Height() != m_Height || pixels->Format() != m_Format) {
        Log::Error("The texture {} cannot be read again as it was; it is drawn magenta", Name);
        pixels.emplace(m_Width, m_Height, m_Format);
        for (int y = 0; y < m_Height; ++y)
            for (int x = 0; x < m_Width; ++x)
                pixels->SetPixel(x, y, Color::Hex(0xFF00FF));
    }
    m_Pixels = std::move(*pixels);
    m_IsDropped = false;
}

void Texture::Upload() const
{
    const int rows = m_StaleEnd - m_StaleBegin;
    const size_t rowSize = size_t(m_Width) * size_t(m_Pixels.BytesPerPixel());
    // Rows 4 to 20 of an RGBA picture 64 wide start at byte 1024 and take 16 * 256 = 4096 bytes.
    const ByteSpan stale = m_Pixels.Bytes().subspan(size_t(m_StaleBegin) * rowSize, size_t(rows) * rowSize);
    const auto send = [&](GLenum format, ByteSpan bytes) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, m_StaleBegin, m_Width, rows, format, GL_UNSIGNED_BYTE, bytes.data());
    };
    // One channel needs no premultiplying, since the swizzle already repeats it in all four.
    if (m_Format == PixelFormat::Alpha) {
        send(GL_RED, stale);
    } else if (m_Reread) {
        // This copy is dropped straight after, so it may be spoilt rather than copied.
        const std::span<uint8_t> own = m_Pixels.Bytes().subspan(size_t(m_StaleBegin) * rowSize, stale.size());
        Premultiply(own);
        send(GL_RGBA, own);
    } else {
        // Without a rereader m_Pixels is the only copy. Premultiplying it in place would change
        // what Pixels() returns and darken it again at the next upload.
        Bytes premultiplied(stale.begin(), stale.end());
        Premultiply(premultiplied);
        send(GL_RGBA, premultiplied);
    }
    // The smaller levels are computed from level 0, so this follows the upload, even one of a few
    // rows.
    if (m_Filter == TextureFilter::Mipmapped)
        glGenerateMipmap(GL_TEXTURE_2D);
    m_StaleBegin = m_StaleEnd = 0;
}

void Texture::ApplySampling() const
{
    const QualitySettings& quality = QualitySettings::Current();
    // Asking for mipmaps that were never generated would leave the texture incomplete, and GL
    // would sample it as black.
    const bool hasMipmaps = m_Filter == TextureFilter::Mipmapped && m_HasPixels && m_Height > 0;
    const Sampling wanted{m_Filter, m_Wrap,
                          hasMipmaps && !IgnoresTextureLimit ? std::max(quality.MasterTextureLimit, 0) : 0,
                          hasMipmaps && quality.AnisotropicFiltering == AnisotropicFiltering::ForceEnable};
    // GL keeps these parameters with the texture object, so they are sent only when they differ
    // from the last ones. The exchange remembers the new ones in the same step.
    if (std::exchange(m_Sampling, wanted) == wanted)
        return;

    const GLint magnify = m_Filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = m_Wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    // One level for each sample costs half of what blending two does.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // A limit of 2 starts at the third level, so a picture 1024 wide is sampled at 256 at most.
    // The -1 lies below level 0 and holds nothing back.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_LOD, wanted.FirstLevel > 0 ? wanted.FirstLevel : -1);
    const float anisotropy = Graphics::Get().Gpu()->Limits().Anisotropy;
    // The parameter belongs to an extension, so it is left alone unless the device reports more
    // than 1. Setting 1 turns the filtering off again after a change of quality.
    if (anisotropy > 1)
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, wanted.IsAnisotropic ? anisotropy : 1);
}

}  // namespace Thalor::Engine
