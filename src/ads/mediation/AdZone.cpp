/*
 * Converts ad zones to and from the text in which a setting keeps them. A zone becomes a small
 * JSON object, and the objects are joined into one list. AdZoneSetting parses that list at the
 * first Get, answers from the parsed copy afterwards, and replaces both in Set.
 */
#include "ads/mediation/AdZone.h"

#include "engine/core/Strings.h"
#include "framework/core/collections/ArrayUtil.h"
#include "framework/io/settings/SettingsManager.h"

#include <nlohmann/json.hpp>

namespace Thalor::Advertisement {

using Json = nlohmann::ordered_json;
using Plugins::SettingsManager;
namespace ArrayUtil = Framework::ArrayUtil;

std::string AdZone::ToJson() const
{
    // The list form splits at every bar, so one inside a text goes as its escape.
    return Strings::Replace(Json{{"_Name", Name}, {"_Id", Id}}.dump(), "|", "\\u007c");
}

void AdZone::FromJson(std::string_view json)
{
    // A missing field reads as empty, while one that is not a text throws like malformed JSON.
    // Both are read before the assignment, so a failure leaves the zone unchanged.
    try {
        const Json object = Json::parse(json);
        *this = {object.value("_Name", ""), object.value("_Id", "")};
    } catch (const Json::exception&) {
        throw std::invalid_argument(fmt::format("Not an ad zone: {}", json));
    }
}

std::string AdZone::Serialize(std::span<const AdZone> zones)
{
    std::vector<std::string> pieces;
    for (const AdZone& zone : zones)
        pieces.push_back(zone.ToJson());
    return ArrayUtil::Serialize(pieces);
}

std::vector<AdZone> AdZone::Deserialize(std::string_view text)
{
    std::vector<AdZone> zones;
    for (const std::string& piece : ArrayUtil::Deserialize(text)) {
        AdZone& zone = zones.emplace_back();
        if (!piece.empty())
            zone.FromJson(piece);
    }
    return zones;
}

const std::vector<AdZone>& AdZoneSetting::Get()
{
    if (!m_Zones)
        m_Zones = AdZone::Deserialize(SettingsManager::Instance().GetString(m_Key, ""));
    return *m_Zones;
}

void AdZoneSetting::Set(std::vector<AdZone> zones)
{
    // Serialized first, because the move below empties the argument.
    SettingsManager::Instance().Set(m_Key, AdZone::Serialize(zones));
    m_Zones = std::move(zones);
}

std::optional<std::string> AdZoneSetting::IdOf(std::string_view name)
{
    const auto found = std::ranges::find(Get(), name, &AdZone::Name);
    return found != Get().end() ? std::optional(found->Id) : std::nullopt;
}

}  // namespace Thalor::Advertisement
