/*
 * The first entry that fits wins, so a specific type must stand before a None entry of the same
 * source.
 */
#include "framework/core/health/DamageModifier.h"

namespace Thalor::Framework {

float DamageModifier::GetFactor(const HitEventArgs& args) const
{
    for (const Modify& entry : Modifies)
        if (entry.Source == args.Source() && args.IsTypeOf(entry.Type))
            return entry.Factor;
    return 1;
}

}  // namespace Thalor::Framework
