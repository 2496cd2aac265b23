/*
 * Keeps an index into Options and writes the selected option to the label. Left, Right and
 * SetSelectedOption go through SetSelectedIndex, which clamps and refreshes the label before
 * listeners hear of the change. From Start to OnDestroy a change of language rewrites the label
 * too.
 */
#include "framework/ui/OptionBox.h"

#include "framework/core/localization/Localization.h"

namespace Thalor::Framework::UI {

void OptionBox::SetSelectedIndex(int index)
{
    // With no options LastIndex is -1: the inner min gives -1 and the outer max 0, so the index
    // never goes negative.
    index = std::max(0, std::min(index, LastIndex()));
    if (std::exchange(m_SelectedIndex, index) == index)
        return;
    UpdateLabel();
    OnSelectionChanged();
}

void OptionBox::SetSelectedOption(std::optional<std::string_view> option)
{
    if (!option)
        throw std::invalid_argument("Invalid option. SelectedOption can not be null");
    const auto found = std::ranges::find(Options, *option);
    if (found == Options.end())
        throw std::invalid_argument("Invalid option. Option does not exist");
    SetSelectedIndex(int(found - Options.begin()));
}

void OptionBox::Left()
{
    // Without Loop, a step left from 0 asks for -1, which is clamped to 0 and raises nothing.
    SetSelectedIndex(Loop && m_SelectedIndex == 0 ? LastIndex() : m_SelectedIndex - 1);
}

void OptionBox::Right()
{
    SetSelectedIndex(Loop && m_SelectedIndex == LastIndex() ? 0 : m_SelectedIndex + 1);
}

void OptionBox::Start()
{
    UpdateLabel();
    Localization::LanguageChanged.Add(this, &OptionBox::UpdateLabel);
}

void OptionBox::OnDestroy()
{
    Localization::LanguageChanged.Remove(this, &OptionBox::UpdateLabel);
}

void OptionBox::UpdateLabel()
{
    // Without options 0 > -1 holds, and the return keeps SelectedOption from throwing.
    if (!OptionLabel || m_SelectedIndex > LastIndex())
        return;
    const std::string text = Localized ? Localization::GetText(SelectedOption(), DictionaryIndex) : "";
    OptionLabel->Text = text.empty() ? SelectedOption() : text;
}

void LanguageOptionBox::OnEnable()
{
    // Filled before the base call, which writes the label. A second enable finds the list filled
    // and adds no duplicates.
    if (Options.empty())
        for (const Language language : Localization::GetSupportedLanguages())
            Options.push_back(NameOf(language));
    OptionBox::OnEnable();
}

}  // namespace Thalor::Framework::UI
