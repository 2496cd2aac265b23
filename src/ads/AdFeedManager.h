#pragma once

#include "engine/net/Http.h"
#include "engine/tasks/FrameBudget.h"
#include "framework/feeds/FeedLists.h"
#include "framework/feeds/FeedManager.h"
#include "framework/feeds/FeedRecords.h"

#include <functional>
#include <set>

namespace Thalor::Advertisement {

using Framework::DropEmptySlots, Framework::FeedMerge, Framework::FindIn, Framework::FindRecord, Framework::IdIndex,
    Framework::IndexById, Framework::IsInPeriod, Framework::IsUnset, Framework::RecordList, Framework::TextMap,
    Framework::TextSet, Framework::IO::Tracked;

/// What the managers of the house ads, our own videos and the news have in common: each finds this game's entries in a
/// feed of the ad server, keeps a copy in the ad folder, and fetches the files that it names.
class AdFeedManager : public Framework::FeedManager {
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

    /// Lifts StopDownload and, unless a transfer runs, fetches the feed in a second.
    void StartDownload();
    /// Holds back a fetch that falls due.
    void StopDownload() { m_IsStopped = true; }

    /// Whether every file of the last transfer arrived.
    bool IsDownloadCompleted() const { return m_IsDownloadCompleted; }

protected:
    bool m_IsDownloadCompleted = false;

    void Start() override;
    void OnNothingArrived() override { m_IsDownloadCompleted = false; }

    /// Logs an error when there is none.
    bool CheckMediaId() const;
    /// What a report to the ad server proves its origin with: the MD5 of the three texts in a row, in lower case.
    static std::string ReportHash(std::string_view subject, std::string_view marketId, std::string_view salt);
    bool IsOwnId(std::string_view appId) const { return appId == MediaId || appId == m_MarketMediaId; }

    /// True when it did.
    bool FetchFeedIfDue();
    /// A feed that did not arrive, or did not parse, is fetched again after 200 s of real time: LoadResources says so
    /// for each of these feeds, which also covers a failed transfer.
    FetchRules Rules() const override { return {}; }
    void RetryLater();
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
    /// Deletes the files of the ad folder that are `named` and that this transfer did not keep: the folder keeps only
    /// what the current feed shows. Those named are the files of the feed's list before this transfer and of the list
    /// now, which is all that the game knows to have fetched: the folder may be a link to one that holds the player's
    /// own files too. Over as many frames as thousands of them take, sharing `budget`.
    Coroutine DiscardUnkeptFiles(std::set<std::string> named, FrameBudget& budget) const;
    /// Adds to `named` the files of the ad folder that the records name, which `namesOf` hands, by the full path, to
    /// the function that it is given; over as many frames as the records take, sharing `budget`. The records must not
    /// change meanwhile.
    template <class Record, class NamesOf>
    static Coroutine AddFilesNamed(const RecordList<Record>& records, NamesOf namesOf, std::set<std::string>& named,
                                   FrameBudget& budget)
    {
        const auto add = [&named](const std::string& path) {
            named.insert(std::filesystem::path(path).filename().string());
        };
        for (const std::shared_ptr<Record>& record : records) {
            if (record)
                namesOf(*record, add);
            if (budget.IsUsedUp()) {
                co_await WaitNextFrame();
                budget.Renew();
            }
        }
    }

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
            if (budget.IsUsedUp()) {
                co_await WaitNextFrame();
                budget.Renew();
            }
        }
    }
    /// Writes a list that may be as large as a reply to `path` on the file writer, so that it holds back no frame: from
    /// a copy made over frames, and once more for a save asked for meanwhile (SaveOrPutOff), which would otherwise be
    /// overwritten by the older copy. `isWritten` gives whether the last write succeeded; the list is marked saved, or
    /// changed again when it failed.
    ///
    /// A write whose task is stopped halfway (its object deactivated or destroyed) has marked records saved that it
    /// may not have written: it leaves the list changed, and its save owed (SaveOwed).
    template <class List, class Record>
    Coroutine WriteCopyOfList(const std::shared_ptr<List>& list, Tracked<RecordList<Record>> List::*records,
                              std::string path, bool& isWritten)
    {
        WritingHold writing(*this, [&list] { list->SetDirty(); });
        // What came before in this frame, such as the take of a merge, may have spent much of it.
        co_await WaitNextFrame();
        do {
            m_IsSaveDue = false;
            auto copy = std::make_shared<List>(*list);
            co_await CopyOverFrames(((*copy).*records).Untracked());
            co_await AwaitWrite(std::move(copy), path, isWritten);
        } while (m_IsSaveDue && isWritten);
        writing.Finish();
        if (isWritten)
            MarkSavedButRecords(*list, (*list).*records);
        else
            list->SetDirty();
    }
    /// How a feed is merged into a list of records that the manager keeps, and that list written, all under the busy
    /// hold: `choose` picks the feed's records on the worker, and touches nothing but what it holds, since a feed may
    /// be as large as a reply; `take` makes its choice the list, on the main thread, and gives what `then` is to have;
    /// the list is then written by the file writer (WriteCopyOfList), and `then` follows with whether it was written.
    template <class List, class Record, class Merged, class Taken>
    struct ListMerge {
        const std::shared_ptr<List>& Kept;
        Tracked<RecordList<Record>> List::*Records;
        std::string Path;
        std::function<Merged()> Choose;
        std::function<Taken(Merged)> Take;
        std::function<Coroutine(Taken, bool isWritten)> Then;
    };
    template <class List, class Record, class Merged, class Taken>
    Coroutine MergeAndWrite(ListMerge<List, Record, Merged, Taken> merge)
    {
        const CountedFlag::Raising busy = BeginLoadServerData();
        BackgroundWork<Merged> choose(std::move(merge.Choose));
        co_await choose;
        Taken taken = merge.Take(choose.Take());
        bool isWritten = true;
        co_await WriteCopyOfList(merge.Kept, merge.Records, std::move(merge.Path), isWritten);
        const Coroutine then = merge.Then(std::move(taken), isWritten);
        co_await then;
    }
    /// Writes the list when it has changed, on the file writer, from a copy made over frames (WriteCopyOfList); while
    /// such a write is under way, once more when it is done. The outcome shows later: a list that could not be written
    /// is marked changed again, and the failure is logged.
    template <class List, class Record>
    void SaveOrPutOff(const std::shared_ptr<List>& list, Tracked<RecordList<Record>> List::*records, std::string path)
    {
        if (m_WritingList.IsRaised())
            m_IsSaveDue = true;
        else if (list->IsDirty())
            StartTask(WriteCopyOfList(list, records, std::move(path), m_IsSaveWritten));
    }
    /// Hands the file writer a save that was put off, or that a write stopped halfway owes, as the manager goes: from a
    /// copy, behind what the writer has begun of the list, and never on the main thread.
    template <class List, class Record>
    void SaveOwed(const List& list, Tracked<RecordList<Record>> List::*records, std::string path)
    {
        // The tasks have ended, and with them the list's write in hand, but not what the writer has begun of it.
        if (!m_IsSaveDue || m_WritingList.IsRaised() || !list.IsDirty())
            return;
        auto copy = std::make_shared<List>(list);
        for (std::shared_ptr<Record>& record : ((*copy).*records).Untracked())
            if (record)
                record = std::make_shared<Record>(*record);
        Framework::FeedLists::WriteList(std::move(copy), path);
    }

    /// Marks a list saved whose records CopyOverFrames has marked already, without another look at each of them.
    template <class List, class Record>
    static void MarkSavedButRecords(List& list, Tracked<RecordList<Record>>& records)
    {
        RecordList<Record> held = std::exchange(records.Untracked(), {});
        list.ClearDirty();
        records.Untracked() = std::move(held);
    }

    /// Whether AwaitWrite marks the list saved too, on the engine's worker, once it is written: for a list that nothing
    /// else touches meanwhile, not even once the task is stopped, since a look at each of thousands of records would
    /// hold back a frame.
    enum WriteMarks : bool { LeaveMarks = false, AndMarkSaved = true };
    /// Hands the list to the file writer, written to `path`, and gives whether the disk took it. Stopped, the task
    /// leaves the write to the writer, which holds the list; every later write of the file lands after it.
    static Coroutine AwaitWrite(std::shared_ptr<Framework::IO::ISavable> list, std::string path, bool& isWritten,
                                WriteMarks marks = LeaveMarks);

private:
    /// Holds up the flag that a list is being written; released before Finish, it marks the save owed and calls
    /// `onStopped`.
    class WritingHold {
    public:
        WritingHold(AdFeedManager& manager, std::function<void()> onStopped)
            : m_Manager(manager), m_OnStopped(std::move(onStopped)), m_Writing(manager.m_WritingList.Raise())
        {}
        WritingHold(const WritingHold&) = delete;
        WritingHold& operator=(const WritingHold&) = delete;
        ~WritingHold()
        {
            if (!m_OnStopped)
                return;
            m_Manager.m_IsSaveDue = true;
            m_OnStopped();
        }
        void Finish()
        {
            m_OnStopped = nullptr;
            m_Writing.Release();
        }

    private:
        AdFeedManager& m_Manager;
        std::function<void()> m_OnStopped;
        CountedFlag::Raising m_Writing;
    };

    /// False past the bounds, and from then on for the rest of the transfer, which is warned of once.
    bool HasRoomFor(size_t bytes);

    std::string m_MarketMediaId;
    bool m_IsStopped = false;
    CountedFlag m_WritingList;    ///< The file writer has a list to write.
    bool m_IsSaveDue = false;     ///< A save was asked for meanwhile, or is owed by a write that was stopped.
    bool m_IsSaveWritten = true;  ///< Whether SaveOrPutOff's last write was; the list's marks say so too.

    // The files of the current transfer.
    std::string m_Feed;
    std::set<std::string> m_KeptFiles;  ///< File names in the ad folder.
    size_t m_KeptBytes = 0;
    bool m_IsBoundReached = false;
};

/// An AdFeedManager whose feed's records are a `Data`. `Load` (a parse) and `LoadResources` are the names that these
/// feeds have always been described by.
template <class Data>
class AdFeedOf : public AdFeedManager {
public:
    /// The records of a feed's text; null for an empty or a bad one, whose fault is logged.
    static std::shared_ptr<Data> Load(std::string_view content) { return Parse<Data>(content); }
    /// Takes a fetched feed into use. Null, when none arrived or it did not parse, has it fetched again later.
    virtual void LoadResources(std::shared_ptr<Data> newData) = 0;

protected:
    FeedParser Parser() const final { return ParseRecords<Data>; }
    void OnFeedFetched(Parsed feed) final { LoadResources(std::static_pointer_cast<Data>(std::move(feed.Records))); }
};

}  // namespace Thalor::Advertisement
