/*
 * Writes the words, font and alignment of the language into a text, leaving the words without a
 * key and the font when none is found.
 */
#include "framework/ui/LocalizedText.h"

namespace Thalor::Framework::UI {

void LocalizedText::Apply(UiText& text)
{
    if (!Key.empty())
        text.Text = Localization::GetText(Key, DictionaryIndex);
    if (auto font = Localization::GetFont(FontIndex))
        text.Font = std::move(font);
    if (CheckRTL) {
        // A right-to-left language with InverseRTL gives true != true, so the text goes left.
        const bool toRight = Localization::IsRightToLeft() != InverseRTL;
        text.Alignment = WithColumn(text.Alignment, toRight ? TextAlignment::Right : TextAlignment::Left);
    }
}

}  // namespace Thalor::Framework::UI
