/*
 * Turns PNG and JPEG files into pixels and back, and gives bounds-checked access to single pixels.
 * Decode tests the signature, the PNG chunk lengths and the stated size before it lets the decoder
 * allocate pixels, and returns nothing when a test fails. Files and bitmaps order their rows in
 * opposite ways, so Decode flips once after reading and Encode flips its own copy before writing.
 */
#include "engine/render/Bitmap.h"

#include "engine/storage/Files.h"

#include <stb_image.h>
#include <stb_image_write.h>

namespace Thalor::Engine {
namespace {

/// Downloaded pictures are decoded too, so a few bytes must not be able to claim gigabytes.
constexpr int64_t MaxDecodedPixels = 8192 * 4096;

bool IsPngOrJpeg(ByteSpan file)
{
    // A file shorter than the signature does not match, so Decode can read file[0] after this test
    // even if the file was empty.
    const std::string_view text = AsText(file);
    return text.starts_with("\x89PNG") || text.starts_with("\xFF\xD8");
}

/// The decoder sizes its buffer by the length that a chunk claims before it reads the chunk, so a few bytes could claim
/// gigabytes. A chunk that claims more than the rest of the file is damage, which the decoder would refuse after that.
bool ChunksFitInFile(ByteSpan png)
{
    constexpr size_t SignatureSize = 8;
    constexpr size_t FrameSize = 12;  // length, type and check
    for (size_t at = SignatureSize; at + FrameSize <= png.size();) {
        const ByteSpan frame = png.subspan(at, FrameSize);
        const size_t length = size_t(frame[0]) << 24 | size_t(frame[1]) << 16 | size_t(frame[2]) << 8 | frame[3];
        // The loop condition keeps this subtraction from wrapping. A 13-byte chunk at 8 needs a
        // file of at least 33 bytes and moves `at` to 33.
        if (length > png.size() - at - FrameSize)
            return false;
        if (AsText(frame.subspan(4, 4)) == "IEND")
            break;
        at += FrameSize + length;
    }
    return true;
}

void AppendTo(void* file, void* data, int size)
{
    // The writer may deliver a file in several pieces, so each is added at the end.
    auto& bytes = *static_cast<Bytes*>(file);
    const auto* first = static_cast<const uint8_t*>(data);
    bytes.insert(bytes.end(), first, first + size);
}

/// Image files start at the top row.
template <class Writer>
Bytes Encode(Bitmap bitmap, Writer write)
{
    Bytes file;
    bitmap.FlipRows();
    if (bitmap.Bytes().empty() || !write(&file, bitmap.Bytes().data()))
        throw std::runtime_error("The picture cannot be encoded");
    return file;
}

uint8_t ToByte(float channel)
{
    // Without the clamp, a channel of 2 would give 510, which the cast would wrap to 254.
    return uint8_t(Math::RoundToInt(Math::Clamp01(channel) * 255));
}

}  // namespace

Bitmap::Bitmap(int width, int height, PixelFormat format) : m_Width(width), m_Height(height), m_Format(format)
{
    if (width < 0 || height < 0)
        throw std::invalid_argument("A bitmap's size cannot be negative");
    m_Bytes.resize(size_t(width) * size_t(height) * size_t(BytesPerPixel()));
}

std::optional<Bitmap> Bitmap::Decode(ByteSpan file)
{
    if (!IsPngOrJpeg(file) || !std::in_range<int>(file.size()) || (file[0] == 0x89 && !ChunksFitInFile(file)))
        return std::nullopt;
    const int size = int(file.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    // This reads only the header. The product is taken in 64 bits, since two large sides could
    // overflow an int and slip under the limit.
    if (!stbi_info_from_memory(file.data(), size, &width, &height, &channels) ||
        int64_t(width) * height > MaxDecodedPixels)
        return std::nullopt;

    // Four channels are asked for whatever the file holds, so the buffer is exactly as large as
    // the Rgba bitmap it is copied into.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(file.data(), size, &width, &height, &channels, STBI_rgb_alpha), stbi_image_free);
    if (!pixels)
        return std::nullopt;
    Bitmap bitmap(width, height);
    std::copy_n(pixels.get(), bitmap.m_Bytes.size(), bitmap.m_Bytes.begin());
    bitmap.FlipRows();
    return bitmap;
}

Bytes Bitmap::EncodePng() const
{
    return Encode(*this, [&](void* file, const uint8_t* rows) {
        // A stride of 0 means rows without padding. An Alpha bitmap has one channel, so its
        // coverage is written as grey.
        return stbi_write_png_to_func(AppendTo, file, m_Width, m_Height, BytesPerPixel(), rows, 0);
    });
}

Bytes Bitmap::EncodeJpg(int quality) const
{
    return Encode(*this, [&](void* file, const uint8_t* rows) {
        return stbi_write_jpg_to_func(AppendTo, file, m_Width, m_Height, BytesPerPixel(), rows, quality);
    });
}

void Bitmap::SavePng(const std::filesystem::path& path) const
{
    Files::Write(path, EncodePng());
}

Color Bitmap::Pixel(int x, int y) const
{
    const uint8_t* pixel = &m_Bytes[OffsetOf(x, y)];
    const auto channel = [&](int index) { return float(pixel[index]) / 255; };
    if (m_Format == PixelFormat::Alpha)
        return Color::White.WithAlpha(channel(0));
    return {channel(0), channel(1), channel(2), channel(3)};
}

void Bitmap::SetPixel(int x, int y, const Color& color)
{
    uint8_t* pixel = &m_Bytes[OffsetOf(x, y)];
    // Three steps bring the pointer to the alpha byte. An Alpha bitmap has only that byte, so the
    // colour is dropped.
    if (m_Format == PixelFormat::Rgba) {
        *pixel++ = ToByte(color.R);
        *pixel++ = ToByte(color.G);
        *pixel++ = ToByte(color.B);
    }
    *pixel = ToByte(color.A);
}

void Bitmap::FlipRows()
{
    const ptrdiff_t stride = ptrdiff_t(m_Width) * BytesPerPixel();
    // The middle row of an odd height stays put: of 5 rows, 0 swaps with 4 and 1 with 3.
    for (int row = 0; row < m_Height / 2; ++row) {
        const auto lower = m_Bytes.begin() + row * stride;
        std::swap_ranges(lower, lower + stride, m_Bytes.end() - (row + 1) * stride);
    }
}

void Bitmap::MakeOpaque()
{
    const size_t step = size_t(BytesPerPixel());
    for (size_t alpha = step - 1; alpha < m_Bytes.size(); alpha += step)
        m_Bytes[alpha] = 255;
}

size_t Bitmap::OffsetOf(int x, int y) const
{
    // An offset inside the buffer is not enough: x equal to the width would reach the next row's
    // first pixel.
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height)
        throw std::out_of_range("The pixel lies outside the bitmap");
    return (size_t(y) * size_t(m_Width) + size_t(x)) * size_t(BytesPerPixel());
}

}  // namespace Thalor::Engine
