#include "framework/feeds/FeedManager.h"

#include "engine/tasks/BackgroundWork.h"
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

void FeedManager::TakeReply(std::string content)
{
    if (!IsServerLoading())
        StartTask(ReceiveFeed(std::move(content), BeginLoadServerData()));
}

Coroutine FeedManager::ReceiveFeed(std::string content, CountedFlag::Raising loading)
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
    loading.Release();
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
