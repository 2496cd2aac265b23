/*
 * Answers whether a newer build exists and whether the running one may still be played, from this
 * build's entry in the version feed. OnCreate loads the kept copy, Start schedules the download,
 * and Apply swaps in the fresh records. The static queries read whichever records are in use, and
 * fall back to fixed answers without an instance or entry.
 */
#include "online/servercontrol/AppVersionManager.h"

#include "framework/core/RootInstance.h"
#include "framework/feeds/AppSetting.h"

namespace Thalor::ServerControl {

namespace {

constexpr std::string_view CacheKey = "APPVSKS";
constexpr float FirstDownloadDelay = 2;
constexpr int FirstVersion = 1;

std::shared_ptr<const AppVersionData::App> BuildEntry()
{
    const Ref<AppVersionManager> manager = AppVersionManager::Instance();
    return manager ? manager->GetApp() : nullptr;
}

}  // namespace

AppVersionManager::AppVersionManager() : BuildFeedManager("/gamedata/appversion.xml") {}

void AppVersionManager::OnCreate()
{
    if (Framework::ClaimRootInstance(s_Instance, *this))
        LoadData();
}

void AppVersionManager::Start()
{
    Retry(FirstDownloadDelay);
}

int AppVersionManager::CurrentVersion()
{
    return s_Instance ? s_Instance->VersionCode : FirstVersion;
}

int AppVersionManager::LastVersion()
{
    if (!Framework::AppSetting::Instance())
        return FirstVersion;

    // Starting from the running version keeps the result from falling below it: running 5 with
    // entries 3 and 4 gives 5, with 4 and 7 gives 7.
    int last = CurrentVersion();
    if (const auto app = BuildEntry())
        for (const auto& version : *app->Versions)
            if (version)
                last = std::max(last, *version->VersionCode);
    return last;
}

int AppVersionManager::MinVersion()
{
    const auto app = BuildEntry();
    // With no entry the minimum is 0, so no version code from 0 up is forced to upgrade.
    return app ? *app->MinVersion : 0;
}

AppVersionManager::VersionDescription AppVersionManager::GetDescription()
{
    const auto app = BuildEntry();
    // An entry can only come from the instance, so s_Instance is set whenever app is.
    const auto version = app ? s_Instance->m_Versions.Find(app, app->Versions, CurrentVersion()) : nullptr;
    if (!version)
        return {};
    return {version->Version, FeedText::Selected(version->Descriptions)};
}

void AppVersionManager::LoadServer()
{
    if (s_Instance)
        s_Instance->DownloadSoon();
}

void AppVersionManager::LoadServerData()
{
    FetchFeed(Url, "Invalid appversion address");
}

void AppVersionManager::Apply(Parsed feed)
{
    TakeParsed(feed);
    // Must follow TakeParsed, as the answer comes from the records just taken. Without a newer
    // version the earlier kept copy stays.
    if (HasNewVersion()) {
        Prefs::SetString(CacheKey, std::move(feed.Kept));
        Prefs::Flush();
    }
    m_IsServerLoaded = true;
}

void AppVersionManager::LoadData()
{
    LoadCopy(CacheKey);
}

void AppVersionManager::SaveData() const
{
    SaveCopy(CacheKey);
}

}  // namespace Thalor::ServerControl
