/*
 * Passes nested records and list counts on in the field list's own direction, saving or loading.
 */
#include "online/service/Record.h"

namespace Ovrel::Service {

void FieldList::Child(std::string_view name, Encoding::IStreamable& record)
{
    if (m_IsSaving)
        record.Save(m_Node.Get(name));
    else
        record.Load(m_Node.Get(name));
}

size_t FieldList::Count(uint8_t key, size_t size)
{
    auto count = int32_t(size);
    (*this)(key, count);
    // A count of -1 or 10001 throws here, before List resizes its vector.
    if (!m_IsSaving && (count < 0 || count > MaxListLength))
        throw Encoding::DataFormatError(fmt::format("A list cannot have {} items.", count));
    return count;
}

}  // namespace Ovrel::Service
