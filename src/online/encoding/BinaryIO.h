#pragma once

#include "engine/core/Bytes.h"

#include <string>

/// The form in which records travel to and from the league, squad and friends service.
namespace Ovrel::Encoding {

using Thalor::Engine::Bytes;
using Thalor::Engine::ByteSpan;

/// Arrays of bytes and of characters have their count in front.
class IBinaryReader {
public:
    virtual ~IBinaryReader() = default;
    virtual bool ReadBoolean() = 0;
    virtual uint8_t ReadByte() = 0;
    virtual Bytes ReadBytes() = 0;
    virtual char16_t ReadChar() = 0;
    virtual std::u16string ReadChars() = 0;
    virtual double ReadDouble() = 0;
    virtual int16_t ReadInt16() = 0;
    virtual int32_t ReadInt32() = 0;
    virtual int64_t ReadInt64() = 0;
    virtual int8_t ReadSByte() = 0;
    virtual float ReadSingle() = 0;
    virtual std::string ReadString() = 0;
    virtual uint16_t ReadUInt16() = 0;
    virtual uint32_t ReadUInt32() = 0;
    virtual uint64_t ReadUInt64() = 0;

    /// The count of an array. Throws DataFormatError for a negative one.
    size_t ReadCount();
};

class IBinaryWriter {
public:
    virtual ~IBinaryWriter() = default;
    virtual void Write(std::string_view value) = 0;
    virtual void Write(float value) = 0;
    virtual void Write(uint64_t value) = 0;
    virtual void Write(int64_t value) = 0;
    virtual void Write(uint32_t value) = 0;
    virtual void Write(int32_t value) = 0;
    virtual void Write(uint16_t value) = 0;
    virtual void Write(int16_t value) = 0;
    virtual void Write(double value) = 0;
    virtual void Write(std::u16string_view value) = 0;
    virtual void Write(char16_t value) = 0;
    virtual void Write(ByteSpan value) = 0;
    virtual void Write(int8_t value) = 0;
    virtual void Write(uint8_t value) = 0;
    virtual void Write(bool value) = 0;
};

}  // namespace Ovrel::Encoding
