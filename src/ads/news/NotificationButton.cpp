/*
 * Connects a button to the news page: it opens the page on a click or, if so configured, at the
 * start for an unread forced notice, and it shows the unread count from NotificationManager.
 */
#include "ads/news/NotificationButton.h"

#include "ads/news/NotificationManager.h"
#include "framework/core/localization/Format.h"
#include "framework/ui/MenuManager.h"

namespace Thalor::Advertisement {

void NotificationButton::Start()
{
    if (AutoOpenForceNotes)
        ShowForceIfExist();
}

void NotificationButton::Click()
{
    if (NotificationPage)
        NotificationPage->Menu->ShowPage(*NotificationPage);
}

bool NotificationButton::ShowForceIfExist()
{
    const Ref<NotificationManager> news = NotificationManager::Instance();
    if (!news || !NotificationPage)
        return false;
    const auto urgent =
        FindRecord(news->GetNotifications(), [](const auto& notice) { return notice.ForceShow && !notice.Read; });
    if (!urgent)
        return false;
    // The page is opened first, then moved to the notice.
    Click();
    NotificationPage->Select(urgent->Id);
    return true;
}

void NotificationButton::CheckUnread()
{
    const Ref<NotificationManager> news = NotificationManager::Instance();
    if (!news)
        return;
    // Counts only notices meant for this app, language and date, since GetNotifications has
    // filtered them.
    const auto unread =
        std::ranges::count_if(news->GetNotifications(), [](const auto& notice) { return !notice->Read; });
    if (UnreadBadge)
        UnreadBadge->SetActive(unread > 0);
    // At zero the old number stays in the text.
    if (UnreadText && unread > 0)
        UnreadText->Text = Framework::Format::Convert(int32_t(unread));
}

}  // namespace Thalor::Advertisement
