#pragma once

#include "framework/core/collections/ObjectDictionary.h"
#include "framework/io/settings/ISettingsStream.h"

#include <filesystem>

namespace Thalor::Plugins {

/// The deployment's settings: the table [ThalorSettings] of the deployment file. Changes last for the run and are
/// never written back. A text that is not of the type asked for throws IO::DataFormatError.
class SettingsManager final : public ISettingsStream {
public:
    static constexpr std::string_view SettingsAssetName = "ThalorSettings";

    /// Read from the run's deployment file on first use.
    static SettingsManager& Instance();

    /// A missing file or table gives an empty store. Throws DataError for a malformed file or a value that is no text.
    explicit SettingsManager(const std::filesystem::path& deploymentFile);

    bool GetBool(std::string_view name, bool defaultValue) const override;
    std::string GetString(std::string_view name, std::string_view defaultValue) const override;
    int GetInt(std::string_view name, int defaultValue) const override;
    float GetFloat(std::string_view name, float defaultValue) const override;

    using ISettingsStream::Set;
    void Set(std::string_view name, bool value) override;
    void Set(std::string_view name, std::optional<std::string_view> value) override;
    void Set(std::string_view name, int value) override;
    void Set(std::string_view name, float value) override;

    std::string PluginsDirectory() const { return GetString("PluginsDirectory", ""); }
    void SetPluginsDirectory(std::string_view directory) { Set("PluginsDirectory", directory); }

private:
    template <class T>
    T GetValue(std::string_view name, T defaultValue) const;
    template <class T>
    void SetValue(std::string_view name, T value);

    Framework::ObjectDictionary m_Data;
};

}  // namespace Thalor::Plugins
