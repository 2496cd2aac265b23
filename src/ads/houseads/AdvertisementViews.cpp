// The part of AdvertisementManager that counts how often each app was shown, and reports the counts.

#include "ads/houseads/AdvertisementManager.h"

#include "ads/AdFolder.h"
#include "engine/platform/Device.h"
#include "engine/storage/Prefs.h"
#include "framework/core/Reply.h"
#include "framework/core/collections/ArrayUtil.h"
#include "framework/io/SaveUtil.h"

namespace Thalor::Advertisement {
namespace {

constexpr std::string_view ViewedAppsKey = "QXADVViewedGAMES";
constexpr std::string_view ViewModifiedKey = "ADVIEWMODIFIED";

// Runs from attempt to attempt, whether or not a report was sent.
constexpr float ReportInterval = 300;  ///< Seconds of game time.

}  // namespace

// Counting views

void AdvertisementManager::SetAsViewed()
{
    if (!m_ShowingApp)
        return;
    std::shared_ptr<ViewedApps::App> viewed = FindViewedApp(GetAppName());
    // The first view of an app adds a record under its name, which later calls find and count up.
    if (!viewed) {
        viewed = m_ViewedApps.Apps.Edit().emplace_back(std::make_shared<ViewedApps::App>());
        viewed->Name = GetAppName();
    }
    ++viewed->Count;
    SaveViewedApps(true);
}

std::shared_ptr<ViewedApps::App> AdvertisementManager::FindViewedApp(std::string_view name) const
{
    return FindRecord(*m_ViewedApps.Apps, [&](const ViewedApps::App& app) { return *app.Name == name; });
}

int AdvertisementManager::GetAppViewCount(std::string_view name) const
{
    const auto viewed = FindViewedApp(name);
    return viewed ? *viewed->Count : 0;
}

void AdvertisementManager::LoadViewedApps()
{
    // Old entries go before the parse, so none of them mix with the stored ones. Text that does
    // not parse is replaced by an empty list, in Prefs as well.
    m_ViewedApps.Apps.Edit().clear();
    if (!TryParse(m_ViewedApps, Prefs::GetString(ViewedAppsKey)))
        ResetViewedApps();
}

void AdvertisementManager::ResetViewedApps()
{
    m_ViewedApps.Apps.Edit().clear();
    SaveViewedApps(false);
}

void AdvertisementManager::SaveViewedApps(bool modified)
{
    // Passing false leaves the flag as it is; it does not clear it. A view that was already
    // waiting to be reported stays marked.
    if (modified)
        SetIsViewModified(true);
    Framework::IO::SaveUtil::SaveXmlToPrefs(m_ViewedApps, ViewedAppsKey);
}

bool AdvertisementManager::IsViewModified()
{
    return Prefs::GetInt(ViewModifiedKey) > 0;
}

void AdvertisementManager::SetIsViewModified(bool modified)
{
    Prefs::SetInt(ViewModifiedKey, modified ? 1 : 0);
}

// Reporting views

auto AdvertisementManager::CountsOf(const ViewedApps& viewedApps) -> ViewCounts
{
    ViewCounts counts;
    for (const auto& app : *viewedApps.Apps)
        if (app)
            counts.emplace_back(*app->Name, *app->Count);
    return counts;
}

std::string AdvertisementManager::Describe(const ViewCounts& counts)
{
    // Names and counts alternate in one flat list: 2 views of "a" and 5 of "b" give the pieces a,
    // 2, b, 5.
    std::vector<std::string> parts;
    for (const auto& [name, count] : counts)
        parts.insert(parts.end(), {name, std::to_string(count)});
    return Framework::ArrayUtil::Serialize(parts);
}

std::string AdvertisementManager::GetViewedAppString() const
{
    return Describe(CountsOf(m_ViewedApps));
}

void AdvertisementManager::ReportIfDue()
{
    if (!m_RetryPostViewTW.IsEnabledAndOver() || !m_Media)
        return;
    // The wait starts anew before the other conditions are checked, so an attempt that they block
    // is repeated after the interval and not in the next frame.
    m_RetryPostViewTW.Begin(ReportInterval);
    if (!IsServerLoading() && !m_IsPostingViewedApps && m_Media->PostViewReport && IsViewModified())
        PostViewed(m_ViewedApps);
}

void AdvertisementManager::PostViewedApps()
{
    CheckMediaId();
    // Unlike ReportIfDue, this asks for neither the interval nor the modified flag; a report under
    // way still stops it.
    if (!m_IsPostingViewedApps)
        PostViewed(m_ViewedApps);
}

void AdvertisementManager::PostViewed(const ViewedApps& viewedApps)
{
    if (PostViewUrl.empty())
        Log::Error("PostViewUrl is invalid");
    if (HashSecurity.empty())
        Log::Error("HashSecurity is invalid");
    StartTask(TryPostViewed(CountsOf(viewedApps)));
}

// The counts come by value because the coroutine outlives its caller's data and views may be added
// while it waits. ForgetReported later needs exactly the numbers that were sent.
Coroutine AdvertisementManager::TryPostViewed(ViewCounts counts)
{
    BeginPostViewed();
    // Built once, so that the hash covers the same text as the form field.
    const std::string result = Describe(counts);
    const HttpForm form{{"id", Device::Id()},
                        {"media", MarketMediaId()},
                        {"result", result},
                        {"hash", ReportHash(result, MarketMediaId(), HashSecurity)}};
    const HttpRequest request = HttpRequest::Post(PostViewUrl, form);
    co_await request;

    // Comes before the outcome is examined, so that failure and success both end the posting
    // state. After an error or an unexpected reply the counts and the flag stay for another
    // attempt.
    EndPostViewed();
    if (request.Failed())
        Log::Info("post view error: {}", request.Error());
    else if (const std::string reply = Framework::ReadText(request); request.Body().empty() || reply == "success")
        ForgetReported(counts);
    else
        Log::Info("post view result: {}", reply);
}

/// Views that were counted while the report was under way stay for the next one.
void AdvertisementManager::ForgetReported(const ViewCounts& counts)
{
    // Subtracts what was sent instead of setting zero: with 3 reported and 4 counted by now, 1
    // stays. The lower bound of 0 covers a record that was reset in the meantime.
    for (const auto& [name, count] : counts)
        if (const auto viewed = FindViewedApp(name))
            viewed->Count = std::max(0, viewed->Count - count);
    SetIsViewModified(FindRecord(*m_ViewedApps.Apps, [](const auto& app) { return app.Count > 0; }) != nullptr);
    // Passing true here would switch the flag on again, right after it was set from the remaining
    // counts.
    SaveViewedApps(false);
}

}  // namespace Thalor::Advertisement
