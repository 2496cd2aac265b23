/*
 * Turns the alpha of the object's Fading into a placement: In and Out start the fade, and Update
 * applies the interpolated placement while it runs.
 */
#include "framework/ui/InOutTransform.h"

namespace Thalor::Framework::UI {

void InOutTransform::In()
{
    GetObject().Require<Fading>().FadeToZero();
}

void InOutTransform::Out()
{
    GetObject().Require<Fading>().FadeToOne();
}

void InOutTransform::GetReferences()
{
    DynamicBehaviour::GetReferences();
    m_Fading = GetObject().Get<Fading>();
}

void InOutTransform::Update()
{
    if (!m_Fading)
        return;
    // The exchange keeps the state of the previous update, so the first update after a fade ends
    // still makes one pass and lands on the final alpha.
    const bool wasFading = std::exchange(m_AdditionalUpdate, m_Fading->IsFading());
    if (!wasFading && !m_Fading->IsFading())
        return;
    if (auto* rect = GetObject().Get<RectTransform>())
        TransformData::Lerp(InData, OutData, m_Fading->Alpha()).ApplyTo(*rect);
}

}  // namespace Thalor::Framework::UI
