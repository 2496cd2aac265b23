#include "online/encoding/Encoder.h"

#include "engine/core/Compression.h"

#include <cstring>

namespace Ovrel::Encoding::Encoder {

using Thalor::Net::MessageStream;
namespace Compression = Thalor::Engine::Compression;

namespace {

constexpr size_t TrailerSize = sizeof(int32_t);

Bytes Inflate(ByteSpan body)
{
    try {
        return Compression::Decompress(body, Compression::Container::RawDeflate, MaxPlainLength);
    } catch (const std::runtime_error& error) {
        throw DataFormatError(error.what());
    }
}

}  // namespace

Bytes Encode(IStreamable& ds)
{
    DictionaryStream root;
    ds.Save(root);
    MessageStream plain;
    DBinaryWriter writer(plain);
    root.WriteTo(writer);

    Bytes packet = Compression::Compress(plain.GetBuffer(), Compression::Container::RawDeflate);
    const auto trailer = std::bit_cast<std::array<uint8_t, TrailerSize>>(plain.ByteCounter);
    packet.insert(packet.end(), trailer.begin(), trailer.end());
    return packet;
}

DictionaryStream Unpack(ByteSpan content)
{
    if (content.size() < TrailerSize)
        throw Thalor::Framework::IO::EndOfDataError();
    int32_t length = 0;
    std::memcpy(&length, content.last(TrailerSize).data(), TrailerSize);
    if (length < 0 || length > MaxPlainLength)
        throw DataFormatError(fmt::format("A packet cannot hold {} bytes.", length));

    Bytes plain = Inflate(content.first(content.size() - TrailerSize));
    if (plain.size() < size_t(length))
        throw DataFormatError("The packet holds less than its length says.");

    MessageStream stream(std::span<uint8_t>(plain).first(length));
    DBinaryReader reader(stream);
    DictionaryStream root;
    root.ReadFrom(reader);
    return root;
}

Bytes DBinaryReader::ReadBytes()
{
    const ByteSpan bytes = m_Reader.ReadBytes(ReadCount());
    return {bytes.begin(), bytes.end()};
}

}  // namespace Ovrel::Encoding::Encoder
