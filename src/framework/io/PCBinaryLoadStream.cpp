/*
 * Turns a byte stream back into numbers, flags and strings. Every read ends in ReadUpTo, which
 * reports how many bytes came. ReadNumber turns a shortfall into EndOfDataError, while ReadBytes
 * returns the short result and leaves the judgement to its caller. A string is a presence byte, a
 * length in 7-bit groups and then its bytes.
 */
#include "framework/io/PCBinaryLoadStream.h"

#include "framework/io/IOErrors.h"

#include <fstream>
#include <limits>

namespace Thalor::Framework::IO {
namespace {

std::unique_ptr<std::istream> OpenFile(const std::filesystem::path& fileName)
{
    if (fileName.empty())
        throw std::invalid_argument(InvalidFileNameMessage);
    // A directory counts as not found too, since only a regular file passes.
    if (!std::filesystem::is_regular_file(fileName))
        throw FileNotFoundError();

    auto file = std::make_unique<std::ifstream>(fileName, std::ios::binary);
    if (!*file)
        throw IOError("Can not open " + fileName.string());
    return file;
}

}  // namespace

PCBinaryLoadStream::PCBinaryLoadStream(const std::filesystem::path& fileName) : PCBinaryLoadStream(OpenFile(fileName))
{}

PCBinaryLoadStream::PCBinaryLoadStream(std::unique_ptr<std::istream> stream) : m_Stream(std::move(stream))
{
    if (!m_Stream)
        throw std::invalid_argument("Stream is null.");
    if (!*m_Stream)
        throw std::invalid_argument("Stream is not readable.");
}

PCBinaryLoadStream::~PCBinaryLoadStream() = default;

void PCBinaryLoadStream::Close()
{
    m_Stream.reset();
}

template <class T>
T PCBinaryLoadStream::ReadNumber()
{
    // The bytes go straight into the value in memory order, as the save stream wrote them.
    T value{};
    if (ReadUpTo(&value, sizeof(T)) < sizeof(T))
        throw EndOfDataError();
    return value;
}

// clang-format off
int32_t PCBinaryLoadStream::ReadInt() { return ReadNumber<int32_t>(); }
uint32_t PCBinaryLoadStream::ReadUInt() { return ReadNumber<uint32_t>(); }
int64_t PCBinaryLoadStream::ReadLong() { return ReadNumber<int64_t>(); }
uint64_t PCBinaryLoadStream::ReadULong() { return ReadNumber<uint64_t>(); }
int16_t PCBinaryLoadStream::ReadShort() { return ReadNumber<int16_t>(); }
uint16_t PCBinaryLoadStream::ReadUShort() { return ReadNumber<uint16_t>(); }
uint8_t PCBinaryLoadStream::ReadByte() { return ReadNumber<uint8_t>(); }
int8_t PCBinaryLoadStream::ReadSByte() { return ReadNumber<int8_t>(); }
float PCBinaryLoadStream::ReadFloat() { return ReadNumber<float>(); }
double PCBinaryLoadStream::ReadDouble() { return ReadNumber<double>(); }
bool PCBinaryLoadStream::ReadBoolean() { return ReadByte() != 0; }
// clang-format on

std::optional<std::string> PCBinaryLoadStream::ReadString()
{
    // The presence byte tells "none" from an empty text: 0 gives nullopt, while 1 followed by
    // length 0 gives an empty string.
    if (!ReadBoolean())
        return std::nullopt;

    const size_t length = ReadLengthPrefix();
    const Bytes bytes = ReadBytes(length);
    if (bytes.size() < length)
        throw EndOfDataError();
    return std::string(bytes.begin(), bytes.end());
}

Bytes PCBinaryLoadStream::ReadBytes(size_t count)
{
    constexpr size_t chunkSize = 4096;

    Bytes bytes;
    // Growing by at most 4096 bytes a step keeps a damaged, huge length from allocating everything
    // before the data runs out. A count of 10000 is read as 4096, 4096 and 1808.
    while (bytes.size() < count) {
        const size_t start = bytes.size();
        const size_t wanted = std::min(count - start, chunkSize);
        bytes.resize(start + wanted);
        const size_t got = ReadUpTo(&bytes[start], wanted);
        // Cuts off the zeros that the resize added and the read did not fill.
        bytes.resize(start + got);
        if (got < wanted)
            break;
    }
    return bytes;
}

size_t PCBinaryLoadStream::ReadLengthPrefix()
{
    constexpr int maxGroups = 5;

    uint64_t length = 0;
    // Each byte carries seven bits, lowest group first, and its top bit says that more follow:
    // 0xAC 0x02 gives 44 + (2 << 7) = 300.
    for (int group = 0; group < maxGroups; ++group) {
        const uint8_t byte = ReadByte();
        length |= static_cast<uint64_t>(byte & 0x7F) << (7 * group);
        // The fifth group shifts by 28 and can pass 32 bits, so the sum is 64 bits wide and is
        // checked before it is returned.
        if (length > std::numeric_limits<int32_t>::max())
            break;
        if (byte < 0x80)
            return length;
    }
    throw DataFormatError("Invalid string length.");
}

size_t PCBinaryLoadStream::ReadUpTo(void* target, size_t count)
{
    if (!m_Stream)
        throw std::logic_error("Stream is closed.");
    m_Stream->read(static_cast<char*>(target), static_cast<std::streamsize>(count));
    return static_cast<size_t>(m_Stream->gcount());
}

}  // namespace Thalor::Framework::IO
