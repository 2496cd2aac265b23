#pragma once

#include "framework/io/StoredKinds.h"

namespace Thalor::Framework::IO {

/// Writes values in the binary save form: little-endian, with no names or tags. The argument's type picks the width.
class BinarySaveStream {
public:
    virtual ~BinarySaveStream() = default;

    virtual void Write(int32_t value) = 0;
    virtual void Write(uint32_t value) = 0;
    virtual void Write(int64_t value) = 0;
    virtual void Write(uint64_t value) = 0;
    virtual void Write(int16_t value) = 0;
    virtual void Write(uint16_t value) = 0;
    virtual void Write(uint8_t value) = 0;
    virtual void Write(int8_t value) = 0;
    virtual void Write(float value) = 0;
    virtual void Write(double value) = 0;
    virtual void Write(bool value) = 0;
    void Write(char) = delete;

    /// A presence byte, then the count of UTF-8 bytes in groups of seven bits, then those bytes.
    void Write(std::string_view text) { WriteText(text); }
    void Write(const char* text) { text ? WriteText(text) : WriteText(std::nullopt); }
    void Write(std::nullopt_t) { WriteText(std::nullopt); }
    void Write(const StoredText auto& text) { WriteText(text); }

    void Write(Enumeration auto value) { Write(static_cast<int32_t>(value)); }

    void Write(Composite auto value)
    {
        VisitParts(value, [this](std::string_view, const auto& part) { this->Write(part); });
    }

    /// A presence byte, then the record's own binary Save.
    void Write(const RecordSlot auto& slot) { WriteRecord(RecordIn(slot)); }

    /// A 32-bit count, then the items.
    template <class T>
    void Write(const std::vector<T>& items)
    {
        Write(static_cast<int32_t>(items.size()));
        for (const T& item : items)
            Write(item);
    }
    void Write(const Bytes& bytes);

protected:
    virtual void WriteText(std::optional<std::string_view> text) = 0;
    /// The bytes alone, with no count.
    virtual void WriteBytes(ByteSpan bytes) = 0;

private:
    void WriteRecord(const IStreamable* record);
};

}  // namespace Thalor::Framework::IO
