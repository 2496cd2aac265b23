#include "online/servercontrol/FeedManager.h"

#include "ads/houseads/AppSetting.h"
#include "framework/core/Utility.h"
#include "online/web/RaisedFlag.h"
#include "online/web/Reply.h"

namespace Thalor::ServerControl {

FeedManager::FeedManager(std::string_view path) : Url(Advertisement::AppSetting::GameDataUrl(path)) {}

void FeedManager::Update()
{
    if (!m_RetryTW.IsEnabledAndOver() || m_IsServerLoading)
        return;
    m_RetryTW.End();
    LoadServerData();
}

void FeedManager::DownloadSoon()
{
    if (!m_IsServerLoading)
        Retry(0);
}

Coroutine FeedManager::Download(std::optional<float> refreshDelay)
{
    constexpr float RetryDelay = 60;
    const Web::RaisedFlag loading(m_IsServerLoading);
    const Web::Reply reply = co_await Web::ReplyTo(HttpRequest::Get(Framework::Utility::UntiCacheURL(Url)));

    if (reply.Failed() || reply.Text.empty()) {
        reply.Report();
        m_RetryTW.Begin(RetryDelay, true);
        co_return;
    }
    Load(reply.Text);
    if (refreshDelay)
        m_RetryTW.Begin(*refreshDelay, true);
}

void FeedManager::Load(std::string_view content)
{
    if (content.empty())
        return;
    try {
        Apply(content);
    } catch (const std::exception& error) {
        Log::Info("{}", error.what());
    }
}

}  // namespace Thalor::ServerControl
