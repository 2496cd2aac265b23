#include "online/servercontrol/AppVersionManager.h"

#include "ads/RootInstance.h"
#include "ads/houseads/AppSetting.h"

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
    if (Advertisement::ClaimRootInstance(s_Instance, *this))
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
    if (!Advertisement::AppSetting::Instance())
        return FirstVersion;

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
    return app ? *app->MinVersion : 0;
}

AppVersionManager::VersionDescription AppVersionManager::GetDescription()
{
    const auto app = BuildEntry();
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
    if (Url.empty())
        Advertisement::AppSetting::WarnOfMissingAddress("Invalid appversion address");
    else
        StartTask(Download({}));
}

void AppVersionManager::Apply(Parsed feed)
{
    TakeParsed(feed);
    if (HasNewVersion()) {
        Prefs::SetString(CacheKey, feed.Kept);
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
