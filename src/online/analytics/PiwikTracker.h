#pragma once

#include "online/analytics/PiwikUrlGenerator.h"
#include "online/web/QueuedSender.h"

namespace Thalor::Piwik {

/// Sends usage hits to a Piwik server, oldest first, from a queue that survives a restart. The static operations may be
/// called from any thread. Without a tracker the hit is lost; for a bad argument they throw what the builder throws.
class PiwikTracker : public Web::QueuedSender {
public:
    int MaxMemory = 100;  ///< The queue file keeps so many hits, the newest.
    int GameId = 0;       ///< The site id on the server.
    std::string PiwikBaseUrl;

    static void TrackPageView(std::string_view documentTitle);
    static void TrackEvent(std::string_view category, std::string_view action, std::string_view name = {},
                           std::string_view value = {});
    static void TrackAction(std::string_view actionUrl, ActionType actionType);
    static void TrackGoal(int idGoal, double revenue = 0);
    static void TrackSiteSearch(std::string_view keyword, std::string_view category = {},
                                std::optional<int> countResults = {});
    static void TrackContentImpression(std::string_view contentName, std::string_view contentPiece = {},
                                       std::string_view contentTarget = {});
    static void TrackContentInteraction(std::string_view interaction, std::string_view contentName,
                                        std::string_view contentPiece = {}, std::string_view contentTarget = {});

    /// A fresh builder for the tracker's server, whose address is then handed to Post.
    static std::optional<PiwikUrlGenerator> Create();
    static void Post(std::string url);
    void Post2(std::string url);

    static std::filesystem::path PostFilename();
    void LoadPosts();
    /// Hands the queue to the file's own writer, so that a tracked hit costs the frame no disk time. Failures are
    /// logged, later, as exceptions.
    void SavePosts();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    bool HasPosts() const override { return !m_Urls.empty(); }
    Coroutine SendFirst() override;

    /// Other threads hold it for as long as they use the instance. Nothing is logged under it.
    static inline std::mutex s_InstanceMutex;
    static inline Ref<PiwikTracker> s_Instance;
    /// The same tracker for other threads, which must not resolve a Ref.
    static inline RunWide<PiwikTracker*> s_SharedInstance;
    std::deque<std::string> m_Urls;
};

}  // namespace Thalor::Piwik
