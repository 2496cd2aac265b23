/*
 * Copies the fader's alpha to the canvas group on enabling, even during a pause, and then in each
 * unpaused Update. If the fader or the group is missing, nothing is copied.
 */
#include "framework/ui/FadingCanvas.h"

#include "framework/core/Global.h"

namespace Thalor::Framework::UI {

void FadingCanvas::GetReferences()
{
    DynamicBehaviour::GetReferences();
    if (!Fading)
        Fading = GetObject().Get<Framework::Fading>();
    m_Group = GetObject().Get<CanvasGroup>();
}

void FadingCanvas::OnEnable()
{
    DynamicBehaviour::OnEnable();
    CopyAlpha();
}

void FadingCanvas::Update()
{
    if (!Global::IsGamePaused)
        CopyAlpha();
}

void FadingCanvas::CopyAlpha()
{
    if (Fading && m_Group)
        m_Group->Alpha = Fading->Alpha();
}

}  // namespace Thalor::Framework::UI
