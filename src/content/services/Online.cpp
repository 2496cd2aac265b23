/*
 * Creates the scene objects for logging, the account, the version notice and tracking, and fills
 * their components from the deployment settings. The logger has its own entry point, so that it
 * can be made ahead of the rest.
 */
#include "content/services/Online.h"

#include "framework/io/settings/SettingsManager.h"
#include "online/analytics/PiwikTracker.h"
#include "online/logging/Logger.h"
#include "online/servercontrol/AppVersionManager.h"
#include "online/servercontrol/CloudInterface.h"

namespace Thalor::Content {
namespace {

const Plugins::SettingsManager& Deployment()
{
    return Plugins::SettingsManager::Instance();
}

// Shared by the logger and the version notice, so that both go by the same number; it is 1 where
// the settings give none.
int VersionCode()
{
    return Deployment().GetInt("VersionCode", 1);
}

void BuildLogger(SceneObject& object)
{
    // After a crash, the log of that run is still there when the player has started the game again.
    constexpr int KeptLogFiles = 3;

    auto& logger = object.Add<Framework::Logger>();
    logger.AppId = Deployment().GetString("AppId", "");
    logger.AppVersion = VersionCode();
    logger.PostUrl = Deployment().GetString("LogUrl", "");
    // One more than the kept files, for the log of the current run: 3 + 1 = 4.
    logger.MaxFileCount = KeptLogFiles + 1;
}

void BuildVersionNotice(SceneObject& object)
{
    object.Add<ServerControl::AppVersionManager>().VersionCode = VersionCode();
}

void BuildTracker(SceneObject& object)
{
    auto& tracker = object.Add<Piwik::PiwikTracker>();
    tracker.PiwikBaseUrl = Deployment().GetString("TrackerUrl", "");
    tracker.GameId = Deployment().GetInt("TrackerSiteId", 0);
}

}  // namespace

void CreateLogger()
{
    SceneObject::Create("Logger", BuildLogger);
}

void CreateOnlineServices()
{
    SceneObject::Create("Account").Add<ServerControl::CloudInterface>();
    SceneObject::Create("VersionNotice", BuildVersionNotice);
    // Without a server address no tracker object exists at all.
    if (!Deployment().GetString("TrackerUrl", "").empty())
        SceneObject::Create("Tracker", BuildTracker);
}

}  // namespace Thalor::Content
