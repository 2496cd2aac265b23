/*
 * Writes values as the raw bytes that PCBinaryLoadStream reads back. All output passes through
 * WriteBytes, which checks the stream after each write. A failure that buffering held back shows
 * only at the flush in Close, so call Close to learn whether the data got out; the destructor
 * reports nothing.
 */
#include "framework/io/PCBinarySaveStream.h"

#include "framework/io/IOErrors.h"

#include <array>
#include <bit>
#include <fstream>

namespace Thalor::Framework::IO {
namespace {

// The int32_t 1 is stored as 01 00 00 00. A big-endian build would store the bytes reversed, so it
// is refused here.
static_assert(std::endian::native == std::endian::little, "Numbers are stored as they lie in memory");

std::unique_ptr<std::ostream> CreateFile(const std::filesystem::path& fileName, bool overwrite)
{
    if (fileName.empty())
        throw std::invalid_argument(InvalidFileNameMessage);
    // This has to come before the open, because trunc empties an existing file at once.
    if (!overwrite && std::filesystem::exists(fileName))
        throw IOError("Can not overwite file.");

    auto file = std::make_unique<std::ofstream>(fileName, std::ios::binary | std::ios::trunc);
    if (!*file)
        throw IOError("Can not create " + fileName.string());
    return file;
}

void CheckWritten(const std::ostream& stream)
{
    if (!stream)
        throw IOError("Can not write to the stream.");
}

}  // namespace

PCBinarySaveStream::PCBinarySaveStream(const std::filesystem::path& fileName, bool overwrite)
    : PCBinarySaveStream(CreateFile(fileName, overwrite))
{}

PCBinarySaveStream::PCBinarySaveStream(std::unique_ptr<std::ostream> stream) : m_Stream(std::move(stream))
{
    if (!m_Stream)
        throw std::invalid_argument("Stream is null.");
    if (!*m_Stream)
        throw std::invalid_argument("Stream is not writable.");
}

PCBinarySaveStream::~PCBinarySaveStream() = default;

void PCBinarySaveStream::Close()
{
    // The stream leaves the member before the flush, so it is released even when the check throws,
    // and a second Close finds null and does nothing.
    if (const auto stream = std::move(m_Stream))
        CheckWritten(stream->flush());
}

template <class T>
void PCBinarySaveStream::WriteNumber(T value)
{
    WriteBytes(std::bit_cast<std::array<uint8_t, sizeof(T)>>(value));
}

// clang-format off
void PCBinarySaveStream::Write(int32_t value) { WriteNumber(value); }
void PCBinarySaveStream::Write(uint32_t value) { WriteNumber(value); }
void PCBinarySaveStream::Write(int64_t value) { WriteNumber(value); }
void PCBinarySaveStream::Write(uint64_t value) { WriteNumber(value); }
void PCBinarySaveStream::Write(int16_t value) { WriteNumber(value); }
void PCBinarySaveStream::Write(uint16_t value) { WriteNumber(value); }
void PCBinarySaveStream::Write(uint8_t value) { WriteNumber(value); }
void PCBinarySaveStream::Write(int8_t value) { WriteNumber(value); }
void PCBinarySaveStream::Write(float value) { WriteNumber(value); }
void PCBinarySaveStream::Write(double value) { WriteNumber(value); }
void PCBinarySaveStream::Write(bool value) { WriteNumber(value); }
// clang-format on

void PCBinarySaveStream::WriteText(std::optional<std::string_view> text)
{
    // An absent text is this one byte alone, with no length after it.
    Write(text.has_value());
    if (!text)
        return;

    size_t length = text->size();
    // Writes the low seven bits first, with the top bit set while more follow. For 300 the cast
    // keeps 0xAC, then 300 >> 7 leaves 2, written as 0x02. A length below 128 skips the loop and
    // takes one byte.
    for (; length >= 0x80; length >>= 7)
        Write(static_cast<uint8_t>(length | 0x80));
    Write(static_cast<uint8_t>(length));
    WriteBytes(AsBytes(*text));
}

void PCBinarySaveStream::WriteBytes(ByteSpan bytes)
{
    if (!m_Stream)
        throw std::logic_error("Stream is closed.");
    CheckWritten(m_Stream->write(AsText(bytes).data(), std::ssize(bytes)));
}

}  // namespace Thalor::Framework::IO
