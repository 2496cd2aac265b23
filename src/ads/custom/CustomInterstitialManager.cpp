/*
 * Picks, downloads, plays and books the videos of a feed, and reports complete views to a server.
 * OnCreate loads the local copy; a fetched feed goes through LoadResources and MergeAndWrite,
 * where Choose selects this game's videos and TakeMerged puts them in place with the device's
 * counts. LoadVideo and PlayNext both act on the first video that IsDue accepts, and PlayNext
 * hands a watched one to Success and the banner view. Success queues an id in m_Data, which Update
 * passes on to PostPending. m_ById must be replaced whenever the list is.
 */
#include "ads/custom/CustomInterstitialManager.h"

#include "ads/AdFolder.h"
#include "ads/custom/CustomInterstitialBannerView.h"
#include "ads/custom/FileDownloader.h"
#include "ads/mediation/BannerAdManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/movie/Movie.h"
#include "engine/platform/Device.h"
#include "engine/tasks/BackgroundWork.h"
#include "engine/tasks/FrameBudget.h"
#include "framework/core/Reply.h"
#include "framework/core/RootInstance.h"
#include "framework/core/localization/Localization.h"
#include "framework/feeds/AppSetting.h"
#include "framework/feeds/FeedLists.h"
#include "plugins/AndroidUtil.h"

#include <set>
#include <tuple>

namespace Thalor::Advertisement {
namespace {

using Framework::IO::DateTime;

// Seconds of game time.
constexpr float FirstFeedDelay = 3;
constexpr float ReportDelay = 0.2f;
constexpr float ReportRetryDelay = 300;
constexpr float FileCheckInterval = 1;

constexpr float AfterMovieDelay = 0.1f;  ///< Seconds of real time.

void Answer(const CustomInterstitialManager::Result& result, bool success)
{
    if (result)
        result(success);
}

}  // namespace

// Life cycle

void CustomInterstitialManager::OnCreate()
{
    // A manager that fails to claim the root place switches itself off before it loads, so that
    // the list has one owner.
    if (!Framework::ClaimRootInstance(s_Instance, *this))
        return SetEnabled(false);
    if (GetUrl.empty())
        GetUrl = Framework::AppSetting::GameDataUrl("/gamedata/videoadvs/custominterstitial.xml");
    if (PostUrl.empty())
        PostUrl = Framework::AppSetting::GameDataUrl("/gamedata/videoadvs/postcustomintresult.php");
    LoadData();
    RequireBannerView();
    BannerView->GetObject().SetActive(false);
}

void CustomInterstitialManager::Start()
{
    AdFeedOf::Start();
    m_RetryTW.Begin(FirstFeedDelay);
    if (!FileDownloader::Instance())
        GetObject().Add<FileDownloader>();
}

/// Reports wait for the list, whose arrival shows that the server is there.
void CustomInterstitialManager::Update()
{
    if (FetchFeedIfDue() || !m_PostTW.IsOver() || !m_RetryTW.IsOver() || IsServerLoading())
        return;
    // Ended first, because PostSuccess may begin this watch again for a retry.
    m_PostTW.End();
    if (!m_Data->SuccessVidoeIds->empty())
        PostSuccess(*m_Data);
}

void CustomInterstitialManager::OnDestroy()
{
    // A manager turned away in OnCreate has loaded no list, and must not clear the pointer to the
    // running one.
    if (s_Instance != this)
        return;
    // At a quit too: a view booked while the list was being stored is not to be lost, nor its report.
    SaveOwed(*m_Data, &CustomInterstitialData::Videos, CustomInterstitialListFilePath());
    s_Instance = nullptr;
}

void CustomInterstitialManager::RequireBannerView() const
{
    if (!BannerView)
        throw std::logic_error("BannerView is not valid");
}

// The list

std::string CustomInterstitialManager::CustomInterstitialListFilePath()
{
    return AdFolder::GetFilePath(AdFolder::CustomInterstitialListName);
}

void CustomInterstitialManager::LoadData()
{
    // At once, so that the first frame has the videos. Only a list of thousands waits for the worker.
    if (Framework::FeedLists::IsLargeList(CustomInterstitialListFilePath()) && !IsServerLoading())
        return void(StartTask(ReadLargeCopy()));
    UseData(Framework::FeedLists::LoadList<CustomInterstitialData>(CustomInterstitialListFilePath()));
    StartTask(AdoptFormerCopies(FormerCopies(*m_Data->Videos)));
}

Coroutine CustomInterstitialManager::ReadLargeCopy()
{
    using Copy =
        std::tuple<std::shared_ptr<CustomInterstitialData>, std::shared_ptr<const VideoIndex>, std::vector<StoredFile>>;
    return ReadCopyOnWorker(
        [path = CustomInterstitialListFilePath()] {
            auto data = Framework::FeedLists::LoadList<CustomInterstitialData>(path);
            // Validated before indexing, so that the index holds no dropped video and FormerCopies
            // meets no empty slot.
            Validate(*data);
            return Copy(data, IndexById(*data->Videos), FormerCopies(*data->Videos));
        },
        [this](Copy copy) {
            auto& [data, byId, formerCopies] = copy;
            // What they replace may be a list of thousands of videos, which the worker frees.
            ReleaseInBackground(std::exchange(m_Data, std::move(data)));
            ReleaseInBackground(std::exchange(m_ById, std::move(byId)));
            return AdoptFormerCopies(std::move(formerCopies));
        });
}

// With A as "a.mp4" without a directory, and B as "a.mp4" and C as "c.mp4" both in "Movies", only
// C's file is listed. The set holds views of the records' own strings, so the videos must not
// change meanwhile.
auto CustomInterstitialManager::FormerCopies(const RecordList<Video>& videos) -> std::vector<StoredFile>
{
    // The ad folder's file of a video without a directory is that video's own.
    std::set<std::string_view> own;
    for (const auto& video : videos)
        if (video->Directory->empty())
            own.insert(*video->VideoFileName);
    std::vector<StoredFile> files;
    for (const auto& video : videos)
        if (!video->Directory->empty() && !own.contains(*video->VideoFileName))
            files.emplace_back(*video->Directory, *video->VideoFileName);
    return files;
}

// Takes the files by value, because it may go on over later frames when its caller is gone.
Coroutine CustomInterstitialManager::AdoptFormerCopies(std::vector<StoredFile> files)
{
    FrameBudget budget;
    for (const auto& [directory, fileName] : files) {
        AdFolder::AdoptFormerCopy(directory, fileName);
        if (budget.IsUsedUp()) {
            co_await WaitNextFrame();
            budget.Renew();
        }
    }
}

void CustomInterstitialManager::UseData(std::shared_ptr<CustomInterstitialData> data)
{
    m_Data = std::move(data);
    Validate(*m_Data);
    IndexVideos();
}

void CustomInterstitialManager::SaveData()
{
    SaveOrPutOff(m_Data, &CustomInterstitialData::Videos, CustomInterstitialListFilePath());
}

void CustomInterstitialManager::LoadServerData()
{
    FetchFeed(GetUrl, "Invalid custom interstitial address");
}

void CustomInterstitialManager::LoadResources(std::shared_ptr<CustomInterstitialData> newData)
{
    if (!newData || IsServerLoading())
        return RetryLater();
    StartTask(MergeAndWrite(std::move(newData)));
}

Coroutine CustomInterstitialManager::MergeAndWrite(std::shared_ptr<CustomInterstitialData> newData)
{
    // The worker has the feed's records to itself, and reads of the list only its index, which is replaced rather
    // than changed.
    return AdFeedManager::MergeAndWrite(ListMerge<CustomInterstitialData, Video, Merged, RecordList<Video>>{
        .Kept = m_Data,
        .Records = &CustomInterstitialData::Videos,
        .Path = CustomInterstitialListFilePath(),
        .Choose =
            [newData, known = m_ById, mediaId = MediaId, marketId = MarketMediaId()] {
                Validate(*newData);
                return Choose(*newData, known, mediaId, marketId);
            },
        .Take = [this](Merged merged) { return TakeMerged(std::move(merged)); },
        // A list that cannot be written leaves the last one current at the next start.
        .Then = [this](RecordList<Video> known, bool isWritten) -> Coroutine {
            if (isWritten)
                co_await DiscardFilesOfDropped(std::move(known));
        },
    });
}

Coroutine CustomInterstitialManager::DiscardFilesOfDropped(RecordList<Video> known) const
{
    // Those in the shared storage are the player's now: the gallery shows them.
    const auto cachedFilesOf = [](const Video& video) {
        std::vector<std::string> files{video.ImagePath()};
        if (video.Directory->empty())
            files.push_back(video.VideoPath());
        return files;
    };
    // Two lists of a reply's size take a while to compare: the pass is spread over frames.
    FrameBudget budget;
    const auto pause = [&budget] { return budget.IsUsedUp(); };
    // The first pass gathers the paths that the current list uses before the second deletes
    // anything. If the old list has a.mp4 and a.jpg and the new one still names a.jpg, only a.mp4
    // goes.
    std::set<std::string> shown;
    // A copy of the list, whose shared pointers keep the videos alive: m_Data may get other videos
    // while this coroutine waits for a frame.
    const RecordList<Video> videos = m_Data->Videos;
    for (const auto& video : videos) {
        std::ranges::copy(cachedFilesOf(*video), std::inserter(shown, shown.end()));
        if (pause()) {
            co_await WaitNextFrame();
            budget.Renew();
        }
    }
    for (const auto& video : known) {
        for (const std::string& file : cachedFilesOf(*video))
            if (!shown.contains(file))
                AdFolder::DeleteFile(file);
        if (pause()) {
            co_await WaitNextFrame();
            budget.Renew();
        }
    }
    ReleaseInBackground(std::move(known));
    ReleaseInBackground(std::move(shown));
}

// The same merge in one go on the calling thread; it neither writes the list nor deletes files.
void CustomInterstitialManager::MergeInterstitials(CustomInterstitialData& newData)
{
    Validate(newData);
    ReleaseInBackground(TakeMerged(Choose(newData, m_ById, MediaId, MarketMediaId())));
}

// Works on its arguments alone, so that it can run on the worker. One matching id is enough: for
// ids "42" and "42store", a video with AppIds "7" and "42store" is taken, and one without AppIds
// is not.
auto CustomInterstitialManager::Choose(const CustomInterstitialData& newData,
                                       std::shared_ptr<const VideoIndex> knownIndex, const std::string& mediaId,
                                       const std::string& marketMediaId) -> Merged
{
    const auto isOwnId = [&](const std::string& id) { return id == mediaId || id == marketMediaId; };
    Merged merged(std::move(knownIndex));
    for (const auto& video : *newData.Videos)
        if (std::ranges::any_of(*video->AppIds, isOwnId))
            merged.Take(video);
    merged.IndexTaken();
    return merged;
}

auto CustomInterstitialManager::TakeMerged(Merged merged) -> RecordList<Video>
{
    // What this device has watched comes from the known record, not from the feed: with ShowCount
    // 3 and a known SuccessCount of 2, one view is left instead of a fresh three.
    merged.KeepKnown(m_ById, [](Video& video, const Video& known) {
        video.SuccessCount = known.SuccessCount;
        video.LastViewTime = known.LastViewTime;
    });
    // Only the videos are exchanged. SuccessVidoeIds stays, so views not yet reported survive a
    // new feed.
    RecordList<Video> replaced = std::exchange(m_Data->Videos.Untracked(), {});
    m_Data->Videos = std::move(merged.Taken);
    // Both may hold the last references to thousands of videos, which the worker frees.
    ReleaseInBackground(std::exchange(m_ById, std::move(merged.Index)));
    ReleaseInBackground(std::move(merged.Known));
    return replaced;
}

void CustomInterstitialManager::IndexVideos()
{
    m_ById = IndexById(*m_Data->Videos);
}

// Afterwards each slot holds a video, which the other methods rely on when they dereference
// without a test. A video with a refused path is first set to null and erased after the loop,
// since erasing inside it would invalidate its iterators.
void CustomInterstitialManager::Validate(CustomInterstitialData& data)
{
    for (std::shared_ptr<Video>& video : data.Videos.Untracked()) {
        if (!video)
            video = Video::CreateInterstitialVideo();
        Validate(*video);
        if (const std::string unsafe = video->UnsafePath(); !unsafe.empty()) {
            Log::Warning("Skipped video {}, whose {} names a place that it may not write", *video->Id, unsafe);
            video = nullptr;
        }
    }
    DropEmptySlots(data.Videos);
}

void CustomInterstitialManager::Validate(Video& video)
{
    // IsDue refuses a video without a calendar date, so an omitted one gets a default here.
    if (IsUnset(video.LastViewTime))
        video.LastViewTime = DateTime(CalendarTime());
}

// Choosing and loading

auto CustomInterstitialManager::FindVideo(int id) const -> std::shared_ptr<Video>
{
    return FindIn(*m_ById, id);
}

auto CustomInterstitialManager::SelectVideoToShow() const -> std::shared_ptr<Video>
{
    // The order of the list decides. Callers choose anew each time, so a new feed or a booked view
    // may change the answer.
    return FindRecord(*m_Data->Videos, [this](const Video& video) { return IsDue(video); });
}

bool CustomInterstitialManager::IsDue(const Video& video) const
{
    if (!video.Enable || video.Language != Framework::Localization::SelectedLanguage())
        return false;
    // Only the related video's ShowCount matters here; it need not be enabled or due itself.
    if (video.RelateTo > 0) {
        const std::shared_ptr<Video> related = FindVideo(video.RelateTo);
        if (!related || related->ShowCount <= 0)
            return false;
    }
    // With ShowCount 3, SuccessCount 2 and DayInterval 1, a last view 36 hours ago gives 1.5 days
    // and passes, while 12 hours gives 0.5 and fails. Installed packages are looked up only when
    // all else has passed.
    return video.SuccessCount < video.ShowCount && video.LastViewTime->IsCalendarDate() &&
           (Calendar::LocalNow() - video.LastViewTime->ToSystem()).TotalDays() >= video.DayInterval &&
           (video.Identifiers->empty() || !Plugins::AndroidUtil::PackageExists(*video.Identifiers));
}

bool CustomInterstitialManager::IsVideoReadyToShow() const
{
    const std::shared_ptr<Video> video = SelectVideoToShow();
    return video && AdFolder::FileExists(video->VideoPath()) && AdFolder::FileExists(video->ImagePath());
}

// True says that a video is due, not that its files are here: the missing ones are only queued,
// and WaitForLoadVideo tells when they have come.
bool CustomInterstitialManager::LoadVideo()
{
    const std::shared_ptr<Video> video = SelectVideoToShow();
    if (!video)
        return false;
    if (!AdFolder::FileExists(video->VideoPath()))
        FileDownloader::AddFile(video->VideoFileName, video->VideoUrl, video->VideoPath());
    if (!AdFolder::FileExists(video->ImagePath()))
        FileDownloader::AddFile(video->ImageFileName, video->ImageUrl, video->ImagePath());
    return true;
}

void CustomInterstitialManager::WaitForLoadVideo(float maxDuration, Result result)
{
    StartTask(WaitForFiles(maxDuration, std::move(result)));
}

Coroutine CustomInterstitialManager::WaitForFiles(float maxDuration, Result result)
{
    // Checks after each wait: a limit of 2.5 gives checks after 1, 2 and 3 seconds, and a limit of
    // 0 goes straight to the answer.
    for (float elapsed = 0; elapsed < maxDuration; elapsed += FileCheckInterval) {
        co_await WaitSeconds(FileCheckInterval);
        if (IsVideoReadyToShow())
            break;
    }
    Answer(result, IsVideoReadyToShow());
}

// Showing

void CustomInterstitialManager::ShowVideo(Result result)
{
    // Refused while a movie plays, since a second PlayNext could save the first one's silence as
    // the game's volume.
    if (m_IsShowing || !IsAnyVideoAvailable())
        Answer(result, false);
    else
        StartTask(PlayNext(std::move(result)));
}

Coroutine CustomInterstitialManager::PlayNext(Result result)
{
    m_IsShowing = true;
    const std::shared_ptr<Video> video = SelectVideoToShow();
    // Remembered before banners are disabled. One side turns them on again: the view's Close after
    // a watched video, the end of this method otherwise.
    const bool bannerEnable = BannerAdManager::IsBannerEnable;
    BannerAdManager::DisableBanner();

    const CalendarTime start = Calendar::UtcNow();
    const bool hasPlayed = Movie::Play(video->VideoPath(), MovieControls::Hidden) != MovieResult::Failed;
    const float volume = AudioListener::Volume();
    const float timeScale = Time::Scale();
    AudioListener::SetVolume(0);
    Time::SetScale(0);
    co_await WaitRealSeconds(AfterMovieDelay);

    // Restored before the banner view opens, because its Show saves the current clock and volume:
    // still at 0, they would be put back as 0 and the game would stay frozen.
    Time::SetScale(timeScale);
    AudioListener::SetVolume(volume);
    // Lowered before the result is answered, so that the callback may ask for the next video.
    m_IsShowing = false;
    const double playingTime = (Calendar::UtcNow() - start).TotalSeconds();
    if (!video->Directory->empty())
        Plugins::AndroidUtil::AddVideoToGallery(video->VideoPath(), "video/mp4");

    if (hasPlayed && video->IsWatchedAfter(playingTime)) {
        // Booked before the picture opens, so the view counts even if the game ends while it is
        // shown.
        Success(*video);
        RequireBannerView();
        BannerView->Show(video, bannerEnable, std::move(result));
    } else {
        Answer(result, false);
        if (bannerEnable)
            BannerAdManager::EnableBanner();
    }
}

// Reporting

void CustomInterstitialManager::Success(Video& video)
{
    // A feed that arrived during the show has replaced the record.
    const bool isListed = FindRecord(*m_Data->Videos, [&](const Video& other) { return &other == &video; }) != nullptr;
    // If video 7 was replaced while it played, the view goes to the new record 7, so that the next
    // selection sees it. When the feed dropped 7, the old record takes the count, and the id is
    // reported all the same.
    const std::shared_ptr<Video> successor = isListed ? nullptr : FindVideo(video.Id);
    Video& booked = successor ? *successor : video;

    ++booked.SuccessCount;
    booked.LastViewTime = DateTime(Calendar::LocalNow());
    m_Data->SuccessVidoeIds.Edit().push_back(video.Id);
    SaveData();
    m_PostTW.Begin(ReportDelay);
}

void CustomInterstitialManager::PostSuccess(const CustomInterstitialData& data)
{
    if (!CheckMediaId())
        m_PostTW.Begin(ReportRetryDelay);
    else if (!IsServerLoading() && !data.SuccessVidoeIds->empty())
        StartTask(PostPending());
}

/// The list shrinks while the attempts count up, so a pass sends half of it at most and spares the server a burst.
Coroutine CustomInterstitialManager::PostPending()
{
    const CountedFlag::Raising busy = BeginLoadServerData();
    // With ten ids and good replies, the fifth removal leaves five, attempt is 5 and the loop
    // ends. A failed request or an empty reply keeps the oldest id in front, to be sent again by
    // the next attempt. The size is read anew, as a view may be added during a wait.
    for (size_t attempt = 0; attempt < m_Data->SuccessVidoeIds->size(); ++attempt) {
        const HttpRequest request = HttpRequest::Post(PostUrl, ReportOn(m_Data->SuccessVidoeIds->front()));
        co_await request;

        if (request.Failed()) {
            Log::Error("{}", request.Error());
        } else if (const std::string reply = Framework::ReadText(request); reply.starts_with("success")) {
            ForgetOldestReport();
        } else if (!reply.empty()) {
            Log::Info("failed to post video is success viewed");
            break;
        }
    }
    if (!m_Data->SuccessVidoeIds->empty())
        m_PostTW.Begin(ReportRetryDelay);
}

HttpForm CustomInterstitialManager::ReportOn(int videoId) const
{
    const std::string id = std::to_string(videoId);
    return {{"vidid", id},
            {"devid", Device::Id()},
            {"gameid", MarketMediaId()},
            {"hash", ReportHash(id, MarketMediaId(), Security())}};
}

void CustomInterstitialManager::ForgetOldestReport()
{
    // New views are added at the back, so the front is still the id just reported, even if one
    // came in during the request.
    if (std::vector<int32_t>& pending = m_Data->SuccessVidoeIds.Edit(); !pending.empty())
        pending.erase(pending.begin());
    SaveData();
}

}  // namespace Thalor::Advertisement
