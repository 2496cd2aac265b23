/*
 * Fills a text store from one table of the deployment file, then serves typed reads and writes
 * from memory. The bool, int and float getters share GetValue, which parses the stored text at
 * each call, and their setters share SetValue, which reads before it writes. Strings need no
 * parsing and use the store directly.
 */
#include "framework/io/settings/SettingsManager.h"

#include "engine/core/DataNode.h"
#include "engine/core/RunWide.h"
#include "engine/platform/Application.h"
#include "engine/storage/Files.h"
#include "framework/io/IOErrors.h"
#include "framework/io/ValueText.h"

namespace Thalor::Plugins {

namespace IO = Framework::IO;

SettingsManager& SettingsManager::Instance()
{
    static RunWide<std::optional<SettingsManager>> instance;
    // The path is read from the application's options here, so these must be set up before the
    // first call.
    if (!*instance)
        instance->emplace(Application::Options().ConfigFile);
    return **instance;
}

SettingsManager::SettingsManager(const std::filesystem::path& deploymentFile)
{
    if (!Files::Exists(deploymentFile))
        return;
    const DataNode deployment = DataNode::Load(deploymentFile);
    if (!deployment.Has(SettingsAssetName))
        return;
    for (const DataNode& entry : deployment[SettingsAssetName].Items())
        m_Data.Set(entry.Key(), entry.AsText());
}

template <class T>
T SettingsManager::GetValue(std::string_view name, T defaultValue) const
{
    const std::optional<std::string> text = m_Data[std::string(name)];
    if (!text)
        return defaultValue;
    // The condition tests whether parsing gave a value, not the value itself, so a stored false or
    // 0 is returned and does not reach the throw.
    if (const std::optional<T> value = IO::ParseValueText<T>(*text))
        return *value;
    throw IO::DataFormatError(fmt::format("The setting '{}' is not in a correct format.", name));
}

template <class T>
void SettingsManager::SetValue(std::string_view name, T value)
{
    // With 5 stored, setting 5 writes nothing and setting 7 does. The old text is parsed first, so
    // one that does not fit T throws here too.
    if (GetValue(name, T()) != value)
        Set(name, IO::ToValueText(value));
}

bool SettingsManager::GetBool(std::string_view name, bool defaultValue) const
{
    return GetValue(name, defaultValue);
}

std::string SettingsManager::GetString(std::string_view name, std::string_view defaultValue) const
{
    return m_Data[std::string(name)].value_or(std::string(defaultValue));
}

int SettingsManager::GetInt(std::string_view name, int defaultValue) const
{
    return GetValue(name, defaultValue);
}

float SettingsManager::GetFloat(std::string_view name, float defaultValue) const
{
    return GetValue(name, defaultValue);
}

void SettingsManager::Set(std::string_view name, bool value)
{
    SetValue(name, value);
}

void SettingsManager::Set(std::string_view name, std::optional<std::string_view> value)
{
    const std::string key(name);
    // Compares two optionals: a null value for an absent name is equal and writes nothing.
    if (m_Data[key] != value)
        m_Data.Set(key, std::optional<std::string>(value));
}

void SettingsManager::Set(std::string_view name, int value)
{
    SetValue(name, value);
}

void SettingsManager::Set(std::string_view name, float value)
{
    SetValue(name, value);
}

}  // namespace Thalor::Plugins
