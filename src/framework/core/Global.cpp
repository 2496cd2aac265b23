/*
 * Keeps one root object per run, the settings that belong to it, and a list of controller
 * managers. Saving, loading and playing sounds all go through GetSettings, which builds the
 * settings on demand from the virtual hooks. The manager list stands apart from the instance, so
 * managers and controllers can come and go without a root object. It holds bare pointers and owns
 * nothing, so a manager has to leave it before it dies.
 */
#include "framework/core/Global.h"

#include "engine/audio/AudioSource.h"
#include "engine/platform/Application.h"
#include "engine/storage/FileWriter.h"
#include "engine/storage/Files.h"
#include "engine/storage/Leftovers.h"
#include "engine/storage/Prefs.h"
#include "framework/core/Utility.h"
#include "framework/core/collections/ArrayUtil.h"
#include "framework/core/settings/Settings.h"
#include "framework/io/SaveUtil.h"
#include "framework/io/SecurePrefs.h"

namespace Thalor::Framework {
namespace {

constexpr std::string_view SettingsFileName = "Settings.xml";
const Leftovers::Owned s_SettingsFile({.Files = {std::string(SettingsFileName)}});

RunWide<std::vector<IControllerManager*>> s_ControllerManagers;

/// A manager may register or remove managers while it is being told.
template <class Tell>
void TellManagers(Tell tell)
{
    // The loop walks a copy, because a change to the live list would invalidate its iterators.
    // Each manager is then looked up in the live list, as an earlier one may have removed or
    // deleted it: if A removes B from A, B, C, only A and C are told. One added meanwhile waits
    // for the next call.
    for (IControllerManager* manager : std::vector(*s_ControllerManagers))
        if (ArrayUtil::Contains(*s_ControllerManagers, manager))
            tell(*manager);
}

}  // namespace

Global::Global() = default;
Global::~Global() = default;

Settings& Global::GetSettings()
{
    if (!m_Settings) {
        m_Settings = CreateSettings();
        if (!m_Settings)
            throw std::logic_error("Invalid Settings. you have to return valid setting by CreateSettings() method");
        m_Settings->SetDefault();
        // m_Settings is already set here, so an override of LoadSettings may call GetSettings
        // without starting over.
        LoadSettings();
    }
    return *m_Settings;
}

void Global::SaveSettingsToPrefs(Password password)
{
    IO::SaveUtil::SaveXmlToPrefs(GetSettings(), SettingsKey(), password);
}

void Global::LoadSettingsFromPrefs(Password password)
{
    const std::string key = SettingsKey();
    if (password ? IO::SecurePrefs::HasKey(key) : Prefs::Has(key))
        IO::SaveUtil::LoadXmlFromPrefs(GetSettings(), key, password);
}

void Global::SaveSettingsToFile(Password password)
{
    // The XML is built before the hand-over, so later changes to the settings are not in this
    // write.
    Engine::FileWriter::Write(SettingsFile(), IO::SaveUtil::SaveToXmlFileContent(GetSettings(), password),
                              Engine::FileWriter::LogRefusal, Engine::FileWriter::Lane::Progress);
}

void Global::LoadSettingsFromFile(Password password)
{
    Log::Guard([&] {
        if (std::optional<std::string> stored = Engine::FileWriter::ReadText(SettingsFile()))
            IO::SaveUtil::LoadFromXmlFileContent(GetSettings(), std::move(*stored), password);
    });
}

void Global::PlayOneShot(const Ref<AudioSource>& source, const std::shared_ptr<AudioClip>& clip, SoundCategory category,
                         float volumeFactor)
{
    // A category at 0.5 with a factor of 0.5 plays at 0.25.
    const float volume = GetSettings().GetVolume(category) * volumeFactor;
    if (source && clip && volume > 0)
        source->PlayOneShot(clip, volume);
}

void Global::PlayOneShotRandom(const Ref<AudioSource>& source, std::span<const std::shared_ptr<AudioClip>> clips,
                               SoundCategory category, float volumeFactor)
{
    // For an empty list RandomIndex gives -1, which must not reach the span.
    if (!clips.empty())
        PlayOneShot(source, clips[Utility::RandomIndex(clips.size())], category, volumeFactor);
}

void Global::Register(IControllerManager* host)
{
    if (host && !ArrayUtil::Contains(*s_ControllerManagers, host))
        s_ControllerManagers->push_back(host);
}

bool Global::UnRegister(IControllerManager* host)
{
    return ArrayUtil::Remove(*s_ControllerManagers, host);
}

void Global::Register(Controller& controller)
{
    TellManagers([&](IControllerManager& manager) { manager.Register(controller); });
}

bool Global::UnRegister(Controller& controller)
{
    bool wasHeld = false;
    // The |= has no short circuit, so managers after the first holder are still told.
    TellManagers([&](IControllerManager& manager) { wasHeld |= manager.UnRegister(controller); });
    return wasHeld;
}

void Global::OnCreate()
{
    // A later root returns before the base's OnCreate, so it looks up no references, hooks nothing
    // and leaves the pause flags alone.
    if (s_Instance) {
        GetObject().Destroy();
        return;
    }
    StaticBehaviour::OnCreate();
    s_Instance = this;
    IsGamePaused = false;
    CutSceneEnable = false;
    Time::SetScale(1);
    // Called for its effect: the settings are loaded now, not at the first sound.
    GetSettings();
    GetObject().KeepAcrossLoads();
}

void Global::OnDestroy()
{
    // A duplicate is destroyed too, and must not clear the entry of the first root.
    if (s_Instance == this)
        s_Instance = nullptr;
    StaticBehaviour::OnDestroy();
}

std::unique_ptr<Settings> Global::CreateSettings()
{
    return std::make_unique<Settings>();
}

void Global::LoadSettings()
{
    // Repeats the defaults on first use; a later call discards changes made since.
    GetSettings().SetDefault();
}

std::string Global::SettingsKey() const
{
    return "KEY_SETTINGS";
}

std::filesystem::path Global::SettingsFile() const
{
    return Application::DataDir() / SettingsFileName;
}

}  // namespace Thalor::Framework
