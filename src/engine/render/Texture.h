#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/GpuHandle.h"

#include <functional>
#include <memory>
#include <string>

namespace Thalor::Engine {

enum class TextureFilter : uint8_t { Point, Bilinear, Mipmapped };
enum class TextureWrap : uint8_t { Clamp, Repeat };

/// A picture to draw with; (0, 0) is its bottom left. It reaches the GPU when first drawn, so it needs no GL context.
class Texture {
public:
    std::string Name;
    bool IgnoresTextureLimit = false;  ///< Keeps its full detail at every quality level, as the interface must.

    explicit Texture(Bitmap pixels, TextureFilter filter = TextureFilter::Bilinear,
                     TextureWrap wrap = TextureWrap::Clamp);
    virtual ~Texture() = default;

    /// For Assets::Load: a PNG or JPEG, mipmapped and repeating. A missing or damaged file logs an error and gives a
    /// magenta chequer. A sound one is checked by decoding it, then read again from the file when it is drawn.
    static std::shared_ptr<Texture> Load(const std::filesystem::path& file);
    /// Decodes a PNG or JPEG file's content; null when it is damaged.
    static std::shared_ptr<Texture> Decode(ByteSpan file);
    /// A white spot that fades to nothing at its rim.
    static const std::shared_ptr<Texture>& SoftDisc();

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }

    TextureFilter Filter() const { return m_Filter; }
    void SetFilter(TextureFilter filter);
    TextureWrap Wrap() const { return m_Wrap; }
    void SetWrap(TextureWrap wrap) { m_Wrap = wrap; }

    /// Empty for a RenderTexture, whose content is read with ReadPixels(). A picture that can be read again (see
    /// SetRereader) is decoded anew here when it has to be, and the result lasts until the texture is next drawn.
    const Bitmap& Pixels() const;
    /// Lets the pixels leave memory, now and each time the GPU has them: `reread` gives the same pixels again when
    /// they are needed (drawing, a new GL context, Pixels()), or none when it cannot. Any SetPixels() ends this, as the
    /// pixels then differ. Texture::Load gives every picture it reads one.
    void SetRereader(std::function<std::optional<Bitmap>()> reread);
    /// Whether the CPU's copy of the pixels is held now; false for a picture with a rereader that is not being read.
    bool HoldsPixels() const { return !m_IsDropped; }
    /// Replaces the whole picture; the size may change.
    void SetPixels(Bitmap pixels);
    /// Overwrites the area whose first pixel is (x, y) with a bitmap of the same format. Throws if it does not fit.
    void SetPixels(int x, int y, const Bitmap& area);

    /// For the renderer: brings the GPU's copy up to date and binds it to a texture unit.
    void Bind(int unit) const;

protected:
    Texture(int width, int height);
    unsigned GpuId() const { return m_Gpu.Id(); }

private:
    struct Sampling {
        TextureFilter Filter;
        TextureWrap Wrap;
        int FirstLevel;
        bool IsAnisotropic;

        bool operator==(const Sampling&) const = default;
    };

    void Upload() const;
    void ApplySampling() const;
    void Reread() const;
    void DropPixels() const;

    mutable Bitmap m_Pixels;
    PixelFormat m_Format = PixelFormat::Rgba;
    bool m_HasPixels;  ///< False for a RenderTexture.
    std::function<std::optional<Bitmap>()> m_Reread;
    mutable bool m_IsDropped = false;
    int m_Width;
    int m_Height;
    TextureFilter m_Filter = TextureFilter::Bilinear;
    TextureWrap m_Wrap = TextureWrap::Clamp;

    mutable GpuHandle m_Gpu;
    mutable int m_StaleBegin = 0;  ///< The rows that the GPU has not seen yet.
    mutable int m_StaleEnd = 0;
    mutable std::optional<Sampling> m_Sampling;  ///< As the GPU has it.
};

}  // namespace Thalor::Engine
