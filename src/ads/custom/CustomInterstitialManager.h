#pragma once

#include "ads/AdFeedManager.h"
#include "ads/custom/CustomInterstitialData.h"
#include "engine/net/Http.h"

#include <utility>
#include <vector>

namespace Thalor::Advertisement {

class CustomInterstitialBannerView;

/// Our own videos. It keeps their list, fetches only the one that is next, plays it with a banner after it, and reports
/// each complete view until the server accepts it.
class CustomInterstitialManager : public AdFeedOf<CustomInterstitialData> {
public:
    using Video = CustomInterstitialData::InterstitialVideo;
    using Result = std::function<void(bool success)>;

    Ref<CustomInterstitialBannerView> BannerView;
    // Empty takes the game-data server's.
    std::string GetUrl;
    std::string PostUrl;

    static Ref<CustomInterstitialManager> Instance() { return s_Instance; }

    /// The first of the list that is due; null when there is none.
    std::shared_ptr<Video> SelectVideoToShow() const;
    std::shared_ptr<Video> FindVideo(int id) const;
    bool IsAnyVideoAvailable() const { return SelectVideoToShow() != nullptr; }
    /// Whether the next video and its banner picture are on the device.
    bool IsVideoReadyToShow() const;
    /// Queues the next video's missing files. False when there is no next video.
    bool LoadVideo();
    /// Answers whether a video became ready within so many seconds of game time.
    void WaitForLoadVideo(float maxDuration, Result result);
    /// Answers true once the video was watched and its banner closed.
    void ShowVideo(Result result = {});

    /// Books a complete view.
    void Success(Video& video);
    /// Starts a pass of reports, when `data` has pending ones.
    virtual void PostSuccess(const CustomInterstitialData& data);

    void LoadServerData() override;
    /// Merges and writes a feed. Null has it fetched again later.
    void LoadResources(std::shared_ptr<CustomInterstitialData> newData) override;
    /// The feed's videos for this game replace the list, and keep their counts by Id.
    void MergeInterstitials(CustomInterstitialData& newData);
    /// Deletes the cached files of the videos that the feed no longer names, so that the ad folder keeps only what it
    /// may still show.
    Coroutine DiscardFilesOfDropped(RecordList<Video> known) const;
    /// Also drops, with a warning, the videos whose paths are not safe.
    static void Validate(CustomInterstitialData& data);
    static void Validate(Video& video);

    const CustomInterstitialData& Data() const { return *m_Data; }
    void LoadData();
    /// Only when it has changed, behind the game: a list that could not be written is marked changed again.
    void SaveData();
    static std::string CustomInterstitialListFilePath();

protected:
    /// Salts the reports' hashes. Never log it.
    virtual std::string Security() const = 0;

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    using VideoIndex = IdIndex<Video>;
    using Merged = FeedMerge<Video>;

    /// Chooses the videos of a validated feed. Touches nothing but what it is given, so it may run off the main thread.
    static Merged Choose(const CustomInterstitialData& newData, std::shared_ptr<const VideoIndex> knownIndex,
                         const std::string& mediaId, const std::string& marketMediaId);
    /// Makes the chosen videos the list, with the counts of those they replace. Gives the list that it replaced.
    RecordList<Video> TakeMerged(Merged merged);
    /// Merges the feed on the worker, writes the list, then discards the files of the videos that it dropped.
    Coroutine MergeAndWrite(std::shared_ptr<CustomInterstitialData> newData);
    Coroutine ReadLargeCopy();
    /// A video's file in a directory of the shared storage: its directory, then its file's name.
    using StoredFile = std::pair<std::string, std::string>;
    /// The files of the videos with a directory that a desktop may have kept in the ad folder, before it had a folder
    /// for the shared storage: all but those that a video without a directory keeps there as its own. Touches nothing
    /// but what it is given, so it may run off the main thread.
    static std::vector<StoredFile> FormerCopies(const RecordList<Video>& videos);
    /// Moves each such copy to the shared storage, over as many frames as it takes.
    static Coroutine AdoptFormerCopies(std::vector<StoredFile> files);
    void UseData(std::shared_ptr<CustomInterstitialData> data);
    bool IsDue(const Video& video) const;
    void RequireBannerView() const;
    Coroutine WaitForFiles(float maxDuration, Result result);
    Coroutine PlayNext(Result result);
    Coroutine PostPending();
    HttpForm ReportOn(int videoId) const;
    void ForgetOldestReport();
    /// Once for each list of videos that takes the place of the one before.
    void IndexVideos();

    static inline Ref<CustomInterstitialManager> s_Instance;
    std::shared_ptr<CustomInterstitialData> m_Data = CustomInterstitialData::CreateCustomInterstitialData();
    /// The first of each. Replaced, never changed, so that the worker may read the one that it was given.
    std::shared_ptr<const VideoIndex> m_ById = std::make_shared<VideoIndex>();
    Framework::TimeWatch m_PostTW;
    bool m_IsShowing = false;
};

}  // namespace Thalor::Advertisement
