/*
 * Brings a feed from a timer to its parsed records, then caches the files that it names within a
 * count and a size. FetchFeedIfDue calls LoadServerData when the watch runs out; FetchFeed starts
 * TryLoadServer, which downloads the text, and ReceiveFeed parses it on the worker and calls
 * OnFeedFetched. TakeReply enters that path at ReceiveFeed. A transfer of files starts with
 * BeginFiles, which resets the tally shared by KeepCachedFile, HasRoomFor and FetchFile, and
 * DiscardUnkeptFiles comes last, since it deletes own files that the tally lacks.
 */
#include "ads/FeedManager.h"

#include "ads/houseads/AppSetting.h"
#include "ads/houseads/Utility.h"
#include "engine/render/Texture.h"
#include "engine/tasks/BackgroundWork.h"
#include "framework/core/Utility.h"
#include "framework/io/SaveUtil.h"

namespace Thalor::Advertisement {
namespace {

constexpr float StartDelay = 1;    ///< Seconds of game time.
constexpr float RetryDelay = 200;  ///< Seconds of real time.

}  // namespace

void FeedManager::Start()
{
    // The fallback comes first because the market id is built from MediaId.
    if (MediaId.empty() && AppSetting::Instance())
        MediaId = AppSetting::Instance()->AppId;
    if (CheckMediaId())
        m_MarketMediaId = AppSetting::CreateMarketId(MediaId);
}

bool FeedManager::CheckMediaId() const
{
    if (MediaId.empty())
        Log::Error("MediaId is invalid");
    return !MediaId.empty();
}

void FeedManager::StartDownload()
{
    m_IsStopped = false;
    if (!IsServerLoading())
        m_RetryTW.Begin(StartDelay);
}

bool FeedManager::FetchFeedIfDue()
{
    if (!m_RetryTW.IsEnabledAndOver() || m_IsStopped || IsServerLoading())
        return false;
    // Ended before the fetch: ended after it, the watch would lose a retry that LoadServerData had
    // begun.
    m_RetryTW.End();
    LoadServerData();
    return true;
}

void FeedManager::RetryLater()
{
    m_RetryTW.Begin(RetryDelay, true);
}

void FeedManager::FetchFeed(const std::string& url, std::string_view warning)
{
    if (url.empty())
        AppSetting::WarnOfMissingAddress(warning);
    else if (!IsServerLoading())
        StartTask(TryLoadServer(url));
}

Coroutine FeedManager::TryLoadServer(std::string url)
{
    HeldFlag::Hold loading = BeginLoadServerData();
    const HttpRequest request = HttpRequest::Get(Framework::Utility::UntiCacheURL(url));
    co_await request;

    co_await ReceiveFeed(Utility::ReadReply(request), std::move(loading));
}

void FeedManager::TakeReply(std::string content)
{
    if (!IsServerLoading())
        StartTask(ReceiveFeed(std::move(content), BeginLoadServerData()));
}

Coroutine FeedManager::ReceiveFeed(std::string content, HeldFlag::Hold loading)
{
    std::shared_ptr<Framework::IO::IStreamable> feed;
    if (content.empty()) {
        m_IsDownloadCompleted = false;
    } else {
        // A feed may be as large as a reply: its parse would hold back a frame for the better part of a second.
        BackgroundWork<std::shared_ptr<Framework::IO::IStreamable>> parse(
            [parser = Parser(), content = std::move(content)] { return parser(content); });
        co_await parse;
        feed = parse.Take();
    }
    // Lowered first, so that a handler which starts another transfer does not find this one still
    // running.
    loading.Release();
    OnFeedFetched(std::move(feed));
}

// `isStored` is written after the co_await, so the caller's variable must outlive this coroutine.
Coroutine FeedManager::WriteOnWorker(std::shared_ptr<const Framework::IO::IStreamable> copy, std::string path,
                                     bool& isStored)
{
    BackgroundWork<bool> store([copy, path = std::move(path)] { return Utility::WriteList(*copy, path); });
    // Stopped, the task waits for a write begun, which would otherwise replace the file after a later save.
    store.WaitIfReleasedMidWork();
    co_await store;
    isStored = store.Take();
    ReleaseInBackground(std::move(copy));
}

bool FeedManager::SaveOrPutOff(Framework::IO::ISavable& list, const std::string& path)
{
    // True here means put off, not written: the flag remembers that the list is still to be saved.
    if (m_Storing.IsRaised()) {
        m_IsSaveDue = true;
        return true;
    }
    const bool isSaved = !list.IsDirty() || Utility::SaveList(list, path);
    // A failed write stays owed, so SaveOwed tries it again.
    m_IsSaveDue = !isSaved;
    return isSaved;
}

void FeedManager::SaveOwed(Framework::IO::ISavable& list, const std::string& path)
{
    // The tasks have ended, and a write that the worker had begun with them.
    if (m_IsSaveDue && !m_Storing.IsRaised())
        SaveOrPutOff(list, path);
}

void FeedManager::BeginFiles(std::string_view feed)
{
    m_Feed = feed;
    m_KeptFiles.clear();
    m_KeptBytes = 0;
    m_IsBoundReached = false;
}

bool FeedManager::HasRoomFor(size_t bytes)
{
    if (m_IsBoundReached)
        return false;
    // std::min keeps the unsigned subtraction from wrapping: with a bound of 100 bytes and 120
    // kept, room is 0.
    const size_t room = FileSizeBound - std::min(m_KeptBytes, FileSizeBound);
    // With a count bound of 100, the hundredth file still fits and the next is refused. Of the two
    // bounds, HasRoomFor(0) tests the count alone.
    m_IsBoundReached = int(m_KeptFiles.size()) >= FileCountBound || bytes > room;
    if (m_IsBoundReached)
        Log::Warning(
            "The {} names more files than one feed may keep in the ad folder ({} files, {:.3g} MB): the rest are "
            "not downloaded",
            m_Feed, FileCountBound, double(FileSizeBound) / double(1 << 20));
    return !m_IsBoundReached;
}

bool FeedManager::KeepCachedFile(const std::string& path)
{
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(path, error);
    if (error || !Utility::FileExists(path))
        return false;
    const std::string name = std::filesystem::path(path).filename().string();
    // The name is looked up first, so a file that two entries share counts once. Past the bounds
    // the file is not recorded, yet the answer is true: FetchFile does not fetch it, and
    // DiscardUnkeptFiles may delete it.
    if (!m_KeptFiles.contains(name) && HasRoomFor(size_t(size))) {
        m_KeptFiles.insert(name);
        m_KeptBytes += size_t(size);
    }
    return true;
}

Coroutine FeedManager::FetchPicture(std::string url, std::string file)
{
    // Named, not a temporary of the co_await: GCC 12 destroys such a temporary twice.
    const std::string name = std::filesystem::path(file).filename().string();
    std::function<std::optional<Bytes>(ByteSpan)> toJpeg = [name](ByteSpan body) -> std::optional<Bytes> {
        if (const std::shared_ptr<Texture> picture = Texture::Decode(body))
            return picture->Pixels().EncodeJpg();
        Log::Warning("Dropped {}: what arrived for it is not a picture", name);
        return std::nullopt;
    };
    co_await FetchFile(std::move(url), std::move(file), {}, std::move(toJpeg));
}

Coroutine FeedManager::FetchFile(std::string url, std::string file, HttpOptions options,
                                 std::function<std::optional<Bytes>(ByteSpan)> prepare)
{
    // The cached file is counted before the address is looked at, so one without an address is
    // still kept from DiscardUnkeptFiles.
    if (KeepCachedFile(file) || url.empty() || !HasRoomFor(0))
        co_return;
    const HttpRequest request = HttpRequest::Get(url, options);
    co_await request;

    if (!Utility::Succeeded(request)) {
        m_IsDownloadCompleted = false;
        co_return;
    }
    // The size is known only now, so room is checked a second time; being out of room does not
    // count as a failed download.
    const std::optional<Bytes> content = prepare(request.Body());
    if (!content)
        m_IsDownloadCompleted = false;
    else if (content->empty() || !HasRoomFor(content->size()))
        co_return;
    else if (Utility::SaveFile(*content, file))
        KeepCachedFile(file);
    else
        m_IsDownloadCompleted = false;
}

void FeedManager::DiscardUnkeptFiles(const std::function<bool(std::string_view fileName)>& isOwn) const
{
    // Paths are gathered first and deleted afterwards, so the folder does not change under its
    // iterator.
    std::vector<std::string> unkept;
    Log::Guard([&] {
        std::error_code missing;
        for (const auto& entry : std::filesystem::directory_iterator(Utility::RooPath(), missing)) {
            const std::string name = entry.path().filename().string();
            if (isOwn(name) && !m_KeptFiles.contains(name))
                unkept.push_back(entry.path().string());
        }
    });
    for (const std::string& path : unkept)
        Utility::DeleteFile(path);
}

// A parse that throws may leave `data` half filled, so a caller drops it on false, as Parse does.
bool FeedManager::TryParse(Framework::IO::IStreamable& data, std::string_view content)
{
    if (content.empty())
        return false;
    try {
        Framework::IO::SaveUtil::LoadFromXmlContent(data, content);
        return true;
    } catch (const std::exception& error) {
        Log::Info("{}", error.what());
        return false;
    }
}

}  // namespace Thalor::Advertisement
