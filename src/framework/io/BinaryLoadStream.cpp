#include "framework/io/BinaryLoadStream.h"

#include "framework/io/IOErrors.h"

namespace Thalor::Framework::IO {

void BinaryLoadStream::Fill(Bytes& bytes)
{
    if (const int32_t count = ReadInt(); count > 0)
        bytes = ReadBytes(static_cast<size_t>(count));
}

int32_t BinaryLoadStream::ReadCount()
{
    const int32_t count = ReadInt();
    if (count < 0)
        throw DataFormatError("Negative array count.");
    return count;
}

}  // namespace Thalor::Framework::IO
