#include "ads/news/NotificationManager.h"

#include "ads/RootInstance.h"
#include "ads/houseads/AppSetting.h"
#include "ads/houseads/Utility.h"
#include "engine/scene/BackgroundWork.h"
#include "engine/scene/FrameBudget.h"
#include "framework/core/localization/Localization.h"
#include "framework/core/time/UniversalTime.h"

namespace Thalor::Advertisement {
namespace {

using Framework::UniversalTime;
using Framework::IO::DateTime;

constexpr TimeSpan DefaultLifetime = TimeSpan::FromDays(30);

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
    if (!ClaimRootInstance(s_Instance, *this))
        return SetEnabled(false);
    if (Url.empty())
        Url = AppSetting::GameDataUrl("/gamedata/notification.xml");
    LoadNotificationList();
}

void NotificationManager::Start()
{
    FeedManager::Start();
    StartDownload();
}

void NotificationManager::OnDestroy()
{
    if (s_Instance == this)
        s_Instance = nullptr;
}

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
    return FindIn(m_ById, id);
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

std::shared_ptr<NotificationData> NotificationManager::Load(std::string_view content)
{
    return Parse<NotificationData>(content);
}

void NotificationManager::LoadResources(std::shared_ptr<NotificationData> newData)
{
    if (!newData || IsServerLoading())
        return RetryLater();
    MergeNotifications(*newData);
    StartTask(TryLoadResources());
}

void NotificationManager::Validate(NotificationData& list)
{
    DropEmptySlots(list.Notifications);
    for (const auto& notice : *list.Notifications)
        StartIfUndated(*notice, Calendar::UtcNow());
}

void NotificationManager::MergeNotifications(NotificationData& newList)
{
    Validate(newList);
    const CalendarTime now = UniversalTime::Now();
    RecordList<Notification> taken;
    for (const auto& notice : *newList.Notifications) {
        if (!notice->EndDate->IsCalendarDate() || notice->EndDate->ToSystem() <= now || !IsOwnId(*notice->AppId))
            continue;
        if (const std::shared_ptr<Notification> known = GetNotById(notice->Id))
            notice->Read = known->Read;
        taken.push_back(notice);
    }
    m_List->Notifications = std::move(taken);
    IndexList();
}

void NotificationManager::IndexList()
{
    m_ById = FirstOfEach<int32_t>(*m_List->Notifications, [](const Notification& notice) { return *notice.Id; });
}

Coroutine NotificationManager::TryLoadResources()
{
    BeginLoadServerData();
    bool isStored = !m_List->IsDirty();
    if (!isStored) {
        // The list may be as large as a reply: written here it would hold back a frame. The worker writes a copy, made
        // over a few frames, since a notice may be marked read meanwhile; the list is not stored again before the
        // next feed either way.
        std::shared_ptr<const NotificationData> copy;
        co_await CopyList(copy);
        BackgroundWork<bool> store(
            [copy, path = NotificationListFilePath()] { return Utility::WriteList(*copy, path); });
        co_await store;
        isStored = store.Take();
        ReleaseInBackground(std::move(copy));
        if (isStored)
            m_List->ClearDirty();
    }
    BeginFiles("news feed");
    m_IsDownloadCompleted = true;
    const RecordList<Notification> notices = m_List->Notifications;
    for (const auto& notice : notices)
        if (!notice->ImageName->empty())
            co_await FetchPicture(*notice->ImageUrl, Utility::GetNoteImageFile(*notice->ImageName));
    // Every notice's picture is named so: that of a notice with no name.
    const std::string pictureEnd = std::filesystem::path(Utility::GetNoteImageFile("")).filename().string();
    if (isStored)
        DiscardUnkeptFiles([&](std::string_view name) { return name.ends_with(pictureEnd); });
    if (!m_IsDownloadCompleted)
        RetryLater();
    EndLoadServerData();
}

// The local list

std::string NotificationManager::NotificationListFilePath()
{
    return Utility::GetFilePath(Utility::NotificationListName);
}

void NotificationManager::LoadNotificationList()
{
    // At once, so that the first frame has the notices. Only a list of thousands waits for the worker.
    if (!Utility::IsLargeList(NotificationListFilePath()) || IsServerLoading())
        return UseList(Utility::LoadList<NotificationData>(NotificationListFilePath()));
    StartTask(ReadLargeList());
}

Coroutine NotificationManager::ReadLargeList()
{
    // Holds back the fetch, whose notices this older list would otherwise replace.
    BeginLoadServerData();
    BackgroundWork<std::shared_ptr<NotificationData>> read(
        [path = NotificationListFilePath()] { return Utility::LoadList<NotificationData>(path); });
    co_await read;
    EndLoadServerData();
    UseList(read.Take());
}

void NotificationManager::UseList(std::shared_ptr<NotificationData> list)
{
    m_List = std::move(list);
    Validate(*m_List);
    IndexList();
}

Coroutine NotificationManager::CopyList(std::shared_ptr<const NotificationData>& copy)
{
    auto made = std::make_shared<NotificationData>(*m_List);
    RecordList<Notification> notices;
    notices.reserve(m_List->Notifications->size());
    FrameBudget budget;
    for (const auto& notice : *made->Notifications) {
        notices.push_back(std::make_shared<Notification>(*notice));
        if (budget.IsSpent()) {
            co_await WaitNextFrame();
            budget.Renew();
        }
    }
    made->Notifications = std::move(notices);
    copy = std::move(made);
}

bool NotificationManager::SaveNotificationList()
{
    return !m_List->IsDirty() || Utility::SaveList(*m_List, NotificationListFilePath());
}

}  // namespace Thalor::Advertisement
