#pragma once

#include "engine/core/Bytes.h"

#include <array>
#include <bit>
#include <string>

namespace Thalor::Framework::IO {
class XmlDocument;
}

namespace Thalor::Net {

/// Sixteen bytes that travel as they are.
struct Decimal {
    std::array<uint8_t, 16> Bits{};
    bool operator==(const Decimal&) const = default;
};

enum class SeekOrigin : uint8_t { Begin, Current, End };

/// Values in a memory buffer, in their form on the wire: little-endian numbers and UTF-8 text. Reading and writing
/// share one position. Data that ends early or is malformed gives a Framework::IO::DataFormatError.
class MessageStream {
public:
    bool CanRead = false;
    bool CanWrite = false;
    int32_t ByteCounter = 0;  ///< Bytes written since the last reset.

    /// Over a buffer of its own, which grows.
    explicit MessageStream(size_t capacity = 0) { m_Own.reserve(capacity); }
    /// Over the caller's bytes, which must outlive it. It does not grow.
    explicit MessageStream(std::span<uint8_t> buffer) : m_Fixed(buffer) {}

    void ResetByteCounter() { ByteCounter = 0; }

    /// Returns how many bytes there were.
    size_t Read(std::span<uint8_t> buffer, size_t offset, size_t count);
    int32_t ReadByte() { return ReadRaw<uint8_t>(); }
    bool ReadBoolean() { return ReadByte() != 0; }
    int8_t ReadSByte() { return ReadRaw<int8_t>(); }
    int16_t ReadInt16() { return ReadRaw<int16_t>(); }
    uint16_t ReadUInt16() { return ReadRaw<uint16_t>(); }
    int32_t ReadInt32() { return ReadRaw<int32_t>(); }
    uint32_t ReadUInt32() { return ReadRaw<uint32_t>(); }
    int64_t ReadInt64() { return ReadRaw<int64_t>(); }
    uint64_t ReadUInt64() { return ReadRaw<uint64_t>(); }
    float ReadSingle() { return ReadRaw<float>(); }
    double ReadDouble() { return ReadRaw<double>(); }
    Decimal ReadDecimal() { return ReadRaw<Decimal>(); }
    /// The next `count` bytes in place, good until the next write.
    ByteSpan ReadBytes(size_t count);
    /// -1 at the end.
    int32_t PeekChar();
    char16_t ReadChar() { return ReadChars(1).front(); }
    /// `count` is in UTF-16 units.
    std::u16string ReadChars(size_t count);
    std::string ReadString();
    std::unique_ptr<Framework::IO::XmlDocument> ReadXml();

    void Write(ByteSpan bytes);
    void Write(ByteSpan buffer, size_t offset, size_t count);
    void WriteByte(uint8_t value) { Write(value); }
    template <class T>
    requires std::is_arithmetic_v<T>
    void Write(T value) { Write(ByteSpan(std::bit_cast<std::array<uint8_t, sizeof value>>(value))); }
    void Write(const Decimal& value) { Write(ByteSpan(value.Bits)); }
    void Write(char16_t character) { Write(std::u16string_view(&character, 1)); }
    /// Without a count.
    void Write(std::u16string_view characters);
    /// With its length in front.
    void Write(std::string_view text);
    void Write(const Framework::IO::XmlDocument& document);

    /// Returns the new position.
    size_t Seek(int64_t offset, SeekOrigin origin);
    /// Nothing is held back, so there is nothing to do.
    void Flush() {}
    std::span<uint8_t> GetBuffer() { return m_Fixed.value_or(m_Own); }
    /// Lets go of the buffer; nothing can be read or written afterwards.
    void Close();

private:
    static_assert(std::endian::native == std::endian::little);

    template <class T>
    T ReadRaw()
    {
        std::array<uint8_t, sizeof(T)> bytes;
        std::ranges::copy(ReadBytes(sizeof(T)), bytes.begin());
        return std::bit_cast<T>(bytes);
    }

    ByteSpan Unread();
    size_t ReadLengthPrefix();
    char32_t ReadCodePoint();

    Bytes m_Own;
    std::optional<std::span<uint8_t>> m_Fixed;
    size_t m_Position = 0;
};

}  // namespace Thalor::Net
