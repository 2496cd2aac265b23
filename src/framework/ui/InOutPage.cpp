#include "framework/ui/InOutPage.h"

namespace Thalor::Framework::UI {

template <class Page>
void InOut<Page>::Show(bool wasInStack)
{
    // Left to run, the old hide would deactivate what is about to be shown. One that only covered it is moot.
    if (IsLeaving() && !m_IsInStack)
        FinishHide();
    m_OutTW.End();

    m_WasInStack = wasInStack;
    this->GetObject().SetActive(true);
    m_InTW.Begin(InDelay, RealTime);
}

template <class Page>
void InOut<Page>::Hide(bool isInStack)
{
    m_IsInStack = isInStack;
    m_OutTW.Begin(OutDelay, RealTime);
    OnOut();
}

template <class Page>
void InOut<Page>::Update()
{
    if (m_InTW.IsEnabledAndOver()) {
        m_InTW.End();
        Page::Show(m_WasInStack);
        OnIn();
    }
    if (m_OutTW.IsEnabledAndOver())
        FinishHide();
}

template <class Page>
void InOut<Page>::FinishHide()
{
    m_OutTW.End();
    OutEnd();
    Page::Hide(m_IsInStack);
}

template class InOut<MenuPage>;
template class InOut<Dialog>;

}  // namespace Thalor::Framework::UI
