/*
 * Passes this object's active state, or its opposite, on to the linked objects.
 */
#include "framework/modules/LinkActivation.h"

#include "framework/core/Utility.h"

namespace Thalor::Framework::Modules {

void LinkActivation::Relink()
{
    Utility::Activate(Links, GetObject().IsActive() != Inverse);
}

}  // namespace Thalor::Framework::Modules
