#pragma once

#include "engine/scene/Component.h"
#include "engine/tasks/BackgroundWork.h"
#include "engine/tasks/CountedFlag.h"
#include "framework/core/time/TimeWatch.h"
#include "framework/io/IStreamable.h"

#include <any>
#include <optional>

namespace Thalor::Framework {

/// What the managers of every feed have in common: each fetches its feed when a timer runs out, one transfer at a
/// time, has the text parsed on the engine's worker, since a feed may be as large as a reply, and reads a large kept
/// copy there too. A manager says only what its feed is: its records (Parser), what it does with them
/// (OnFeedFetched), and its timings (Rules).
///
/// The life of a fetch: FetchIfDue or LoadServerData starts TryLoadServer, which raises the busy hold, sends the
/// request, reads the reply (ReadReply), has the text parsed on the worker, lets go of the hold, and hands the records
/// to OnFeedFetched; a failure starts the retry timer as the rules say.
///
/// Some names here are those that the feeds' behaviour has always been described by, and stay so: `LoadServerData`
/// (fetch now), `TryLoadServer` (the fetch's task), `IsServerLoading` and `BeginLoadServerData` (the busy hold, which
/// a manager also raises for its other work on the feed: a merge, a store, a copy's read, a pass over its files), and
/// in the managers `LoadResources` (take a fetched feed into use) and `Load`: for the ad feeds a parse, for the
/// mediation and the game-data feeds the application of a feed's text. The rest are named for what they do.
class FeedManager : public Component {
public:
    /// Fetches the feed now.
    virtual void LoadServerData() = 0;
    /// True while the busy hold is raised: a fetch, or other work on the feed, runs.
    bool IsServerLoading() const { return m_Busy.IsRaised(); }
    /// Raises the busy hold until the hold is released or goes, with its task too.
    CountedFlag::Raising BeginLoadServerData() { return m_Busy.Raise(); }
    /// Takes a reply's text as a fetch does: parses it off the main thread, then hands the records on. Empty is a
    /// failed fetch. Ignored while a transfer runs.
    void TakeReply(std::string content);

protected:
    /// When a feed is fetched again, as data: each manager's are those that its feed has always had.
    struct FetchRules {
        /// Real seconds before the next try after a failed fetch: the transfer failed, or brought no bytes. None
        /// leaves the next try to the manager, which OnFeedFetched tells of the failure with no records.
        std::optional<float> RetryDelay;
        /// Whether a body that gives no text, since it cannot be inflated or inflates to nothing, is a failed fetch
        /// too. Otherwise the fetch counts as made, of nothing. Either way a body that cannot be inflated is refused
        /// with a warning.
        bool IsUnreadableFailed = true;
        /// Real seconds before the next fetch after one that did not fail; none for a feed fetched once a run.
        std::optional<float> RefreshDelay;
    };
    virtual FetchRules Rules() const = 0;

    /// A feed's records, as the worker made them.
    struct Parsed {
        std::shared_ptr<IO::IStreamable> Records;  ///< Null when nothing arrived or it did not parse.
        std::string Kept;                          ///< Their text as it is kept, for a manager that keeps the text.
        std::any Made;  ///< What else the manager made of the records off the main thread, such as an index.
    };
    /// Parses a feed's text off the main thread, so it touches nothing but the text: a static function. What it throws
    /// is logged, and counts as a feed that did not parse.
    using FeedParser = Parsed (*)(std::string_view content);
    virtual FeedParser Parser() const = 0;
    /// Takes the fetched feed, parsed, once the busy hold of the fetch is let go of.
    virtual void OnFeedFetched(Parsed feed) = 0;
    /// An empty text arrived, before OnFeedFetched is told of it.
    virtual void OnNothingArrived() {}

    /// Fetches the feed when the timer has run out and no transfer runs. True when it did.
    bool FetchIfDue();
    /// Starts TryLoadServer unless the manager is busy; without an address it tells of that instead.
    void FetchFeed(const std::string& url, std::string_view warning);
    /// The fetch: GETs the address, with the day's date to get past caches, and takes the reply as ReceiveFeed does.
    Coroutine TryLoadServer(std::string url);
    /// Parses the text and hands it on, as TakeReply does, under the hold of the fetch, which it lets go of before.
    Coroutine ReceiveFeed(std::string content, CountedFlag::Raising busy);

    /// Reads a kept copy on the worker with `read`, under the busy hold, so that a fetch waits for it rather than
    /// have its feed replaced by this older one; then lets go of the hold and hands what was read to `take`, on the
    /// main thread, which may be a task to wait for. `read` touches nothing but what it holds. What either throws is
    /// logged. Return this task rather than await it with the functions made in place: GCC 12 destroys such
    /// temporaries of a co_await twice.
    template <class Read, class Take>
    Coroutine ReadCopyOnWorker(Read read, Take take)
    {
        using Copy = std::invoke_result_t<Read&>;
        CountedFlag::Raising busy = BeginLoadServerData();
        BackgroundWork<Copy> reading(std::move(read));
        co_await reading;
        busy.Release();
        std::optional<Copy> copy;
        Log::Guard([&] { copy.emplace(reading.Take()); });
        if (!copy)
            co_return;
        if constexpr (std::is_same_v<std::invoke_result_t<Take&, Copy>, Coroutine>) {
            const Coroutine taking = take(std::move(*copy));
            co_await taking;
        } else
            Log::Guard([&] { take(std::move(*copy)); });
    }

    /// False for an empty text, and for a bad one, whose fault is logged.
    static bool TryParse(IO::IStreamable& data, std::string_view content);
    /// Null in the same cases.
    template <class Data>
    static std::shared_ptr<Data> Parse(std::string_view content)
    {
        auto data = std::make_shared<Data>();
        return TryParse(*data, content) ? data : nullptr;
    }
    /// A parser that gives the records alone, or none in the same cases.
    template <class Data>
    static Parsed ParseRecords(std::string_view content)
    {
        return {Parse<Data>(content)};
    }

    TimeWatch m_RetryTW;  ///< The only trigger of fetches.

private:
    CountedFlag m_Busy;
};

}  // namespace Thalor::Framework
