#pragma once

#include "online/encoding/StreamObject.h"

/// A packet is a record's tree, deflated, followed by its length before deflating.
namespace Ovrel::Encoding::Encoder {

/// The longest plain message that a packet may claim to hold.
inline constexpr int32_t MaxPlainLength = 8 << 20;

Bytes Encode(IStreamable& ds);

/// Throws DataFormatError for a damaged packet.
DictionaryStream Unpack(ByteSpan content);

/// Throws DataFormatError for a damaged packet, or one that holds another kind of record.
template <std::derived_from<IStreamable> T>
T Decode(ByteSpan content, uint16_t& version)
{
    DictionaryStream root = Unpack(content);
    version = root.Version();
    T record;
    record.Load(root);
    return record;
}

template <std::derived_from<IStreamable> T>
T Decode(ByteSpan content)
{
    uint16_t version = 0;
    return Decode<T>(content, version);
}

/// The stream must outlive it.
class DBinaryReader final : public IBinaryReader {
public:
    explicit DBinaryReader(Thalor::Net::MessageStream& reader) : m_Reader(reader) { reader.CanRead = true; }

    bool ReadBoolean() override { return m_Reader.ReadBoolean(); }
    uint8_t ReadByte() override { return uint8_t(m_Reader.ReadByte()); }
    Bytes ReadBytes() override;
    char16_t ReadChar() override { return m_Reader.ReadChar(); }
    std::u16string ReadChars() override { return m_Reader.ReadChars(ReadCount()); }
    double ReadDouble() override { return m_Reader.ReadDouble(); }
    int16_t ReadInt16() override { return m_Reader.ReadInt16(); }
    int32_t ReadInt32() override { return m_Reader.ReadInt32(); }
    int64_t ReadInt64() override { return m_Reader.ReadInt64(); }
    int8_t ReadSByte() override { return m_Reader.ReadSByte(); }
    float ReadSingle() override { return m_Reader.ReadSingle(); }
    std::string ReadString() override { return m_Reader.ReadString(); }
    uint16_t ReadUInt16() override { return m_Reader.ReadUInt16(); }
    uint32_t ReadUInt32() override { return m_Reader.ReadUInt32(); }
    uint64_t ReadUInt64() override { return m_Reader.ReadUInt64(); }
    Decimal ReadDecimal() { return m_Reader.ReadDecimal(); }

private:
    Thalor::Net::MessageStream& m_Reader;
};

/// The stream must outlive it.
class DBinaryWriter final : public IBinaryWriter {
public:
    explicit DBinaryWriter(Thalor::Net::MessageStream& writer) : m_Writer(writer) { writer.CanWrite = true; }

    void Write(std::string_view value) override { m_Writer.Write(value); }
    void Write(float value) override { m_Writer.Write(value); }
    void Write(uint64_t value) override { m_Writer.Write(value); }
    void Write(int64_t value) override { m_Writer.Write(value); }
    void Write(uint32_t value) override { m_Writer.Write(value); }
    void Write(int32_t value) override { m_Writer.Write(value); }
    void Write(uint16_t value) override { m_Writer.Write(value); }
    void Write(int16_t value) override { m_Writer.Write(value); }
    void Write(double value) override { m_Writer.Write(value); }
    void Write(std::u16string_view value) override { WriteCounted(value); }
    void Write(char16_t value) override { m_Writer.Write(value); }
    void Write(ByteSpan value) override { WriteCounted(value); }
    void Write(int8_t value) override { m_Writer.Write(value); }
    void Write(uint8_t value) override { m_Writer.Write(value); }
    void Write(bool value) override { m_Writer.Write(value); }
    void Write(const Decimal& value) { m_Writer.Write(value); }

private:
    template <class Items>
    void WriteCounted(Items items)
    {
        m_Writer.Write(int32_t(items.size()));
        m_Writer.Write(items);
    }

    Thalor::Net::MessageStream& m_Writer;
};

}  // namespace Ovrel::Encoding::Encoder
