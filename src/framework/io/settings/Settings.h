#pragma once

#include "engine/core/RunWide.h"
#include "framework/io/settings/ISettingsStream.h"

#include <vector>

namespace Thalor::Plugins {

/// A group of the deployment's settings: a few typed properties over fixed keys of the one shared store.
/// The player's own options are Framework::Settings.
class Settings {
public:
    virtual ~Settings() = default;

    virtual std::string Name() const = 0;
    virtual bool HasProperties() const { return true; }

    /// Lists a group of a higher layer in GetSettings, for this run.
    template <class Group>
    static void Register()
    {
        AddGroup([]() -> Settings& { return InstanceOf<Group>(); });
    }

    /// GameSecrets and every registered group, in that order. A group that cannot be made is logged and left out.
    static const std::vector<Settings*>& GetSettings();

protected:
    ISettingsStream& Stream() const;

    /// The run's one instance of a group: `static Banner& Instance() { return InstanceOf<Banner>(); }`.
    template <class Group>
    static Group& InstanceOf()
    {
        static RunWide<std::optional<Group>> instance;
        if (!*instance)
            instance->emplace();
        return **instance;
    }

private:
    static void AddGroup(Settings& (*instanceOf)());
};

/// The group of a plug-in that can be switched on and off.
class PluginSettings : public Settings {
public:
    /// Kept under the group's name in lower case.
    bool IsEnabled() const;
    void SetIsEnabled(bool enabled);
};

}  // namespace Thalor::Plugins
