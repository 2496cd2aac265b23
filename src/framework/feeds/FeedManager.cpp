#include "framework/feeds/FeedManager.h"

#include "framework/core/Reply.h"
#include "framework/core/Utility.h"
#include "framework/feeds/AppSetting.h"
#include "framework/io/SaveUtil.h"

namespace Thalor::Framework {

bool FeedManager::FetchIfDue()
{
    if (!m_RetryTW.IsEnabledAndOver() || IsServerLoading())
        return false;
    m_RetryTW.End();
    LoadServerData();
    return true;
}

void FeedManager::FetchFeed(const std::string& url, std::string_view warning)
{
    if (url.empty())
        AppSetting::WarnOfMissingAddress(warning);
    else if (!IsServerLoading())
        StartTask(TryLoadServer(url));
}

void FeedManager::TakeReply(std::string content)
{
    if (!IsServerLoading())
        StartTask(ReceiveFeed(std::move(content), BeginLoadServerData()));
}

Coroutine FeedManager::TryLoadServer(std::string url)
{
    CountedFlag::Raising busy = BeginLoadServerData();
    const FetchRules rules = Rules();
    HttpRequest request = HttpRequest::Get(Utility::UntiCacheURL(url));
    co_await request;

    bool isFailed = request.Failed() || request.Body().empty();
    Reply reply;
    if (isFailed) {
        reply = ReadReply(request);
        reply.Report();
    } else {
        // A body may be as large as a reply, and packed: a frame would wait for its copy, or for it to be inflated.
        BackgroundWork<Reply> reading([body = request.TakeBody()] { return ReadReply({}, body); });
        co_await reading;
        try {
            reply = reading.Take();
        } catch (const std::exception& error) {
            reply.Error = error.what();
        }
        if (reply.Failed() || reply.Text.empty()) {
            // The body cannot be inflated, or inflates to nothing.
            isFailed = rules.IsUnreadableFailed;
            // The server is at fault, not the game: the error server is not told.
            if (reply.Failed())
                Log::Warning("Refused the reply from {}: {}", url, reply.Error);
        }
    }
    // Named, not a temporary of the co_await: GCC 12 destroys such a temporary twice.
    std::string content = isFailed || reply.Failed() ? std::string() : std::move(reply.Text);
    co_await ReceiveFeed(std::move(content), std::move(busy));

    if (const std::optional<float> delay = isFailed ? rules.RetryDelay : rules.RefreshDelay)
        m_RetryTW.Begin(*delay, true);
}

Coroutine FeedManager::ReceiveFeed(std::string content, CountedFlag::Raising busy)
{
    Parsed feed;
    if (content.empty()) {
        OnNothingArrived();
    } else {
        // A feed may be as large as a reply: its parse would hold back a frame for the better part of a second.
        BackgroundWork<Parsed> parse([parser = Parser(), content = std::move(content)] { return parser(content); });
        co_await parse;
        try {
            feed = parse.Take();
        } catch (const std::exception& error) {
            Log::Info("{}", error.what());
        }
    }
    busy.Release();
    OnFeedFetched(std::move(feed));
}

bool FeedManager::TryParse(IO::IStreamable& data, std::string_view content)
{
    if (content.empty())
        return false;
    try {
        IO::SaveUtil::LoadFromXmlContent(data, content);
        return true;
    } catch (const std::exception& error) {
        Log::Info("{}", error.what());
        return false;
    }
}

}  // namespace Thalor::Framework
