#include "ads/FeedManager.h"

#include "ads/houseads/AppSetting.h"
#include "ads/houseads/Utility.h"
#include "engine/render/Texture.h"
#include "framework/core/Utility.h"
#include "framework/io/SaveUtil.h"

namespace Thalor::Advertisement {
namespace {

constexpr float StartDelay = 1;    ///< Seconds of game time.
constexpr float RetryDelay = 200;  ///< Seconds of real time.

}  // namespace

void FeedManager::Start()
{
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
    if (!m_IsServerLoading)
        m_RetryTW.Begin(StartDelay);
}

bool FeedManager::FetchFeedIfDue()
{
    if (!m_RetryTW.IsEnabledAndOver() || m_IsStopped || m_IsServerLoading)
        return false;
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
    else if (!m_IsServerLoading)
        StartTask(TryLoadServer(url));
}

Coroutine FeedManager::TryLoadServer(std::string url)
{
    BeginLoadServerData();
    const HttpRequest request = HttpRequest::Get(Framework::Utility::UntiCacheURL(url));
    co_await request;

    const std::string content = Utility::ReadReply(request);
    if (content.empty())
        m_IsDownloadCompleted = false;
    EndLoadServerData();
    OnFeedFetched(content);
}

Coroutine FeedManager::FetchPicture(std::string url, std::string file)
{
    if (url.empty() || Utility::FileExists(file))
        co_return;
    const HttpRequest request = HttpRequest::Get(url);
    co_await request;

    const std::shared_ptr<Texture> picture = Utility::Succeeded(request) ? Texture::Decode(request.Body()) : nullptr;
    if (!picture && !request.Failed())
        Log::Warning("Dropped {}: what arrived for it is not a picture",
                     std::filesystem::path(file).filename().string());
    if (!picture || !Utility::SaveTextureToFile(*picture, file))
        m_IsDownloadCompleted = false;
}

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
