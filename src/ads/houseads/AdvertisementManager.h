#pragma once

#include "ads/AdFeedManager.h"
#include "ads/houseads/AdvertisementData.h"
#include "engine/tasks/FrameBudget.h"

namespace Thalor::Engine {
class Texture;
}

namespace Thalor::Advertisement {

/// Advertises our other apps. It caches the feed with its pictures and movies, makes the next app in turn current in
/// each run, and reports how often each was opened.
class AdvertisementManager : public AdFeedOf<AdvertisementData> {
public:
    using App = AdvertisementData::App;
    using Description = AdvertisementData::AppDescription;
    using Identifier = AdvertisementData::Identifier;
    using Media = AdvertisementData::Media;
    using Language = Framework::Language;

    std::string Url;        ///< The feed. Empty takes the game-data server's.
    bool Landscape = true;  ///< Caches landscape pictures, and falls back on them.
    bool Portrait = true;
    bool IsMain = true;  ///< Fetches the feed by itself.
    std::string PostViewUrl;
    std::string HashSecurity;  ///< Salts the report's hash. Never log it.

    // The current app. Without one, or without its description, these give nothing.

    bool IsAvailable() const { return m_ShowingApp != nullptr; }
    std::string GetAppName() const;
    /// Ready to be drawn.
    std::string AppTitle() const;
    std::string AppDescription() const;
    /// The picture that suits the screen best. Every call loads it anew.
    std::shared_ptr<Texture> GetAppImage() const;
    std::shared_ptr<Texture> GetSmallBannerImage() const;
    bool HasMovie() const;
    /// It can be skipped once the app has been viewed.
    void PlayMovie() const;
    /// Opens its link and counts a view; without a current app, opens the product page.
    void OpenPage();
    /// Makes the next app that is ready current.
    void Next();

    MarketType Market() const;
    /// False when the feed names no developer.
    bool OpenDeveloperPage() const;
    void ShowProductsPage() const;

    static bool IsPortrait();
    static bool IsLandscape();
    static std::string GetPortraitImageFile(std::string_view name, Language language);
    static std::string GetLandscapeImageFile(std::string_view name, Language language);
    static std::string GetSmallBannerImageFile(std::string_view name, Language language);
    static std::string GetMovieFile(std::string_view name, Language language);

    // The feed

    void LoadServerData() override;
    /// Accepts a feed for this run and caches its files. Null has it fetched again later.
    void LoadResources(std::shared_ptr<AdvertisementData> newData) override;
    /// Reads the local copy, and chooses the app after the one that was shown last. A copy of a huge feed is read off
    /// the main thread, and taken in a few frames later.
    void LoadAppData();
    /// Drops empty slots, and gives an app without a start date three years from now.
    static void Validate(AdvertisementData& data);
    static void Validate(AdvertisementData& data, CalendarTime now);
    void FindMedia(const RecordList<Media>& medias);
    const AdvertisementData& LocalAdData() const { return *m_LocalAdData; }

    bool IsAppReadyToShow(const App& app) const { return IsAppReadyToShow(app, nullptr); }
    /// Whether it is outside its dates.
    bool IsAppIgnored(std::string_view name) const;
    bool IsAppExistInMedia(std::string_view name) const;
    static std::shared_ptr<App> FindApp(const AdvertisementData& data, std::string_view name);
    /// In the selected language, or else in Persian.
    std::shared_ptr<Description> GetDescription(std::string_view name) const;
    std::shared_ptr<Description> FindDescription(std::string_view name, Language language) const;
    /// Of the current app.
    std::shared_ptr<Identifier> FindIdentifier(MarketType market) const;
    static bool IdentifierExist(const RecordList<Identifier>& identifiers, std::string_view id);
    static std::vector<std::string> GetIdentifiers(const RecordList<Identifier>& identifiers);
    std::string FindUrl(Language language) const;
    /// -1 before the first.
    static int LastViewedIndex();
    static void SetLastViewedIndex(int index);

    // Views

    void SetAsViewed();
    std::shared_ptr<ViewedApps::App> FindViewedApp(std::string_view name) const;
    int GetAppViewCount(std::string_view name) const;
    bool IsAppViewed(std::string_view name) const { return FindViewedApp(name) != nullptr; }
    /// "Racer|3|Chess|0"
    std::string GetViewedAppString() const;
    void LoadViewedApps();
    void ResetViewedApps();
    void SaveViewedApps(bool modified);
    /// Whether there are views to report.
    static bool IsViewModified();
    static void SetIsViewModified(bool modified);

    /// Reports now, unless a report is under way.
    void PostViewedApps();
    virtual void PostViewed(const ViewedApps& viewedApps);
    bool IsPostingViewedApps() const { return m_IsPostingViewedApps; }
    void BeginPostViewed() { m_IsPostingViewedApps = true; }
    void EndPostViewed() { m_IsPostingViewedApps = false; }

protected:
    void OnCreate() override;
    void Start() override;
    void Update() override;

private:
    using ViewCounts = std::vector<std::pair<std::string, int>>;

    std::shared_ptr<Description> CurrentDescription() const;
    std::shared_ptr<Identifier> ChooseIdentifier() const;
    void OpenLink(const Description& description, const Identifier& identifier) const;
    int IndexOfShowingApp() const;
    std::shared_ptr<App> ChooseNext() const;
    /// `cached` names the files of the ad folder, listed once for a pass over many apps; null looks on the disk.
    bool IsAppReadyToShow(const App& app, const std::set<std::string>* cached) const;
    static std::set<std::string> ListCachedFiles();

    /// Its files are discarded only when the feed is written: a feed that cannot be written leaves the last one
    /// current.
    Coroutine TryLoadResource();
    /// Validates and sorts a new feed. Touches nothing but the feed, so it may run off the main thread.
    static void Prepare(AdvertisementData& data, CalendarTime now);
    /// The copy in the ad folder; null when there is none. Touches nothing but the file, so it may run off the main
    /// thread.
    static std::shared_ptr<AdvertisementData> ReadLocalCopy(const std::string& path);
    /// Reads the copy on the worker at the start, and chooses over frames, while the fetch waits.
    Coroutine ReadLargeCopy();
    /// Reads, validates and indexes the copy on the worker, and chooses over frames; `unlessShowing`, only when no app
    /// has become current meanwhile.
    Coroutine ReadCopyAside(bool unlessShowing);
    /// Takes what ReadLocalCopy gave in use, and chooses the app after the one that was shown last.
    void UseAppData(std::shared_ptr<AdvertisementData> copy);
    /// What UseAppData does with the validated list before the choice; false when there is nothing to choose from.
    bool TakeAppData();
    /// The passes over a feed's apps share the `budget` of the task that makes them one after another, so that the
    /// frame in which one ends and the next begins holds no more of its work than any other.
    Coroutine NextOverFrames(FrameBudget& budget);
    void Show(std::shared_ptr<App> app);
    static std::shared_ptr<Media> FindMediaIn(const RecordList<Media>& medias, std::string_view marketMediaId,
                                              std::string_view mediaId);
    /// Deletes the cached files of the descriptions that the new feed gives a higher version.
    Coroutine DiscardOutdatedFiles(FrameBudget& budget) const;
    Coroutine FetchFiles(std::string name, std::shared_ptr<Description> description);
    Coroutine FetchMovie(std::string url, std::string file);
    /// Counts the cached files of the apps' other descriptions, after those of the selected language.
    Coroutine KeepOtherLanguages(FrameBudget& budget);
    /// Hands `add` the paths of the pictures and movie of each of the app's descriptions.
    static void AddFilesOf(const App& app, const std::function<void(const std::string& path)>& add);

    void ReportIfDue();
    static ViewCounts CountsOf(const ViewedApps& viewedApps);
    static std::string Describe(const ViewCounts& counts);
    Coroutine TryPostViewed(ViewCounts counts);
    void ForgetReported(const ViewCounts& counts);

    /// The look-ups by name in the copy in use and its media. They are made once for each, since the records of a
    /// copy do not change while it is in use; holding what they were made for keeps another from taking its place.
    struct NameIndex {
        std::shared_ptr<const AdvertisementData> Data;
        TextMap<RecordList<App>> Apps;  ///< Of each name, in list order.
        std::shared_ptr<const Media> ForMedia;
        TextSet MediaNames;
    };

    /// Made anew for another copy in use or another media.
    const NameIndex& Index() const;
    static void IndexApps(NameIndex& index, std::shared_ptr<const AdvertisementData> data);
    static void IndexMedia(NameIndex& index, std::shared_ptr<const Media> media);
    /// Touches nothing but the feed, so it may be made off the main thread.
    static NameIndex MakeIndex(std::shared_ptr<const AdvertisementData> data, std::string_view marketMediaId,
                               std::string_view mediaId);
    void TakeIndex(NameIndex index);
    /// The copy, validated and indexed, as the worker read it.
    using CopyRead = std::pair<std::shared_ptr<AdvertisementData>, NameIndex>;
    /// Reads the copy. Touches nothing but the file and what it holds, so it runs on the worker.
    std::function<CopyRead()> CopyReader() const;
    /// Takes what the worker read into use, and chooses over frames.
    Coroutine TakeCopy(CopyRead read, bool unlessShowing);
    /// The first of that name in the copy in use.
    std::shared_ptr<App> FindLocalApp(std::string_view name) const;

    std::shared_ptr<AdvertisementData> m_LocalAdData = AdvertisementData::CreateAdvertisementData();
    mutable NameIndex m_Index;
    std::shared_ptr<AdvertisementData> m_NewAdData;  ///< Once it is set, this run fetches no other.
    std::shared_ptr<Media> m_Media;
    std::shared_ptr<App> m_ShowingApp;
    std::vector<std::string> m_ShowedApps;  ///< By name, since reading the feed again makes new records.
    ViewedApps m_ViewedApps;
    Framework::TimeWatch m_RetryPostViewTW;
    bool m_IsPostingViewedApps = false;
};

}  // namespace Thalor::Advertisement
