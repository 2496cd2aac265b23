#include "online/servercontrol/GameDataFeedManager.h"

#include "framework/feeds/AppSetting.h"

namespace Thalor::ServerControl {

GameDataFeedManager::GameDataFeedManager(std::string_view path) : Url(Framework::AppSetting::GameDataUrl(path)) {}

void GameDataFeedManager::DownloadSoon()
{
    if (!IsServerLoading())
        Retry(0);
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
