/*
 * Switches a control's focus flag, raising an event only on a real change, and forwards focus
 * requests to its frame.
 */
#include "framework/gui/IFocusable.h"

#include "framework/gui/Frame.h"

namespace Thalor::Framework::GUI {

void IFocusable::SetFocused(bool focused)
{
    if (std::exchange(m_IsFocused, focused) != focused)
        focused ? OnGotFocus() : OnLostFocus();
}

void IFocusable::Focus()
{
    if (Frame* frame = AsControl().OwnerFrame())
        frame->FocusControl(*this);
}

}  // namespace Thalor::Framework::GUI
