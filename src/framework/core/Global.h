#pragma once

#include "framework/audio/SoundCategory.h"
#include "framework/core/IControllerManager.h"
#include "framework/core/StaticBehaviour.h"

#include <filesystem>
#include <optional>

namespace Thalor::Engine {
class AudioClip;
class AudioSource;
}  // namespace Thalor::Engine

namespace Thalor::Framework {

namespace Dynamics {
class Explosive;
}

class Settings;

/// The root object of a run. The first one is kept across scene loads; any later one destroys its object.
class Global : public StaticBehaviour {
public:
    using Password = std::optional<std::string_view>;

    /// Each per-frame step that should stand still tests these itself.
    static inline RunWide<bool> IsGamePaused;
    static inline RunWide<bool> CutSceneEnable;

    Global();
    ~Global() override;

    static Ref<Global> Instance() { return s_Instance; }

    /// Made, set to its defaults and loaded on first use.
    Settings& GetSettings();

    /// With a password, even an empty one, the entry goes through the enciphered store.
    void SaveSettingsToPrefs(Password password = {});
    /// A missing entry leaves the settings as they are.
    void LoadSettingsFromPrefs(Password password = {});
    /// Hands the file to its own writer: the frame pays no disk time, and a failure is logged later as an exception.
    void SaveSettingsToFile(Password password = {});
    /// A missing file leaves the settings as they are; so does a bad one, which is logged.
    void LoadSettingsFromFile(Password password = {});

    /// Plays at the category's volume times the factor. Does nothing without a source, a clip or any volume.
    virtual void PlayOneShot(const Ref<AudioSource>& source, const std::shared_ptr<AudioClip>& clip,
                             SoundCategory category, float volumeFactor = 1);
    virtual void PlayOneShotRandom(const Ref<AudioSource>& source, std::span<const std::shared_ptr<AudioClip>> clips,
                                   SoundCategory category, float volumeFactor = 1);

    /// Lets a game set up each explosive before it goes off.
    virtual void Initialize(Dynamics::Explosive&) {}

    /// The managers hear of controllers in the order in which they were registered. Null and repeats are ignored.
    static void Register(IControllerManager* host);
    /// True when it was registered.
    static bool UnRegister(IControllerManager* host);

protected:
    void OnCreate() override;
    void OnDestroy() override;

    virtual std::unique_ptr<Settings> CreateSettings();
    /// Lays the stored settings over the defaults. The base stores none.
    virtual void LoadSettings();
    virtual std::string SettingsKey() const;
    virtual std::filesystem::path SettingsFile() const;

private:
    friend class Controller;

    static void Register(Controller& controller);
    /// True when any manager held the controller.
    static bool UnRegister(Controller& controller);

    static inline Ref<Global> s_Instance;
    std::unique_ptr<Settings> m_Settings;
};

}  // namespace Thalor::Framework
