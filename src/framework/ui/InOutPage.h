#pragma once

#include "framework/core/time/TimeWatch.h"
#include "framework/ui/Dialog.h"

namespace Thalor::Framework::UI {

/// Puts off the showing and hiding of a page or dialog, so that an animation has time to play.
template <class Page>
class InOut : public Page {
public:
    bool RealTime = true;
    float InDelay = 1;  ///< Seconds.
    float OutDelay = 1;

    Event<> In;   ///< The in-delay is over and the page is shown.
    Event<> Out;  ///< The out-delay begins.

    /// Activates the object at once. A hide that is still pending is settled first.
    void Show(bool wasInStack) override;
    void Hide(bool isInStack) override;

protected:
    void Update() override;

    virtual void OnIn() { In.Raise(); }
    virtual void OnOut() { Out.Raise(); }
    /// Just before the real hide.
    virtual void OutEnd() {}

    bool IsLeaving() const { return m_OutTW.IsEnabled(); }

private:
    void FinishHide();

    TimeWatch m_InTW;
    TimeWatch m_OutTW;
    bool m_WasInStack = false;
    bool m_IsInStack = false;
};

extern template class InOut<MenuPage>;
extern template class InOut<Dialog>;

class InOutPage : public InOut<MenuPage> {};

/// Reports its answer when the out-delay is over.
class InOutDialog : public InOut<Dialog> {
public:
    bool IsBusy() const override { return Dialog::IsBusy() || IsLeaving(); }
};

}  // namespace Thalor::Framework::UI
