#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Thalor::Plugins {

/// Named values that are kept as text. A getter gives its default for an absent name.
class ISettingsStream {
public:
    virtual ~ISettingsStream() = default;

    virtual bool GetBool(std::string_view name, bool defaultValue) const = 0;
    virtual std::string GetString(std::string_view name, std::string_view defaultValue) const = 0;
    virtual int GetInt(std::string_view name, int defaultValue) const = 0;
    virtual float GetFloat(std::string_view name, float defaultValue) const = 0;

    // Only a value that differs is written, and an absent name counts as false, zero or no text.
    virtual void Set(std::string_view name, bool value) = 0;
    virtual void Set(std::string_view name, std::optional<std::string_view> value) = 0;
    virtual void Set(std::string_view name, int value) = 0;
    virtual void Set(std::string_view name, float value) = 0;

    /// Keeps a literal from being taken for a bool.
    void Set(std::string_view name, const char* value) { Set(name, std::optional<std::string_view>(value)); }
};

}  // namespace Thalor::Plugins
