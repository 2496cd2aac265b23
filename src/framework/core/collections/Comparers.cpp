/*
 * Three-way comparisons for sorting: negative puts x first, positive y.
 */
#include "framework/core/collections/Comparers.h"

#include "engine/core/Strings.h"

namespace Thalor::Framework {

int CompareFloats(float x, float y)
{
    // NaN compares false with everything, so it gets its own place, before all numbers; two NaNs
    // are equal.
    if (std::isnan(x) || std::isnan(y))
        return int(std::isnan(y)) - int(std::isnan(x));
    return int(x > y) - int(x < y);
}

int CompareDistances(const IDistance& x, const IDistance& y)
{
    return CompareFloats(x.Distance(), y.Distance());
}

int CompareObjectNames(const SceneObject& x, const SceneObject& y)
{
    const int order = Strings::ToLower(x.Name).compare(Strings::ToLower(y.Name));
    // Names differing only in case are ordered in reverse, "a" before "A".
    return order != 0 ? order : y.Name.compare(x.Name);
}

int CompareComponentNames(const Component& x, const Component& y)
{
    return CompareObjectNames(x.GetObject(), y.GetObject());
}

}  // namespace Thalor::Framework
