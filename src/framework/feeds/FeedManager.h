#pragma once

#include "engine/scene/Component.h"
#include "engine/tasks/CountedFlag.h"
#include "framework/core/time/TimeWatch.h"
#include "framework/io/IStreamable.h"

#include <any>

namespace Thalor::Framework {

/// What the managers of every feed have in common: each fetches its feed when a timer runs out, one transfer at a
/// time, and has the text parsed on the engine's worker, since a feed may be as large as a reply. How a feed is fetched
/// and what is made of it is the managers' own.
class FeedManager : public Component {
public:
    /// Fetches the feed now.
    virtual void LoadServerData() = 0;
    bool IsServerLoading() const { return m_ServerLoading.IsRaised(); }
    /// IsServerLoading holds until the hold is released or goes, with its task too.
    CountedFlag::Raising BeginLoadServerData() { return m_ServerLoading.Raise(); }
    /// Takes a reply's text as a fetch does: parses it off the main thread, then hands the records on. Empty is a
    /// failed fetch. Ignored while a transfer runs.
    void TakeReply(std::string content);

protected:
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
    /// Takes the fetched feed, parsed.
    virtual void OnFeedFetched(Parsed feed) = 0;
    /// An empty text arrived, before OnFeedFetched is told of it.
    virtual void OnNothingArrived() {}

    /// Fetches the feed when the timer has run out and no transfer runs. True when it did.
    bool FetchIfDue();
    /// Parses the text and hands it on, as TakeReply does, under the hold of the fetch, which it lets go of before.
    Coroutine ReceiveFeed(std::string content, CountedFlag::Raising loading);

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
    CountedFlag m_ServerLoading;
};

}  // namespace Thalor::Framework
