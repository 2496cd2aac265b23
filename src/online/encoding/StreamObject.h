#pragma once

#include "framework/io/IOErrors.h"
#include "online/encoding/BinaryIO.h"
#include "online/net/MessageStream.h"

#include <map>
#include <variant>

namespace Ovrel::Encoding {

using Thalor::Framework::IO::DataFormatError;
using Thalor::Net::Decimal;

/// An entry was read as another type than it has.
class InvalidCastError : public DataFormatError {
public:
    explicit InvalidCastError(uint8_t key) : DataFormatError(fmt::format("Entry {} has another type.", key)) {}
};

/// What an entry can hold. The position of each alternative is its tag on the wire.
using EntryValue = std::variant<bool, uint8_t, double, int16_t, int32_t, int64_t, int8_t, float, std::string, uint16_t,
                                uint32_t, uint64_t, char16_t, Bytes, std::vector<int64_t>, std::vector<int32_t>,
                                std::vector<float>, std::u16string, std::vector<std::string>, std::vector<bool>>;

/// Exactly the type of an alternative, so that no conversion can pick the wrong tag.
template <class T>
concept EntryType = requires(EntryValue value)
{
    value.template emplace<T>();
};

/// A node of a message: typed values under one-byte keys, and named children. Keys and names may repeat; the first
/// wins.
class StreamObject {
public:
    /// How deep a tree that is read may be.
    static constexpr int MaxDepth = 64;

    StreamObject(StreamObject&&) = default;
    virtual ~StreamObject() = default;

    const std::string& Key() const { return m_Key; }

    /// The child of that name, which is made if there is none. It lives until this node is read anew.
    StreamObject& Get(std::string_view key);
    bool HasObject(std::string_view key) const { return m_FirstByName.contains(key); }

    /// Appends; it never replaces.
    template <EntryType T>
    void Set(uint8_t key, T value)
    {
        m_List.push_back({key, EntryValue(std::in_place_type<T>, std::move(value))});
    }
    void Set(uint8_t key, const char* text) { Set(key, std::string(text)); }
    bool HasKey(uint8_t key) const { return Find(key) != nullptr; }

    /// Never converts: throws InvalidCastError when the entry has another type.
    template <class T>
    T Read(uint8_t key, const T& defaultValue) const
    {
        const EntryValue* value = Find(key);
        if (!value)
            return defaultValue;
        if constexpr (EntryType<T>) {
            if (const T* typed = std::get_if<T>(value))
                return *typed;
        }
        throw InvalidCastError(key);
    }

    bool GetBoolean(uint8_t key, bool defaultValue) const { return Read(key, defaultValue); }
    uint8_t GetByte(uint8_t key, uint8_t defaultValue) const { return Read(key, defaultValue); }
    Decimal GetDecimal(uint8_t key, Decimal defaultValue) const { return Read(key, defaultValue); }
    double GetDouble(uint8_t key, double defaultValue) const { return Read(key, defaultValue); }
    int16_t GetInt16(uint8_t key, int16_t defaultValue) const { return Read(key, defaultValue); }
    int32_t GetInt32(uint8_t key, int32_t defaultValue) const { return Read(key, defaultValue); }
    int64_t GetInt64(uint8_t key, int64_t defaultValue) const { return Read(key, defaultValue); }
    int8_t GetSByte(uint8_t key, int8_t defaultValue) const { return Read(key, defaultValue); }
    float GetSingle(uint8_t key, float defaultValue) const { return Read(key, defaultValue); }
    uint16_t GetUInt16(uint8_t key, uint16_t defaultValue) const { return Read(key, defaultValue); }
    uint32_t GetUInt32(uint8_t key, uint32_t defaultValue) const { return Read(key, defaultValue); }
    uint64_t GetUInt64(uint8_t key, uint64_t defaultValue) const { return Read(key, defaultValue); }
    std::string GetString(uint8_t key, const std::string& defaultValue) const { return Read(key, defaultValue); }
    Bytes GetByteArray(uint8_t key, const Bytes& defaultValue) const { return Read(key, defaultValue); }
    std::vector<int64_t> GetInt64Array(uint8_t key, const std::vector<int64_t>& defaultValue) const
    {
        return Read(key, defaultValue);
    }
    std::vector<int32_t> GetInt32Array(uint8_t key, const std::vector<int32_t>& defaultValue) const
    {
        return Read(key, defaultValue);
    }
    std::vector<float> GetSingleArray(uint8_t key, const std::vector<float>& defaultValue) const
    {
        return Read(key, defaultValue);
    }
    std::vector<std::string> GetStringArray(uint8_t key, const std::vector<std::string>& defaultValue) const
    {
        return Read(key, defaultValue);
    }
    std::vector<bool> GetBooleanArray(uint8_t key, const std::vector<bool>& defaultValue) const
    {
        return Read(key, defaultValue);
    }

    /// Throws DataFormatError.
    virtual void ReadFrom(IBinaryReader& reader) { ReadNode(reader, 0); }
    virtual void WriteTo(IBinaryWriter& writer) const;

protected:
    StreamObject() = default;

private:
    struct KeyValue {
        uint8_t Key;
        EntryValue Value;
    };
    struct Child;

    const EntryValue* Find(uint8_t key) const;
    StreamObject& Append(std::unique_ptr<StreamObject> child);
    void ReadNode(IBinaryReader& reader, int depth);

    std::vector<KeyValue> m_List;
    std::vector<std::unique_ptr<StreamObject>> m_Objects;
    std::map<std::string, StreamObject*, std::less<>> m_FirstByName;
    std::string m_Key = "Root";
};

/// The root of a message.
class DictionaryStream final : public StreamObject {
public:
    /// The version that is written, whatever was read.
    static constexpr uint16_t VS = 1;

    uint16_t Version() const { return m_Version; }

    void ReadFrom(IBinaryReader& reader) override;
    void WriteTo(IBinaryWriter& writer) const override;

private:
    uint16_t m_Version = VS;
};

/// A record that keeps its fields in a node.
class IStreamable {
public:
    virtual ~IStreamable() = default;
    virtual void Save(StreamObject& writer) = 0;
    virtual void Load(StreamObject& reader) = 0;
};

}  // namespace Ovrel::Encoding
