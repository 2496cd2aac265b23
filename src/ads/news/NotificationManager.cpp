/*
 * Keeps the list of news notices: loads the local copy, fetches the feed, merges the two and
 * stores the result. A download passes from LoadServerData to LoadResources and MergeAndWrite,
 * where a worker chooses the notices; TakeMerged then swaps them in and TryLoadResources fetches
 * their pictures. m_List and its index m_ById must be replaced together, since lookups and later
 * merges use the index. Large lists are read and released on a worker to spare the frame.
 */
#include "ads/news/NotificationManager.h"

#include "ads/AdFolder.h"
#include "engine/tasks/BackgroundWork.h"
#include "framework/core/RootInstance.h"
#include "framework/core/localization/Localization.h"
#include "framework/core/time/UniversalTime.h"
#include "framework/feeds/AppSetting.h"
#include "framework/feeds/FeedLists.h"

namespace Thalor::Advertisement {
namespace {

using Framework::UniversalTime;
using Framework::IO::DateTime;

constexpr TimeSpan DefaultLifetime = TimeSpan::FromDays(30);

// Gives a notice without a start date a period of 30 days from now: first seen on 1 March, it ends
// on 31 March. An end date that came without a start is overwritten.
void StartIfUndated(NotificationData::Notification& notice, CalendarTime now)
{
    if (!IsUnset(notice.StartDate))
        return;
    notice.StartDate = DateTime(now);
    notice.EndDate = DateTime(now + DefaultLifetime);
}

}  // namespace

void NotificationManager::OnCreate()
{
    // A second instance stops here with no list loaded, and is switched off.
    if (!Framework::ClaimRootInstance(s_Instance, *this))
        return SetEnabled(false);
    // An address set beforehand wins over the default.
    if (Url.empty())
        Url = Framework::AppSetting::GameDataUrl("/gamedata/notification.xml");
    LoadNotificationList();
}

void NotificationManager::Start()
{
    AdFeedOf::Start();
    StartDownload();
}

void NotificationManager::OnDestroy()
{
    // An instance that never claimed the root has no list to save and must not clear the pointer
    // of the one that did.
    if (s_Instance != this)
        return;
    // At a quit too: a notice read while the list was being stored is not to be lost.
    SaveOwed(*m_List, &NotificationData::Notifications, NotificationListFilePath());
    s_Instance = nullptr;
}

// Returns the notices for this app, in the selected language and within their period. The records
// are shared with m_List, so marking one as read changes the kept list.
auto NotificationManager::GetNotifications() -> RecordList<Notification>
{
    const CalendarTime now = UniversalTime::Now();
    const Framework::Language language = Framework::Localization::SelectedLanguage();
    RecordList<Notification> shown;
    for (const auto& notice : *m_List->Notifications) {
        if (!IsOwnId(*notice->AppId))
            continue;
        StartIfUndated(*notice, now);
        if (notice->Language == language && IsInPeriod(now, notice->StartDate, notice->EndDate))
            shown.push_back(notice);
    }
    return shown;
}

auto NotificationManager::GetNotById(int id) const -> std::shared_ptr<Notification>
{
    // Searches the index and not the filtered list, so a notice that GetNotifications leaves out
    // can still be found.
    return FindIn(*m_ById, id);
}

void NotificationManager::OpenLink(const std::shared_ptr<Notification>& notice)
{
    if (notice && !notice->Link->empty())
        Links::Open(notice->LinkType, *notice->Link);
}

// The feed

void NotificationManager::LoadServerData()
{
    FetchFeed(Url, "Invalid notification address");
}

void NotificationManager::LoadResources(std::shared_ptr<NotificationData> newData)
{
    if (!newData || IsServerLoading())
        return RetryLater();
    StartTask(MergeAndWrite(std::move(newData)));
}

Coroutine NotificationManager::MergeAndWrite(std::shared_ptr<NotificationData> newData)
{
    // The worker has the feed's records to itself, and reads of the list only its index, which is replaced rather
    // than changed.
    return AdFeedManager::MergeAndWrite(ListMerge<NotificationData, Notification, Merged, RecordList<Notification>>{
        .Kept = m_List,
        .Records = &NotificationData::Notifications,
        .Path = NotificationListFilePath(),
        .Choose =
            [newData, known = m_ById, utcNow = Calendar::UtcNow(), now = UniversalTime::Now(), mediaId = MediaId,
             marketId = MarketMediaId()] {
                // Runs on the worker without access to this object: the index, times and ids were
                // captured beforehand. Validating comes first because Choose drops a notice whose
                // end date is not a calendar date, and undated ones get theirs here.
                Validate(*newData, utcNow);
                return Choose(*newData, known, now, mediaId, marketId);
            },
        .Take = [this](Merged merged) { return TakeMerged(std::move(merged)); },
        .Then = [this](RecordList<Notification> previous,
                       bool isWritten) { return TryLoadResources(std::move(previous), isWritten); },
    });
}

void NotificationManager::Validate(NotificationData& list)
{
    Validate(list, Calendar::UtcNow());
}

void NotificationManager::Validate(NotificationData& list, CalendarTime now)
{
    // Empty slots must go before the loop, which dereferences each entry.
    DropEmptySlots(list.Notifications);
    for (const auto& notice : *list.Notifications)
        StartIfUndated(*notice, now);
}

// Does the merge in one go on the calling thread, and writes no file itself.
void NotificationManager::MergeNotifications(NotificationData& newList)
{
    Validate(newList);
    ReleaseInBackground(TakeMerged(Choose(newList, m_ById, UniversalTime::Now(), MediaId, MarketMediaId())));
}

auto NotificationManager::Choose(const NotificationData& newList, std::shared_ptr<const NoticeIndex> knownIndex,
                                 CalendarTime now, const std::string& mediaId, const std::string& marketMediaId)
    -> Merged
{
    Merged merged(std::move(knownIndex));
    for (const auto& notice : *newList.Notifications) {
        const bool isOwn = *notice->AppId == mediaId || *notice->AppId == marketMediaId;
        // The start date is not checked: a notice that begins tomorrow is taken now and stays
        // hidden by GetNotifications until then. One that ends exactly now is dropped.
        if (notice->EndDate->IsCalendarDate() && notice->EndDate->ToSystem() > now && isOwn)
            merged.Take(notice);
    }
    merged.IndexTaken();
    return merged;
}

auto NotificationManager::TakeMerged(Merged merged) -> RecordList<Notification>
{
    // Read marks are copied here and not in Choose, so that a notice read while the worker was
    // choosing keeps its mark.
    merged.KeepKnown(m_ById, [](Notification& notice, const Notification& known) { notice.Read = known.Read; });
    // The old records are taken out for the caller, which still needs their picture names.
    RecordList<Notification> previous = std::exchange(m_List->Notifications.Untracked(), {});
    m_List->Notifications = std::move(merged.Taken);
    // These may hold the last references to thousands of notices, which the worker frees.
    ReleaseInBackground(std::exchange(m_ById, std::move(merged.Index)));
    ReleaseInBackground(std::move(merged.Known));
    return previous;
}

Coroutine NotificationManager::TryLoadResources(RecordList<Notification> previous, bool isWritten)
{
    // Lives as long as the coroutine, so the flag stays raised across all the waits below.
    const CountedFlag::Raising busy = BeginLoadServerData();
    BeginFiles("news feed");
    // Starts as true; if it has been lowered by the end of the waits, another try is scheduled.
    m_IsDownloadCompleted = true;
    // A copy of the list, so the loop stays valid if m_List is replaced during a wait.
    const RecordList<Notification> notices = m_List->Notifications;
    // Each picture is looked for on the disk: a list of many thousands would hold back a frame.
    FrameBudget budget;
    for (const auto& notice : notices) {
        if (!notice->ImageName->empty())
            co_await FetchPicture(*notice->ImageUrl, AdFolder::GetNoteImageFile(*notice->ImageName));
        if (budget.IsUsedUp()) {
            co_await WaitNextFrame();
            budget.Renew();
        }
    }
    // Old pictures are discarded only once the new list is on disk; otherwise the stored list
    // could name files that are gone.
    if (isWritten) {
        const auto addPicture = [](const Notification& notice, const auto& add) {
            if (!notice.ImageName->empty())
                add(AdFolder::GetNoteImageFile(*notice.ImageName));
        };
        // A set, so a picture named by several notices, or by both lists, is entered once.
        std::set<std::string> named;
        co_await AddFilesNamed(previous, addPicture, named, budget);
        co_await AddFilesNamed(notices, addPicture, named, budget);
        co_await DiscardUnkeptFiles(std::move(named), budget);
    }
    ReleaseInBackground(std::move(previous));
    if (!m_IsDownloadCompleted)
        RetryLater();
}

// The local list

std::string NotificationManager::NotificationListFilePath()
{
    return AdFolder::GetFilePath(AdFolder::NotificationListName);
}

void NotificationManager::LoadNotificationList()
{
    // At once, so that the first frame has the notices. Only a list of thousands waits for the worker.
    if (!Framework::FeedLists::IsLargeList(NotificationListFilePath()) || IsServerLoading())
        return UseList(Framework::FeedLists::LoadList<NotificationData>(NotificationListFilePath()));
    // This method returns before the large list has been read; it is put in place when the worker
    // is done.
    StartTask(ReadLargeCopy());
}

Coroutine NotificationManager::ReadLargeCopy()
{
    return ReadCopyOnWorker(
        [path = NotificationListFilePath(), now = Calendar::UtcNow()] {
            auto list = Framework::FeedLists::LoadList<NotificationData>(path);
            Validate(*list, now);
            // The index is built from this very list and travels with it, so the two are swapped
            // in as a matching pair.
            return std::pair(list, IndexById(*list->Notifications));
        },
        [this](std::pair<std::shared_ptr<NotificationData>, std::shared_ptr<const NoticeIndex>> copy) {
            // What they replace may be a list of thousands of notices, which the worker frees.
            ReleaseInBackground(std::exchange(m_List, std::move(copy.first)));
            ReleaseInBackground(std::exchange(m_ById, std::move(copy.second)));
        });
}

void NotificationManager::UseList(std::shared_ptr<NotificationData> list)
{
    m_List = std::move(list);
    // Validated before indexing, so the index is built without empty slots.
    Validate(*m_List);
    m_ById = IndexById(*m_List->Notifications);
}

void NotificationManager::SaveNotificationList()
{
    // A save that has to wait is made up for at the latest in OnDestroy, through SaveOwed.
    SaveOrPutOff(m_List, &NotificationData::Notifications, NotificationListFilePath());
}

}  // namespace Thalor::Advertisement
