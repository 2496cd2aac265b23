#include "online/encoding/StreamObject.h"

namespace Ovrel::Encoding {

namespace {

/// No count is trusted with an allocation: the array grows as its items are really read.
template <class T>
std::vector<T> ReadArray(IBinaryReader& reader, T (IBinaryReader::*readItem)())
{
    std::vector<T> items;
    for (size_t count = reader.ReadCount(); count > 0; --count)
        items.push_back((reader.*readItem)());
    return items;
}

enum class DataType : uint8_t {
    Boolean = 0,
    Byte = 1,
    Double = 2,
    Int16 = 3,
    Int32 = 4,
    Int64 = 5,
    SByte = 6,
    Single = 7,
    String = 8,
    UInt16 = 9,
    UInt32 = 10,
    UInt64 = 11,
    Char = 12,
    ByteArray = 13,
    LongArray = 14,
    IntArray = 15,
    SingleArray = 16,
    CharArray = 17,
    StringArray = 18,
    BooleanArray = 19,
};

EntryValue ReadValue(IBinaryReader& reader, DataType type)
{
    switch (type) {
    case DataType::Boolean: return reader.ReadBoolean();
    case DataType::Byte: return reader.ReadByte();
    case DataType::Double: return reader.ReadDouble();
    case DataType::Int16: return reader.ReadInt16();
    case DataType::Int32: return reader.ReadInt32();
    case DataType::Int64: return reader.ReadInt64();
    case DataType::SByte: return reader.ReadSByte();
    case DataType::Single: return reader.ReadSingle();
    case DataType::String: return reader.ReadString();
    case DataType::UInt16: return reader.ReadUInt16();
    case DataType::UInt32: return reader.ReadUInt32();
    case DataType::UInt64: return reader.ReadUInt64();
    case DataType::Char: return reader.ReadChar();
    case DataType::ByteArray: return reader.ReadBytes();
    case DataType::LongArray: return ReadArray(reader, &IBinaryReader::ReadInt64);
    case DataType::IntArray: return ReadArray(reader, &IBinaryReader::ReadInt32);
    case DataType::SingleArray: return ReadArray(reader, &IBinaryReader::ReadSingle);
    case DataType::CharArray: return reader.ReadChars();
    case DataType::StringArray: return ReadArray(reader, &IBinaryReader::ReadString);
    case DataType::BooleanArray: return ReadArray(reader, &IBinaryReader::ReadBoolean);
    }
    throw DataFormatError("invalid DateType");
}

template <class T>
void WriteValue(IBinaryWriter& writer, const T& value)
{
    if constexpr (requires { writer.Write(value); }) {
        writer.Write(value);
    } else {
        writer.Write(int32_t(value.size()));
        for (const typename T::value_type& item : value)
            writer.Write(item);
    }
}

}  // namespace

size_t IBinaryReader::ReadCount()
{
    const int32_t count = ReadInt32();
    if (count < 0)
        throw DataFormatError("An array has a negative count.");
    return count;
}

/// Lets this file, and no other, make a plain node.
struct StreamObject::Child final : StreamObject {};

StreamObject& StreamObject::Get(std::string_view key)
{
    if (const auto found = m_FirstByName.find(key); found != m_FirstByName.end())
        return *found->second;
    auto child = std::make_unique<Child>();
    child->m_Key = key;
    return Append(std::move(child));
}

StreamObject& StreamObject::Append(std::unique_ptr<StreamObject> child)
{
    m_FirstByName.try_emplace(child->m_Key, child.get());
    return *m_Objects.emplace_back(std::move(child));
}

const EntryValue* StreamObject::Find(uint8_t key) const
{
    const auto found = std::ranges::find(m_List, key, &KeyValue::Key);
    return found != m_List.end() ? &found->Value : nullptr;
}

void StreamObject::ReadNode(IBinaryReader& reader, int depth)
{
    if (depth > MaxDepth)
        throw DataFormatError("The nodes are nested too deeply.");
    m_Key = reader.ReadString();

    m_List.clear();
    for (int32_t count = reader.ReadInt32(); count > 0; --count) {
        const auto type = DataType(reader.ReadByte());
        const uint8_t key = reader.ReadByte();
        m_List.push_back({key, ReadValue(reader, type)});
    }

    m_FirstByName.clear();
    m_Objects.clear();
    for (int32_t count = reader.ReadInt32(); count > 0; --count) {
        auto child = std::make_unique<Child>();
        child->ReadNode(reader, depth + 1);
        Append(std::move(child));
    }
}

void StreamObject::WriteTo(IBinaryWriter& writer) const
{
    writer.Write(m_Key);
    writer.Write(int32_t(m_List.size()));
    for (const KeyValue& entry : m_List) {
        writer.Write(uint8_t(entry.Value.index()));
        writer.Write(entry.Key);
        std::visit([&](const auto& value) { WriteValue(writer, value); }, entry.Value);
    }
    writer.Write(int32_t(m_Objects.size()));
    for (const auto& child : m_Objects)
        child->WriteTo(writer);
}

void DictionaryStream::ReadFrom(IBinaryReader& reader)
{
    m_Version = reader.ReadUInt16();
    StreamObject::ReadFrom(reader);
}

void DictionaryStream::WriteTo(IBinaryWriter& writer) const
{
    writer.Write(VS);
    StreamObject::WriteTo(writer);
}

}  // namespace Ovrel::Encoding
