/*
 * Searches from front to back; a name that is not there gives an empty optional, which differs
 * from a value of 0.
 */
#include "framework/ai/BehaviorParameter.h"

#include <algorithm>

namespace Thalor::Framework::AI {

std::optional<float> BehaviorParameterCollection::GetValue(std::string_view name) const
{
    const auto found = std::ranges::find(m_Parameters, name, &BehaviorParameter::Name);
    return found == m_Parameters.end() ? std::nullopt : std::optional(found->Value);
}

}  // namespace Thalor::Framework::AI
