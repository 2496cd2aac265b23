#pragma once

#include "ads/FeedRecords.h"
#include "engine/net/Http.h"
#include "engine/scene/Component.h"
#include "engine/scene/FrameBudget.h"
#include "framework/core/time/TimeWatch.h"
#include "framework/io/IStreamable.h"

#include <functional>
#include <set>

namespace Thalor::Advertisement {

/// What the managers of the house ads, our own videos and the news have in common: each finds this game's entries in a
/// feed that it fetches on a timer, keeps a copy in the ad folder, and runs one transfer at a time.
class FeedManager : public Component {
public:
    // What the files of one feed may take of the ad folder. A feed shows one entry at a time and names a picture or
    // two, or a short movie, for each; a real one names a few dozen entries. A hundred files and 100 MB hold that
    // several times over, and are as much of a phone's storage as a game's ads may fairly take.
    static constexpr int MaxFeedFiles = 100;
    static constexpr size_t MaxFeedBytes = size_t(100) << 20;

    std::string MediaId;                  ///< This game's id in the feed. Empty takes the app setting's.
    int FileCountBound = MaxFeedFiles;    ///< Files that one feed may keep in the ad folder.
    size_t FileSizeBound = MaxFeedBytes;  ///< Bytes that they may take together.

    /// MediaId followed by the market's name; empty before the first frame.
    const std::string& MarketMediaId() const { return m_MarketMediaId; }

    /// Fetches the feed now.
    virtual void LoadServerData() = 0;
    /// Lifts StopDownload and, unless a transfer runs, fetches the feed in a second.
    void StartDownload();
    /// Holds back a fetch that falls due.
    void StopDownload() { m_IsStopped = true; }

    bool IsServerLoading() const { return m_IsServerLoading; }
    void BeginLoadServerData() { m_IsServerLoading = true; }
    void EndLoadServerData() { m_IsServerLoading = false; }
    /// Whether every file of the last transfer arrived.
    bool IsDownloadCompleted() const { return m_IsDownloadCompleted; }
    /// Takes a reply's text as a fetch does: parses it off the main thread, then hands the records on. Empty is a
    /// failed fetch. Ignored while a transfer runs.
    void TakeReply(std::string content);

protected:
    Framework::TimeWatch m_RetryTW;  ///< The only trigger of fetches.
    bool m_IsDownloadCompleted = false;

    void Start() override;

    /// Parses a feed's text into its records, or gives null for an empty or bad one. It runs on the engine's worker,
    /// so it touches nothing but the text: a static function.
    using FeedParser = std::shared_ptr<Framework::IO::IStreamable> (*)(std::string_view content);
    virtual FeedParser Parser() const = 0;
    /// Takes the fetched feed, parsed; null when none arrived or it did not parse.
    virtual void OnFeedFetched(std::shared_ptr<Framework::IO::IStreamable> feed) = 0;

    /// Logs an error when there is none.
    bool CheckMediaId() const;
    bool IsOwnId(std::string_view appId) const { return appId == MediaId || appId == m_MarketMediaId; }

    /// True when it did.
    bool FetchFeedIfDue();
    void RetryLater();
    /// Starts the fetch; without an address it warns instead.
    void FetchFeed(const std::string& url, std::string_view warning);
    /// Starts a transfer of the feed's files, which together stay within the bounds; `feed` names it in a warning.
    void BeginFiles(std::string_view feed);
    /// Counts a cached file that the feed names, which is kept unless it is past the bounds. False when it is missing.
    bool KeepCachedFile(const std::string& path);
    /// Caches a picture as JPEG, unless the address is empty, the file is there or the bounds are reached.
    Coroutine FetchPicture(std::string url, std::string file);
    /// Caches the file unless the address is empty, the file is there or the bounds are reached. What arrives goes
    /// through `prepare`, which gives what to write: none for what is not such a file, which is a failure, and an empty
    /// one for what is to be dropped without a word.
    Coroutine FetchFile(std::string url, std::string file, HttpOptions options,
                        std::function<std::optional<Bytes>(ByteSpan)> prepare);
    /// Deletes what the ad folder holds of `isOwn` files and this transfer did not keep: the folder keeps only what the
    /// current feed shows.
    void DiscardUnkeptFiles(const std::function<bool(std::string_view fileName)>& isOwn) const;

    /// Makes each of the list's records a copy of its own, over as many frames as thousands of them take, so that the
    /// worker may write the copies while the main thread goes on changing the originals. An original counts as saved
    /// once it is copied: a change after that marks it again.
    template <class Record>
    static Coroutine CopyOverFrames(RecordList<Record>& records)
    {
        FrameBudget budget;
        for (std::shared_ptr<Record>& record : records) {
            if (record) {
                const std::shared_ptr<Record> original = std::exchange(record, std::make_shared<Record>(*record));
                original->ClearDirty();
            }
            if (budget.IsSpent()) {
                co_await WaitNextFrame();
                budget.Renew();
            }
        }
    }
    /// Writes a list that may be as large as a reply to `path` on the worker, so that it holds back no frame: from a
    /// copy made over frames, and once more for a save asked for meanwhile (PutOffSave), which would otherwise race the
    /// worker's write or be overwritten by its older copy. `isStored` gives whether the last write succeeded; the list
    /// is marked saved, or changed again when it failed.
    template <class List, class Record>
    Coroutine StoreOnWorker(const std::shared_ptr<List>& list, Tracked<RecordList<Record>> List::*records,
                            std::string path, bool& isStored)
    {
        m_IsStoring = true;
        do {
            m_IsSaveDue = false;
            auto copy = std::make_shared<List>(*list);
            co_await CopyOverFrames(((*copy).*records).Untracked());
            co_await WriteOnWorker(std::move(copy), path, isStored);
        } while (m_IsSaveDue && isStored);
        m_IsStoring = false;
        if (isStored)
            MarkSavedButRecords(*list, (*list).*records);
        else
            list->SetDirty();
    }
    /// While StoreOnWorker writes, a save waits for it, to be written once it is done: gives true then.
    bool PutOffSave()
    {
        m_IsSaveDue = m_IsSaveDue || m_IsStoring;
        return m_IsStoring;
    }

    /// Marks a list saved whose records CopyOverFrames has marked already, without another look at each of them.
    template <class List, class Record>
    static void MarkSavedButRecords(List& list, Tracked<RecordList<Record>>& records)
    {
        RecordList<Record> held = std::exchange(records.Untracked(), {});
        list.ClearDirty();
        records.Untracked() = std::move(held);
    }

    /// False for an empty text, and for a bad one, whose fault is logged.
    static bool TryParse(Framework::IO::IStreamable& data, std::string_view content);
    /// Null in the same cases.
    template <class Data>
    static std::shared_ptr<Data> Parse(std::string_view content)
    {
        auto data = std::make_shared<Data>();
        return TryParse(*data, content) ? data : nullptr;
    }

private:
    Coroutine TryLoadServer(std::string url);
    Coroutine ReceiveFeed(std::string content);

    static Coroutine WriteOnWorker(std::shared_ptr<const Framework::IO::IStreamable> copy, std::string path,
                                   bool& isStored);

    /// False past the bounds, and from then on for the rest of the transfer, which is warned of once.
    bool HasRoomFor(size_t bytes);

    std::string m_MarketMediaId;
    bool m_IsServerLoading = false;
    bool m_IsStopped = false;
    bool m_IsStoring = false;  ///< The worker writes a list.
    bool m_IsSaveDue = false;  ///< A save was asked for meanwhile.

    // The files of the current transfer.
    std::string m_Feed;
    std::set<std::string> m_KeptFiles;  ///< File names in the ad folder.
    size_t m_KeptBytes = 0;
    bool m_IsBoundReached = false;
};

}  // namespace Thalor::Advertisement
