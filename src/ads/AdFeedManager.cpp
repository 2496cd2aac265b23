/*
 * Times the fetch of a feed and caches the files that it names, within a bound on their number and
 * their bytes. BeginFiles clears the tally of a transfer, and FetchFile adds to it through
 * KeepCachedFile, both for a file found on the disk and for one just saved. DiscardUnkeptFiles
 * deletes by that tally, so it has to come after the fetches. Failures lower
 * m_IsDownloadCompleted, and nothing here raises it again.
 */
#include "ads/AdFeedManager.h"

#include "ads/AdFolder.h"
#include "engine/core/Strings.h"
#include "engine/render/Texture.h"
#include "engine/tasks/BackgroundWork.h"
#include "framework/core/Utility.h"
#include "framework/feeds/AppSetting.h"
#include "framework/feeds/FeedLists.h"

namespace Thalor::Advertisement {
namespace {

constexpr float StartDelay = 1;    ///< Seconds of game time.
constexpr float RetryDelay = 200;  ///< Seconds of real time.

}  // namespace

void AdFeedManager::Start()
{
    // An id that is set beforehand wins over the app setting's. With neither, the market id stays
    // empty too.
    if (MediaId.empty() && Framework::AppSetting::Instance())
        MediaId = Framework::AppSetting::Instance()->AppId;
    if (CheckMediaId())
        m_MarketMediaId = Framework::AppSetting::CreateMarketId(MediaId);
}

bool AdFeedManager::CheckMediaId() const
{
    if (MediaId.empty())
        Log::Error("MediaId is invalid");
    return !MediaId.empty();
}

std::string AdFeedManager::ReportHash(std::string_view subject, std::string_view marketId, std::string_view salt)
{
    return Strings::ToLower(Framework::Utility::GenerateMD5(fmt::format("{}{}{}", subject, marketId, salt)));
}

void AdFeedManager::StartDownload()
{
    m_IsStopped = false;
    if (!IsServerLoading())
        m_RetryTW.Begin(StartDelay);
}

bool AdFeedManager::FetchFeedIfDue()
{
    return !m_IsStopped && FetchIfDue();
}

void AdFeedManager::RetryLater()
{
    m_RetryTW.Begin(RetryDelay, true);
}

// The result goes through a reference, so the caller's variable must live until the task ends. The
// marks are cleared only after a successful write: a failed one leaves the list dirty.
Coroutine AdFeedManager::AwaitWrite(std::shared_ptr<Framework::IO::ISavable> list, std::string path, bool& isWritten,
                                    WriteMarks marks)
{
    const FileWriter::Answer write = Framework::FeedLists::WriteList(list, path);
    co_await write;
    isWritten = write.IsTaken();
    if (isWritten && marks == AndMarkSaved) {
        BackgroundWork<bool> mark([list] { return list->ClearDirty(), true; });
        co_await mark;
    }
    ReleaseInBackground(std::move(list));
}

void AdFeedManager::BeginFiles(std::string_view feed)
{
    m_Feed = feed;
    m_KeptFiles.clear();
    m_KeptBytes = 0;
    m_IsBoundReached = false;
}

bool AdFeedManager::HasRoomFor(size_t bytes)
{
    if (m_IsBoundReached)
        return false;
    // The min keeps the unsigned subtraction from wrapping should the bound be below what is kept.
    // With 30 MB kept of 100, a file of 71 MB reaches the bound, and from then on even a small one
    // is refused.
    const size_t room = FileSizeBound - std::min(m_KeptBytes, FileSizeBound);
    m_IsBoundReached = int(m_KeptFiles.size()) >= FileCountBound || bytes > room;
    if (m_IsBoundReached)
        Log::Warning(
            "The {} names more files than one feed may keep in the ad folder ({} files, {:.3g} MB): the rest are "
            "not downloaded",
            m_Feed, FileCountBound, double(FileSizeBound) / double(1 << 20));
    return !m_IsBoundReached;
}

// True means that the file is on the disk, not that it was counted: past the bounds it is still
// true, so FetchFile does not load it again, while DiscardUnkeptFiles may delete it. A file named
// twice counts once.
bool AdFeedManager::KeepCachedFile(const std::string& path)
{
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(path, error);
    if (error || !AdFolder::FileExists(path))
        return false;
    const std::string name = std::filesystem::path(path).filename().string();
    if (!m_KeptFiles.contains(name) && HasRoomFor(size_t(size))) {
        m_KeptFiles.insert(name);
        m_KeptBytes += size_t(size);
    }
    return true;
}

Coroutine AdFeedManager::FetchPicture(std::string url, std::string file)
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

Coroutine AdFeedManager::FetchFile(std::string url, std::string file, HttpOptions options,
                                   std::function<std::optional<Bytes>(ByteSpan)> prepare)
{
    // The cache is asked first, so a file already there is counted even without an address. Room
    // for 0 bytes tests the number of files and an earlier refusal, as the size is not known yet.
    if (KeepCachedFile(file) || url.empty() || !HasRoomFor(0))
        co_return;
    const HttpRequest request = HttpRequest::Get(url, options);
    co_await request;

    if (request.Failed()) {
        Log::Info("{}", request.Error());
        m_IsDownloadCompleted = false;
        co_return;
    }
    std::optional<Bytes> content = prepare(request.Body());
    if (!content) {
        m_IsDownloadCompleted = false;
        co_return;
    }
    // The size that counts is that of the prepared content, such as the encoded JPEG, not of the
    // download. Leaving here does not mark the transfer incomplete.
    if (content->empty() || !HasRoomFor(content->size()))
        co_return;
    const std::optional<FileWriter::Answer> save = AdFolder::SaveFile(std::move(*content), file);
    if (save)
        co_await *save;
    // Counted only once the writer has taken it, by its size on the disk.
    if (save && save->IsTaken())
        KeepCachedFile(file);
    else
        m_IsDownloadCompleted = false;
}

Coroutine AdFeedManager::DiscardUnkeptFiles(std::set<std::string> named, FrameBudget& budget) const
{
    // Each is looked for on the disk.
    for (const std::string& name : named) {
        if (!m_KeptFiles.contains(name))
            AdFolder::DeleteFile(AdFolder::GetFilePath(name));
        if (budget.IsUsedUp()) {
            co_await WaitNextFrame();
            budget.Renew();
        }
    }
    // Frees a set of perhaps thousands of names without holding up the frame.
    ReleaseInBackground(std::move(named));
}

}  // namespace Thalor::Advertisement
