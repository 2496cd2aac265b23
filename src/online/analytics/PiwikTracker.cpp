#include "online/analytics/PiwikTracker.h"

#include "engine/platform/Application.h"
#include "engine/storage/FileWriter.h"
#include "engine/storage/Leftovers.h"
#include "framework/core/RootInstance.h"
#include "framework/io/SaveUtil.h"
#include "online/analytics/UrlCollection.h"
#include "online/web/Reply.h"

namespace Thalor::Piwik {

namespace SaveUtil = Framework::IO::SaveUtil;

namespace {

constexpr std::string_view PostFileName = "analytics.txt";
const Leftovers::Owned s_PostFile({.Files = {std::string(PostFileName)}});

// Seconds of game time
constexpr float WakeDelay = 1;
constexpr float LongWakeDelay = 30;
constexpr float DropDelay = 0.1f;
constexpr float NextDelay = 0.2f;
constexpr float RetryDelay = 10;
constexpr float LongRetryDelay = 120;

void ReportMissingTracker()
{
    Log::Info("Can not find any instance of PiwikTracker");
}

template <class Request, class... Args>
void Track(Request request, const Args&... args)
{
    if (std::optional<PiwikUrlGenerator> builder = PiwikTracker::Create())
        PiwikTracker::Post(std::invoke(request, *builder, args...));
}

}  // namespace

void PiwikTracker::OnCreate()
{
    if (!Framework::ClaimRootInstance(s_Instance, *this))
        return;
    LoadPosts();
    BeginSending();

    const std::scoped_lock lock(s_InstanceMutex);
    s_SharedInstance = this;
}

void PiwikTracker::OnDestroy()
{
    if (s_Instance == this) {
        const std::scoped_lock lock(s_InstanceMutex);
        s_Instance = nullptr;
        s_SharedInstance = nullptr;
    }
    QueuedSender::OnDestroy();
}

void PiwikTracker::TrackPageView(std::string_view documentTitle)
{
    Track(&PiwikUrlGenerator::GetUrlTrackPageView, documentTitle);
}

void PiwikTracker::TrackEvent(std::string_view category, std::string_view action, std::string_view name,
                              std::string_view value)
{
    Track(&PiwikUrlGenerator::GetUrlTrackEvent, category, action, name, value);
}

void PiwikTracker::TrackAction(std::string_view actionUrl, ActionType actionType)
{
    Track(&PiwikUrlGenerator::GetUrlTrackAction, actionUrl, actionType);
}

void PiwikTracker::TrackGoal(int idGoal, double revenue)
{
    Track(&PiwikUrlGenerator::GetUrlTrackGoal, idGoal, revenue);
}

void PiwikTracker::TrackSiteSearch(std::string_view keyword, std::string_view category, std::optional<int> countResults)
{
    Track(&PiwikUrlGenerator::GetUrlTrackSiteSearch, keyword, category, countResults);
}

void PiwikTracker::TrackContentImpression(std::string_view contentName, std::string_view contentPiece,
                                          std::string_view contentTarget)
{
    Track(&PiwikUrlGenerator::GetUrlTrackContentImpression, contentName, contentPiece, contentTarget);
}

void PiwikTracker::TrackContentInteraction(std::string_view interaction, std::string_view contentName,
                                           std::string_view contentPiece, std::string_view contentTarget)
{
    Track(&PiwikUrlGenerator::GetUrlTrackContentInteraction, interaction, contentName, contentPiece, contentTarget);
}

std::optional<PiwikUrlGenerator> PiwikTracker::Create()
{
    if (const std::scoped_lock lock(s_InstanceMutex); const PiwikTracker* tracker = *s_SharedInstance)
        return PiwikUrlGenerator(tracker->GameId, tracker->PiwikBaseUrl);
    ReportMissingTracker();
    return {};
}

void PiwikTracker::Post(std::string url)
{
    std::unique_lock lock(s_InstanceMutex);
    PiwikTracker* const tracker = *s_SharedInstance;
    if (!tracker || tracker->IsOnMainThread())
        lock.unlock();
    if (tracker)
        tracker->Post2(std::move(url));
    else
        ReportMissingTracker();
}

void PiwikTracker::Post2(std::string url)
{
    if (!IsOnMainThread())
        return HandOver([this, url] { Post2(url); });
    m_Urls.push_back(std::move(url));
    SavePosts();
    Wake(KeepsFailing() ? LongWakeDelay : WakeDelay);
}

Coroutine PiwikTracker::SendFirst()
{
    const std::string url = m_Urls.front();
    // Left over from a deployment with another server.
    if (!url.starts_with(PiwikUrlGenerator::FixPiwikBaseUrl(PiwikBaseUrl))) {
        m_Urls.pop_front();
        ScheduleNext(DropDelay);
        co_return;
    }

    const Web::Reply reply = co_await Web::ReplyTo(HttpRequest::Get(url));
    // A hit that the server rejects would be rejected for ever, and hold up all the others.
    const bool isSettled = !reply.Failed() || reply.Error.find("Bad Request") != std::string::npos;
    if (!isSettled) {
        reply.Report();
    } else if (HasPosts()) {
        m_Urls.pop_front();
        SavePosts();
    }
    CountAttempt(isSettled);
    ScheduleNext(KeepsFailing() ? LongRetryDelay : isSettled ? NextDelay : RetryDelay);
}

std::filesystem::path PiwikTracker::PostFilename()
{
    return Application::DataDir() / PostFileName;
}

void PiwikTracker::LoadPosts()
{
    m_Urls.clear();
    Log::Guard([this] {
        const std::optional<std::string> text = Engine::FileWriter::ReadText(PostFilename());
        if (!text)
            return;
        UrlCollection stored;
        SaveUtil::LoadFromXmlContent(stored, *text);
        m_Urls.assign(stored.Urls->begin(), stored.Urls->end());
    });
}

void PiwikTracker::SavePosts()
{
    UrlCollection stored;
    stored.Urls = Newest(m_Urls, MaxMemory);
    Log::Guard([&] { Engine::FileWriter::Write(PostFilename(), SaveUtil::SaveToXmlContent(stored)); });
}

}  // namespace Thalor::Piwik
