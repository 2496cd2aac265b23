#pragma once

#include "framework/io/BinaryLoadStream.h"

#include <filesystem>
#include <iosfwd>

namespace Thalor::Framework::IO {

/// A BinaryLoadStream over a file or any byte stream, which it owns.
class PCBinaryLoadStream final : public BinaryLoadStream {
public:
    /// Throws FileNotFoundError when there is no such file.
    explicit PCBinaryLoadStream(const std::filesystem::path& fileName);
    explicit PCBinaryLoadStream(std::unique_ptr<std::istream> stream);
    ~PCBinaryLoadStream() override;

    /// Releases the byte stream.
    void Close();

    int32_t ReadInt() override;
    uint32_t ReadUInt() override;
    int64_t ReadLong() override;
    uint64_t ReadULong() override;
    int16_t ReadShort() override;
    uint16_t ReadUShort() override;
    uint8_t ReadByte() override;
    int8_t ReadSByte() override;
    float ReadFloat() override;
    double ReadDouble() override;
    bool ReadBoolean() override;
    std::optional<std::string> ReadString() override;

private:
    Bytes ReadBytes(size_t count) override;

    template <class T>
    T ReadNumber();
    size_t ReadLengthPrefix();
    size_t ReadUpTo(void* target, size_t count);

    std::unique_ptr<std::istream> m_Stream;
};

}  // namespace Thalor::Framework::IO
