/*
 * Hashes a price and names its fields for the snapshot.
 */
#include "framework/managers/economy/Price.h"

namespace Thalor::Framework::Managers {

size_t Price::GetHashCode() const
{
    // The uint32_t cast keeps the sign bits of a negative count out of the currency's upper half.
    return std::hash<uint64_t>()(uint64_t(Currency) << 32 | uint32_t(Count));
}

void Price::ListFields(IO::FieldList& fields)
{
    fields("Count", Count);
    fields("Currency", Currency);
}

}  // namespace Thalor::Framework::Managers
