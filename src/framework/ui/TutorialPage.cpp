/*
 * Puts a page's panel in place and fills in its localized text when shown, and switches the panel
 * off again when hidden.
 */
#include "framework/ui/TutorialPage.h"

#include "framework/core/localization/Localization.h"

namespace Thalor::Framework::UI {

void TutorialPage::OnShow()
{
    if (Info) {
        Info->SetActive(true);
        InfoTD.ApplyTo(RectTransform::Of(*Info));
    }
    if (Text && !TextKey.empty())
        Text->Text = Localization::GetText(TextKey, DictionaryIndex);
}

void TutorialPage::OnHide()
{
    if (Info)
        Info->SetActive(false);
}

}  // namespace Thalor::Framework::UI
