/*
 * Draws a box or a label as one GUI widget that fills its render area.
 */
#include "framework/gui/controls/Control.h"

#include "engine/imgui/Gui.h"

namespace Thalor::Framework::GUI {

void Box::Render()
{
    Gui::Box(RenderArea(), Content, Style.get());
}

void Label::Render()
{
    Gui::Label(RenderArea(), Content, Style.get());
}

}  // namespace Thalor::Framework::GUI
