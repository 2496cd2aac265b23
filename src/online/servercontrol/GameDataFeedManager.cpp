#include "online/servercontrol/GameDataFeedManager.h"

#include "ads/houseads/AppSetting.h"
#include "framework/core/Utility.h"
#include "online/web/Reply.h"

namespace Thalor::ServerControl {

GameDataFeedManager::GameDataFeedManager(std::string_view path) : Url(Advertisement::AppSetting::GameDataUrl(path)) {}

void GameDataFeedManager::DownloadSoon()
{
    if (!IsServerLoading())
        Retry(0);
}

Coroutine GameDataFeedManager::Download(std::optional<float> refreshDelay)
{
    constexpr float RetryDelay = 60;
    const CountedFlag::Raising loading = BeginLoadServerData();
    const Web::Reply reply = co_await Web::ReplyTo(HttpRequest::Get(Framework::Utility::UntiCacheURL(Url)));

    if (reply.Failed() || reply.Text.empty()) {
        reply.Report();
        m_RetryTW.Begin(RetryDelay, true);
        co_return;
    }
    co_await ReceiveFeed(std::string(reply.Text), BeginLoadServerData());
    if (refreshDelay)
        m_RetryTW.Begin(*refreshDelay, true);
}

void GameDataFeedManager::OnFeedFetched(Parsed feed)
{
    if (!feed.Records)
        return;
    try {
        Apply(std::move(feed));
    } catch (const std::exception& error) {
        Log::Info("{}", error.what());
    }
}

void GameDataFeedManager::Load(std::string_view content)
{
    if (content.empty())
        return;
    try {
        Apply(Parser()(content));
    } catch (const std::exception& error) {
        Log::Info("{}", error.what());
    }
}

}  // namespace Thalor::ServerControl
