#include "online/servercontrol/AppVersionManager.h"

#include "ads/RootInstance.h"
#include "ads/houseads/AppSetting.h"
#include "ads/houseads/Utility.h"
#include "engine/platform/Prefs.h"
#include "engine/tasks/BackgroundWork.h"
#include "framework/io/SaveUtil.h"

namespace Thalor::ServerControl {

namespace SaveUtil = Framework::IO::SaveUtil;

namespace {

constexpr std::string_view CacheKey = "APPVSKS";
constexpr float FirstDownloadDelay = 2;
constexpr int FirstVersion = 1;

std::shared_ptr<const AppVersionData::App> ThisBuild()
{
    const Ref<AppVersionManager> manager = AppVersionManager::Instance();
    return manager ? manager->GetApp() : nullptr;
}

}  // namespace

AppVersionManager::AppVersionManager() : FeedManager("/gamedata/appversion.xml") {}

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
    if (const auto app = ThisBuild())
        for (const auto& version : *app->Versions)
            if (version)
                last = std::max(last, *version->VersionCode);
    return last;
}

int AppVersionManager::MinVersion()
{
    const auto app = ThisBuild();
    return app ? *app->MinVersion : 0;
}

AppVersionManager::VersionDescription AppVersionManager::GetDescription()
{
    const auto app = ThisBuild();
    const auto version = app ? s_Instance->m_Versions.Find(app, app->Versions, CurrentVersion()) : nullptr;
    if (!version)
        return {};
    return {version->Version, FeedText::Selected(version->Descriptions)};
}

std::shared_ptr<const AppVersionData::App> AppVersionManager::GetApp() const
{
    return FindThisBuild(m_Apps, m_Data, m_Data->Apps);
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

auto AppVersionManager::Parser() const -> FeedParser
{
    return [](std::string_view content) {
        const auto fresh = AppVersionData::CreateAppVersionData();
        SaveUtil::LoadFromXmlContent(*fresh, content);
        return Parsed{fresh, SaveUtil::SaveToXmlContent(*fresh), IndexApps(fresh)};
    };
}

void AppVersionManager::Apply(Parsed feed)
{
    TakeData(std::static_pointer_cast<AppVersionData>(std::move(feed.Records)),
             std::any_cast<AppIndex>(std::move(feed.Made)));
    if (HasNewVersion()) {
        Prefs::SetString(CacheKey, feed.Kept);
        Prefs::Flush();
    }
    m_IsServerLoaded = true;
}

void AppVersionManager::LoadData()
{
    if (!Prefs::Has(CacheKey))
        return;
    const auto kept = std::make_shared<const std::string>(Prefs::GetString(CacheKey));
    // At once, so that the first frame has it. Only a copy of a feed of thousands waits for the worker.
    if (kept->size() >= Advertisement::Utility::LargeList && !IsDownloading())
        StartTask(ReadLargeCopy(kept));
    else
        Log::Guard([&] { m_Data = ReadCopy(*kept); });
}

std::shared_ptr<AppVersionData> AppVersionManager::ReadCopy(std::string_view kept)
{
    const auto cached = AppVersionData::CreateAppVersionData();
    SaveUtil::LoadFromXmlContent(*cached, kept);
    return cached;
}

Coroutine AppVersionManager::ReadLargeCopy(std::shared_ptr<const std::string> kept)
{
    // Holds back the download, whose feed this older copy would otherwise replace.
    HeldFlag::Hold loading = BeginLoadServerData();
    BackgroundWork<std::pair<std::shared_ptr<AppVersionData>, AppIndex>> read([kept] {
        auto cached = ReadCopy(*kept);
        return std::pair(cached, IndexApps(cached));
    });
    co_await read;
    loading.Release();
    Log::Guard([&] {
        auto [cached, apps] = read.Take();
        TakeData(std::move(cached), std::move(apps));
    });
}

auto AppVersionManager::IndexApps(const std::shared_ptr<const AppVersionData>& data) -> AppIndex
{
    AppIndex apps;
    apps.Find(data, data->Apps, std::string());
    return apps;
}

void AppVersionManager::TakeData(std::shared_ptr<AppVersionData> data, AppIndex apps)
{
    // What they replace may be a feed of many thousands of entries, which the worker frees.
    ReleaseInBackground(std::exchange(m_Data, std::move(data)));
    ReleaseInBackground(std::exchange(m_Apps, std::move(apps)));
}

void AppVersionManager::SaveData() const
{
    SaveUtil::SaveXmlToPrefs(*m_Data, CacheKey);
}

}  // namespace Thalor::ServerControl
