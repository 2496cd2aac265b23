#include "online/net/MessageStream.h"

#include "engine/core/Utf8.h"
#include "framework/io/IOErrors.h"
#include "framework/io/XmlDocument.h"

namespace Thalor::Net {

using namespace Framework::IO;

namespace {

constexpr uint8_t MoreGroups = 0x80;
constexpr int GroupBits = 7;

constexpr char32_t FirstPaired = 0x10000;
constexpr char16_t HighSurrogate = 0xD800;
constexpr char16_t LowSurrogate = 0xDC00;
constexpr int SurrogateBits = 10;
constexpr char16_t SurrogateMask = (1 << SurrogateBits) - 1;

void AppendUnits(std::u16string& units, char32_t character)
{
    if (character < FirstPaired) {
        units += char16_t(character);
        return;
    }
    units += char16_t(HighSurrogate + ((character - FirstPaired) >> SurrogateBits));
    units += char16_t(LowSurrogate + (character & SurrogateMask));
}

std::string ToUtf8(std::u16string_view units)
{
    const auto is = [&](size_t i, char16_t half) { return i < units.size() && (units[i] & ~SurrogateMask) == half; };
    std::string text;
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t character = units[i];
        if (is(i, HighSurrogate) && is(i + 1, LowSurrogate))
            character = FirstPaired + ((character & SurrogateMask) << SurrogateBits) + (units[++i] & SurrogateMask);
        Utf8::Append(text, character);
    }
    return text;
}

void RequireUtf8(std::string_view text)
{
    if (Utf8::Encode(Utf8::Decode(text)) != text)
        throw DataFormatError("The text is not UTF-8.");
}

template <class T>
std::span<T> Slice(std::span<T> buffer, size_t offset, size_t count)
{
    if (offset > buffer.size() || count > buffer.size() - offset)
        throw std::out_of_range("Offset and count lie outside the buffer.");
    return buffer.subspan(offset, count);
}

}  // namespace

ByteSpan MessageStream::Unread()
{
    if (!CanRead)
        throw std::logic_error("Can not read from not readable stream");
    const ByteSpan data = GetBuffer();
    return data.subspan(std::min(m_Position, data.size()));
}

ByteSpan MessageStream::ReadBytes(size_t count)
{
    const ByteSpan unread = Unread();
    if (count > unread.size())
        throw EndOfDataError();
    m_Position += count;
    return unread.first(count);
}

size_t MessageStream::Read(std::span<uint8_t> buffer, size_t offset, size_t count)
{
    const std::span<uint8_t> target = Slice(buffer, offset, count);
    const ByteSpan bytes = ReadBytes(std::min(count, Unread().size()));
    std::ranges::copy(bytes, target.begin());
    return bytes.size();
}

char32_t MessageStream::ReadCodePoint()
{
    const ByteSpan unread = Unread();
    const int length = unread.empty() ? 1 : std::max(1, std::countl_one(unread.front()));
    const std::string_view bytes = AsText(ReadBytes(length));
    RequireUtf8(bytes);
    size_t offset = 0;
    return Utf8::Next(bytes, offset);
}

int32_t MessageStream::PeekChar()
{
    if (Unread().empty())
        return -1;
    const size_t position = m_Position;
    const char32_t character = ReadCodePoint();
    m_Position = position;
    return int32_t(character);
}

std::u16string MessageStream::ReadChars(size_t count)
{
    std::u16string units;
    while (units.size() < count)
        AppendUnits(units, ReadCodePoint());
    if (units.size() > count)
        throw DataFormatError("The count of characters ends inside a surrogate pair.");
    return units;
}

size_t MessageStream::ReadLengthPrefix()
{
    size_t length = 0;
    for (int shift = 0; shift < 32; shift += GroupBits) {
        const auto group = ReadRaw<uint8_t>();
        length |= size_t(group & ~MoreGroups) << shift;
        if (!(group & MoreGroups))
            return length;
    }
    throw DataFormatError("The length of a text has too many bytes.");
}

std::string MessageStream::ReadString()
{
    const std::string_view text = AsText(ReadBytes(ReadLengthPrefix()));
    RequireUtf8(text);
    return std::string(text);
}

std::unique_ptr<XmlDocument> MessageStream::ReadXml()
{
    auto document = std::make_unique<XmlDocument>();
    document->LoadXml(ReadString());
    return document;
}

void MessageStream::Write(ByteSpan bytes)
{
    if (!CanWrite)
        throw std::logic_error("Can not write to not writable stream");
    const size_t end = m_Position + bytes.size();
    if (end > GetBuffer().size()) {
        if (m_Fixed)
            throw std::length_error("A stream over a fixed buffer cannot grow.");
        m_Own.resize(end);
    }
    std::ranges::copy(bytes, GetBuffer().begin() + ptrdiff_t(m_Position));
    m_Position = end;
    ByteCounter += int32_t(bytes.size());
}

void MessageStream::Write(ByteSpan buffer, size_t offset, size_t count)
{
    Write(Slice(buffer, offset, count));
}

void MessageStream::Write(std::u16string_view characters)
{
    Write(AsBytes(ToUtf8(characters)));
}

void MessageStream::Write(std::string_view text)
{
    size_t length = text.size();
    for (; length >= MoreGroups; length >>= GroupBits)
        WriteByte(uint8_t(length | MoreGroups));
    WriteByte(uint8_t(length));
    Write(AsBytes(text));
}

void MessageStream::Write(const XmlDocument& document)
{
    Write(document.OuterXml());
}

size_t MessageStream::Seek(int64_t offset, SeekOrigin origin)
{
    const size_t base = origin == SeekOrigin::Begin     ? 0
                        : origin == SeekOrigin::Current ? m_Position
                                                        : GetBuffer().size();
    if (offset < -int64_t(base))
        throw std::out_of_range("Cannot seek to before the beginning of a stream.");
    return m_Position = base + offset;
}

void MessageStream::Close()
{
    *this = MessageStream(std::span<uint8_t>());
}

}  // namespace Thalor::Net
