#pragma once

#include "ads/AdFeedManager.h"
#include "ads/news/NotificationData.h"

namespace Thalor::Advertisement {

/// Keeps this game's news notices, their pictures and what has been read of them.
class NotificationManager : public AdFeedOf<NotificationData> {
public:
    using Notification = NotificationData::Notification;

    std::string Url;  ///< The feed. Empty takes the game-data server's.

    static Ref<NotificationManager> Instance() { return s_Instance; }

    /// Those to show now, in the selected language. They are the list's own records, until the next feed replaces them.
    RecordList<Notification> GetNotifications();
    std::shared_ptr<Notification> GetNotById(int id) const;
    /// Nothing for null or an empty link.
    static void OpenLink(const std::shared_ptr<Notification>& notice);

    void LoadServerData() override;
    /// Merges and writes a feed, and caches its pictures. Null has it fetched again later.
    void LoadResources(std::shared_ptr<NotificationData> newData) override;
    /// The feed's running and coming notices for this game replace the list, and stay read by Id.
    void MergeNotifications(NotificationData& newList);
    /// Drops empty slots, and gives a notice without a start date 30 days from now.
    static void Validate(NotificationData& list);
    static void Validate(NotificationData& list, CalendarTime now);

    void LoadNotificationList();
    /// Only when it has changed, behind the game: a list that could not be written is marked changed again.
    void SaveNotificationList();
    static std::string NotificationListFilePath();

protected:
    void OnCreate() override;
    void Start() override;
    void Update() override { FetchFeedIfDue(); }
    void OnDestroy() override;

private:
    using NoticeIndex = IdIndex<Notification>;
    using Merged = FeedMerge<Notification>;

    /// Chooses the notices of a validated feed. Touches nothing but what it is given, so it may run off the main
    /// thread.
    static Merged Choose(const NotificationData& newList, std::shared_ptr<const NoticeIndex> knownIndex,
                         CalendarTime now, const std::string& mediaId, const std::string& marketMediaId);
    /// Makes the chosen notices the list, read as those they replace, and gives the notices that the list held.
    RecordList<Notification> TakeMerged(Merged merged);
    /// Merges the feed on the worker, then writes the list and caches its pictures.
    Coroutine MergeAndWrite(std::shared_ptr<NotificationData> newData);
    Coroutine ReadLargeCopy();
    void UseList(std::shared_ptr<NotificationData> list);
    /// Caches the pictures of the list. Those of the `previous` notices and of the list that it keeps no longer are
    /// discarded only when the list was written: one that cannot be written leaves the last one current.
    Coroutine TryLoadResources(RecordList<Notification> previous, bool isWritten);

    static inline Ref<NotificationManager> s_Instance;
    std::shared_ptr<NotificationData> m_List = NotificationData::CreateNotificationData();
    /// The first of each. Replaced, never changed, so that the worker may read the one that it was given.
    std::shared_ptr<const NoticeIndex> m_ById = std::make_shared<NoticeIndex>();
};

}  // namespace Thalor::Advertisement
