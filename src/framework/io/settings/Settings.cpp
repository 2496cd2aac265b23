/*
 * Keeps the list of settings groups and links them to the one shared store, SettingsManager. A
 * plug-in's switch is read and written through that store at each call, so the group itself holds
 * no copy of it.
 */
#include "framework/io/settings/Settings.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "framework/io/settings/GameSecrets.h"
#include "framework/io/settings/SettingsManager.h"

#include <algorithm>

namespace Thalor::Plugins {
namespace {

std::vector<Settings*>& Groups()
{
    static RunWide<std::vector<Settings*>> groups;
    // Put in whenever the list is found empty, so GameSecrets comes ahead of any group that
    // AddGroup appends.
    if (groups->empty())
        groups->push_back(&GameSecrets::Instance());
    return *groups;
}

}  // namespace

const std::vector<Settings*>& Settings::GetSettings()
{
    return Groups();
}

void Settings::AddGroup(Settings& (*instanceOf)())
{
    Log::Guard([instanceOf] {
        Settings* group = &instanceOf();
        // Registering a group again finds its address here and adds nothing.
        if (std::ranges::count(Groups(), group) == 0)
            Groups().push_back(group);
    });
}

ISettingsStream& Settings::Stream() const
{
    return SettingsManager::Instance();
}

bool PluginSettings::IsEnabled() const
{
    return Stream().GetBool(Strings::ToLower(Name()), false);
}

void PluginSettings::SetIsEnabled(bool enabled)
{
    Stream().Set(Strings::ToLower(Name()), enabled);
}

}  // namespace Thalor::Plugins
