#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Thalor::Advertisement {

/// One of the game's zones, with the id that a network knows it by.
struct AdZone {
    std::string Name;
    std::string Id;

    std::string ToJson() const;
    /// Overwrites both fields. Throws std::invalid_argument for anything but a JSON object.
    void FromJson(std::string_view json);

    /// The zones' JSON, joined with "|".
    static std::string Serialize(std::span<const AdZone> zones);
    /// An empty piece gives a zone without name or id.
    static std::vector<AdZone> Deserialize(std::string_view text);

    bool operator==(const AdZone&) const = default;
};

/// A setting that holds a list of zones. It is parsed once.
class AdZoneSetting {
public:
    explicit AdZoneSetting(std::string_view key) : m_Key(key) {}

    const std::vector<AdZone>& Get();
    void Set(std::vector<AdZone> zones);
    /// Of the first zone with that name.
    std::optional<std::string> IdOf(std::string_view name);

private:
    std::string m_Key;
    std::optional<std::vector<AdZone>> m_Zones;
};

}  // namespace Thalor::Advertisement
