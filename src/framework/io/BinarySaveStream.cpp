#include "framework/io/BinarySaveStream.h"

namespace Thalor::Framework::IO {

void BinarySaveStream::Write(const Bytes& bytes)
{
    Write(static_cast<int32_t>(bytes.size()));
    if (!bytes.empty())
        WriteBytes(bytes);
}

void BinarySaveStream::WriteRecord(const IStreamable* record)
{
    Write(record != nullptr);
    if (record)
        record->Save(*this);
}

}  // namespace Thalor::Framework::IO
