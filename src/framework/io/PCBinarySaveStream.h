#pragma once

#include "framework/io/BinarySaveStream.h"

#include <filesystem>
#include <iosfwd>

namespace Thalor::Framework::IO {

/// A BinarySaveStream over a file or any byte stream, which it owns. A write that fails throws IOError.
class PCBinarySaveStream final : public BinarySaveStream {
public:
    /// Starts the file anew. Throws IOError when it exists and `overwrite` is off.
    PCBinarySaveStream(const std::filesystem::path& fileName, bool overwrite);
    explicit PCBinarySaveStream(std::unique_ptr<std::ostream> stream);
    ~PCBinarySaveStream() override;

    /// Flushes and releases the byte stream.
    void Close();

    using BinarySaveStream::Write;
    void Write(int32_t value) override;
    void Write(uint32_t value) override;
    void Write(int64_t value) override;
    void Write(uint64_t value) override;
    void Write(int16_t value) override;
    void Write(uint16_t value) override;
    void Write(uint8_t value) override;
    void Write(int8_t value) override;
    void Write(float value) override;
    void Write(double value) override;
    void Write(bool value) override;

private:
    void WriteText(std::optional<std::string_view> text) override;
    void WriteBytes(ByteSpan bytes) override;

    template <class T>
    void WriteNumber(T value);

    std::unique_ptr<std::ostream> m_Stream;
};

}  // namespace Thalor::Framework::IO
