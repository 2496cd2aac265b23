/*
 * Finds the first pair with the key by a scan, then appends, overwrites or erases it.
 */
#include "framework/core/collections/ObjectDictionary.h"

namespace Thalor::Framework {

void ObjectDictionary::SetKeyValuePair(const std::string& key, std::optional<std::string> value)
{
    const auto found = std::ranges::find(m_Values, key, &ObjectKvp::Key);
    if (found == m_Values.end()) {
        // Even a missing text adds the pair when the key is new.
        m_Values.push_back({key, std::move(value)});
    } else if (value) {
        found->Value = std::move(value);
    } else {
        m_Values.erase(found);
    }
}

}  // namespace Thalor::Framework
