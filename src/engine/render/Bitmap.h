#pragma once

#include "engine/core/Bytes.h"
#include "engine/core/Color.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace Thalor::Engine {

enum class PixelFormat : uint8_t {
    Rgba,   ///< Four bytes: display colour and straight alpha.
    Alpha,  ///< One byte of coverage; drawn as white.
};

/// Pixels in memory. Row 0 is the bottom row, as texture coordinates start at the bottom left.
class Bitmap {
public:
    Bitmap() = default;
    /// Starts transparent. Throws std::invalid_argument for a negative size.
    Bitmap(int width, int height, PixelFormat format = PixelFormat::Rgba);

    /// Reads a PNG or JPEG file's content; none when it is damaged or absurdly large.
    static std::optional<Bitmap> Decode(ByteSpan file);
    Engine::Bytes EncodePng() const;
    Engine::Bytes EncodeJpg(int quality = 90) const;
    /// Creates the folder when it is missing. Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& path) const;

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    PixelFormat Format() const { return m_Format; }
    int BytesPerPixel() const { return m_Format == PixelFormat::Rgba ? 4 : 1; }
    std::span<uint8_t> Bytes() { return m_Bytes; }
    ByteSpan Bytes() const { return m_Bytes; }

    /// Both throw std::out_of_range outside the bitmap.
    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);

    void FlipRows();
    void MakeOpaque();

private:
    size_t OffsetOf(int x, int y) const;

    int m_Width = 0;
    int m_Height = 0;
    PixelFormat m_Format = PixelFormat::Rgba;
    Engine::Bytes m_Bytes;
};

}  // namespace Thalor::Engine
