#include "framework/gui/controls/TextInput.h"

#include "engine/imgui/Gui.h"

namespace Thalor::Framework::GUI {

void TextInput::Store(std::string_view text)
{
    if (m_Text == text)
        return;
    m_Text = text;
    OnStored();
}

void TextInput::Render()
{
    NameNextWidget();
    m_Draft = m_Text;
    Edit(m_Draft);
    Store(m_Draft);
}

void TextArea::Edit(std::string& text)
{
    Gui::TextArea(RenderArea(), text, MaxLength, Style.get());
}

void TextField::Edit(std::string& text)
{
    Gui::TextField(RenderArea(), text, MaxLength, Style.get());
    if (Converter)
        text = Converter->Convert(text);
}

void PasswordField::Edit(std::string& text)
{
    Gui::PasswordField(RenderArea(), text, MaskChar, MaxLength, Style.get());
}

}  // namespace Thalor::Framework::GUI
