#pragma once

#include "online/servercontrol/AppVersionData.h"
#include "online/servercontrol/BuildFeedManager.h"

namespace Thalor::ServerControl {

/// Knows whether a newer build is out, and whether this one may still be played. It reads the version feed once a run;
/// until that has arrived, the copy kept by an earlier run answers. Every query works without an instance.
class AppVersionManager : public BuildFeedManager<AppVersionData, &AppVersionData::Apps> {
public:
    struct VersionDescription {
        std::string Version;
        std::string Description;
    };

    int VersionCode = 0;  ///< Of the running build.

    AppVersionManager();

    static Ref<AppVersionManager> Instance() { return s_Instance; }

    static int CurrentVersion();
    static int LastVersion();
    /// The lowest version that may still be played.
    static int MinVersion();
    static bool HasNewVersion() { return CurrentVersion() < LastVersion(); }
    static bool ForceUpgradeToThisVersion() { return CurrentVersion() < MinVersion(); }
    /// The running version's name, and its text in the selected language.
    static VersionDescription GetDescription();

    static bool IsServerLoading() { return s_Instance && s_Instance->FeedManager::IsServerLoading(); }
    /// Whether a downloaded feed is in use. True without an instance, so that nobody waits for one.
    static bool IsServerLoaded() { return !s_Instance || s_Instance->m_IsServerLoaded; }
    /// Downloads in the next frame, unless a download is running.
    static void LoadServer();

    void LoadServerData() override;
    // The kept copy
    void LoadData();
    void SaveData() const;
    /// This build's entry; null when the feed has none.
    std::shared_ptr<const AppVersionData::App> GetApp() const { return ThisBuild(); }

protected:
    void OnCreate() override;
    void Start() override;
    void Apply(Parsed feed) override;

private:
    static inline Ref<AppVersionManager> s_Instance;
    bool m_IsServerLoaded = false;
    FirstOfEachIndex<&AppVersionData::AppVersion::VersionCode> m_Versions;  ///< Of this build's entry.
};

}  // namespace Thalor::ServerControl
