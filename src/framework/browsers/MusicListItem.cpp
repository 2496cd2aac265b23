/*
 * Carries ticks both ways between a row's toggle and its browser: a change arrives through
 * ValueChanged and goes on to ItemSelected with the row's record.
 */
#include "framework/browsers/MusicListItem.h"

#include "engine/canvas/UiToggle.h"

namespace Thalor::Framework::UI {

bool MusicListItem::IsChecked() const
{
    return Checkmark && Checkmark->IsOn();
}

void MusicListItem::SetIsChecked(bool checked)
{
    if (Checkmark)
        Checkmark->SetIsOn(checked);
}

void MusicListItem::OnCreate()
{
    m_RowRect = GetObject().Get<RectTransform>();
    if (Checkmark)
        Checkmark->ValueChanged.Add(this, &MusicListItem::Checkmark_ValueChanged);
}

void MusicListItem::Checkmark_ValueChanged(bool checked)
{
    // Until the row has been given its browser and record, a tick reaches nobody.
    if (Browser && UserData)
        Browser->ItemSelected(*UserData, checked);
}

}  // namespace Thalor::Framework::UI
