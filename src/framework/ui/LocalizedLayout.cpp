/*
 * Places an element by language on screens that fit AspectRatios; on others nothing is written,
 * not even the captured default.
 */
#include "framework/ui/LocalizedLayout.h"

#include "framework/ui/RtlTransform.h"

namespace Thalor::Framework::UI {

void LocalizedTransform::Apply(RectTransform& rect)
{
    if (RtlTransform::IsCompatibleWithScreen(AspectRatios))
        Choose(Positions, &LocalizedTransformData::Transform, m_DefaultData).ApplyTo(rect);
}

}  // namespace Thalor::Framework::UI
