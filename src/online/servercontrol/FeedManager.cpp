#include "online/servercontrol/FeedManager.h"

#include "ads/houseads/AppSetting.h"
#include "engine/tasks/BackgroundWork.h"
#include "framework/core/Utility.h"
#include "online/web/Reply.h"

namespace Thalor::ServerControl {

FeedManager::FeedManager(std::string_view path) : Url(Advertisement::AppSetting::GameDataUrl(path)) {}

void FeedManager::Update()
{
    if (!m_RetryTW.IsEnabledAndOver() || IsDownloading())
        return;
    m_RetryTW.End();
    LoadServerData();
}

void FeedManager::DownloadSoon()
{
    if (!IsDownloading())
        Retry(0);
}

Coroutine FeedManager::Download(std::optional<float> refreshDelay)
{
    constexpr float RetryDelay = 60;
    const HeldFlag::Hold loading = BeginLoadServerData();
    const Web::Reply reply = co_await Web::ReplyTo(HttpRequest::Get(Framework::Utility::UntiCacheURL(Url)));

    if (reply.Failed() || reply.Text.empty()) {
        reply.Report();
        m_RetryTW.Begin(RetryDelay, true);
        co_return;
    }
    co_await Receive(std::string(reply.Text));
    if (refreshDelay)
        m_RetryTW.Begin(*refreshDelay, true);
}

void FeedManager::TakeReply(std::string content)
{
    if (!IsDownloading())
        StartTask(Receive(std::move(content)));
}

Coroutine FeedManager::Receive(std::string content)
{
    if (content.empty())
        co_return;
    const HeldFlag::Hold loading = BeginLoadServerData();
    // Every build's entries, as large as a reply may be: parsed and written out here they would hold back a frame.
    BackgroundWork<Parsed> parse([parser = Parser(), content = std::move(content)] { return parser(content); });
    co_await parse;
    try {
        Apply(parse.Take());
    } catch (const std::exception& error) {
        Log::Info("{}", error.what());
    }
}

void FeedManager::Load(std::string_view content)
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
