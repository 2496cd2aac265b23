#include "engine/services/LocalPlayerStore.h"

#include "engine/core/Crypto.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"

#include <nlohmann/json.hpp>

namespace Thalor::Engine {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LocalPlayer::Score, Value, Metadata, Day)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LocalPlayer, Sessions, LastDay, AchievementSteps, Events, Boards)

namespace {

using Json = nlohmann::json;

constexpr std::string_view SlotExtension = ".slot";

Bytes BytesIn(const Json& text)
{
    return Crypto::FromBase64(text.get<std::string>()).value();
}

LocalSlot SlotIn(const Json& json)
{
    return {.Metadata = {.Filename = json.at("Filename"),
                         .Description = json.at("Description"),
                         .TotalTimePlayed = {json.at("TicksPlayed").get<int64_t>()},
                         .CoverImage = BytesIn(json.at("CoverImage"))},
            .Data = BytesIn(json.at("Data"))};
}

template <class Convert>
auto ReadJson(const std::filesystem::path& file, Convert convert) -> std::optional<decltype(convert(Json()))>
{
    if (!std::filesystem::exists(file))
        return std::nullopt;
    const std::string text = Files::ReadText(file);
    try {
        return convert(Json::parse(text));
    } catch (const std::exception& error) {
        const std::string aside = file.string() + ".damaged";
        std::filesystem::rename(file, aside);
        Log::Warning("A damaged file was moved to {}: {}", aside, error.what());
        return std::nullopt;
    }
}

void WriteJson(const std::filesystem::path& file, const Json& json)
{
    Files::Write(file, json.dump(1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace

LocalPlayer LocalPlayerStore::ReadPlayer() const
{
    return ReadJson(PlayerFile(), [](const Json& json) { return json.get<LocalPlayer>(); }).value_or(LocalPlayer());
}

void LocalPlayerStore::Write(const LocalPlayer& player) const
{
    WriteJson(PlayerFile(), player);
}

LocalSlot LocalPlayerStore::ReadSlot(const std::string& filename) const
{
    LocalSlot slot = ReadJson(SlotFile(filename), SlotIn).value_or(LocalSlot());
    slot.Metadata.Filename = filename;
    return slot;
}

void LocalPlayerStore::Write(const LocalSlot& slot) const
{
    WriteJson(SlotFile(slot.Metadata.Filename), {{"Filename", slot.Metadata.Filename},
                                                 {"Description", slot.Metadata.Description},
                                                 {"TicksPlayed", slot.Metadata.TotalTimePlayed.Ticks},
                                                 {"CoverImage", Crypto::ToBase64(slot.Metadata.CoverImage)},
                                                 {"Data", Crypto::ToBase64(slot.Data)}});
}

void LocalPlayerStore::DeleteSlot(const std::string& filename) const
{
    std::filesystem::remove(SlotFile(filename));
}

std::vector<SavedGameMetadata> LocalPlayerStore::ListSlots() const
{
    std::vector<SavedGameMetadata> slots;
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(m_Folder))
        if (file.extension() == SlotExtension)
            if (std::optional<LocalSlot> slot = ReadJson(file, SlotIn))
                slots.push_back(std::move(slot->Metadata));
    std::ranges::sort(slots, {}, &SavedGameMetadata::Filename);
    return slots;
}

std::filesystem::path LocalPlayerStore::SlotFile(const std::string& filename) const
{
    // Whatever a slot is called, its digest is a plain file name.
    return m_Folder / Crypto::ToHex(Crypto::Sha1(AsBytes(filename))).append(SlotExtension);
}

}  // namespace Thalor::Engine
