/*
 * Builds one row per notice held by the notification manager and keeps the rows until the selected
 * language changes. Showing the page compares the language of the built list with the current one,
 * and on a difference destroys the old rows and creates new ones, each filled with shaped text
 * and, where it has one, a picture.
 */
#include "game/menus/pages/EmailPage.h"

#include "ads/AdFolder.h"
#include "ads/CachedPicture.h"
#include "ads/news/NotificationManager.h"
#include "framework/core/localization/Localization.h"
#include "framework/core/text/Persian.h"

namespace Thalor::Game {

using Advertisement::NotificationManager;
using Framework::Localization;
using Framework::Text::Persian::Shape;

void EmailItem::SetNotification(Notice notice)
{
    // Notices compare by pointer, so setting the same one again redraws nothing, even if its
    // contents have changed.
    if (std::exchange(m_Notification, notice) != notice)
        UpdateText();
}

void EmailItem::UpdateText()
{
    if (!Text)
        return;
    Title->Text = m_Notification ? fmt::format("<b>{}</b>", Shape(*m_Notification->Title)) : "";
    Text->Text = m_Notification ? Shape(*m_Notification->Text) : "";
    Link->GetObject().SetActive(m_Notification && !m_Notification->Link->empty());
}

void EmailItem::LoadTexture()
{
    using namespace Advertisement;
    if (!m_Notification || m_Sprite || m_Notification->ImageName->empty())
        return;
    m_Sprite = Sprite::FromTexture(Advertisement::LoadTexture(AdFolder::GetNoteImageFile(*m_Notification->ImageName)));
    // Without a sprite the icon stays as it is, and m_Sprite stays null, so a later call tries
    // again.
    if (m_Sprite)
        Icon->Sprite = m_Sprite;
}

void EmailItem::OpenLink()
{
    NotificationManager::OpenLink(m_Notification);
}

void EmailPage::Show(bool wasInStack)
{
    BaseNotificationPage::Show(wasInStack);
    if (m_LoadedLanguage == Localization::SelectedLanguage())
        return;
    // Cleared first, so that leaving early for want of a manager makes the next show try again.
    m_LoadedLanguage.reset();
    for (const Ref<EmailItem>& item : std::exchange(m_Items, {}))
        item->GetObject().Destroy();

    const Ref<NotificationManager> news = NotificationManager::Instance();
    if (!news)
        return;
    for (const EmailItem::Notice& notice : news->GetNotifications())
        CreateNote(notice);
    if (!m_Items.empty())
        ScrollView->SetVerticalNormalizedPosition(1);
    m_LoadedLanguage = Localization::SelectedLanguage();
}

void EmailPage::CreateNote(const EmailItem::Notice& notice)
{
    auto* item = ItemTemplate->Instantiate(*Content).Get<EmailItem>();
    if (!item)
        return;
    item->SetNotification(notice);
    if (!notice->ImageUrl->empty())
        item->LoadTexture();
    m_Items.emplace_back(item);
}

}  // namespace Thalor::Game
