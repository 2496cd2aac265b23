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

std::string TextOf(const Json& json)
{
    return json.dump(1, ' ', false, Json::error_handler_t::replace);
}

void WarnOfFailedWrite(const std::exception& failure)
{
    Log::Warning("The games service cannot use its folder: {}", failure.what());
}

}  // namespace

LocalPlayer LocalPlayerStore::ReadPlayer() const
{
    if (m_Player)
        return *m_Player;
    return ReadJson(PlayerFile(), [](const Json& json) { return json.get<LocalPlayer>(); }).value_or(LocalPlayer());
}

void LocalPlayerStore::Write(const LocalPlayer& player)
{
    WriterOf(PlayerFile()).Write(TextOf(player));
    m_Player = player;
}

LocalSlot LocalPlayerStore::ReadSlot(const std::string& filename) const
{
    LocalSlot slot;
    if (const auto written = m_Slots.find(filename); written != m_Slots.end())
        slot = written->second.value_or(LocalSlot());
    else
        slot = ReadJson(SlotFile(filename), SlotIn).value_or(LocalSlot());
    slot.Metadata.Filename = filename;
    return slot;
}

void LocalPlayerStore::Write(const LocalSlot& slot)
{
    WriterOf(SlotFile(slot.Metadata.Filename))
        .Write(TextOf({{"Filename", slot.Metadata.Filename},
                       {"Description", slot.Metadata.Description},
                       {"TicksPlayed", slot.Metadata.TotalTimePlayed.Ticks},
                       {"CoverImage", Crypto::ToBase64(slot.Metadata.CoverImage)},
                       {"Data", Crypto::ToBase64(slot.Data)}}));
    m_Slots.insert_or_assign(slot.Metadata.Filename, slot);
}

std::optional<bool> LocalPlayerStore::HasSlotTakenLastWrite(const std::string& filename)
{
    const auto writer = m_Writers.find(SlotFile(filename));
    if (writer == m_Writers.end())
        return true;
    if (!writer->second->Wait(WorkThread::Duration::zero()))
        return std::nullopt;
    return !writer->second->TakeFailure();
}

void LocalPlayerStore::DeleteSlot(const std::string& filename)
{
    WriterOf(SlotFile(filename)).Remove();
    m_Slots.insert_or_assign(filename, std::nullopt);
}

std::vector<SavedGameMetadata> LocalPlayerStore::ListSlots() const
{
    std::vector<SavedGameMetadata> slots;
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(m_Folder))
        if (file.extension() == SlotExtension)
            if (std::optional<LocalSlot> slot = ReadJson(file, SlotIn);
                slot && !m_Slots.contains(slot->Metadata.Filename))
                slots.push_back(std::move(slot->Metadata));
    for (const auto& [filename, slot] : m_Slots)
        if (slot)
            slots.push_back(slot->Metadata);
    std::ranges::sort(slots, {}, &SavedGameMetadata::Filename);
    return slots;
}

FileWrittenBehind& LocalPlayerStore::WriterOf(const std::filesystem::path& file)
{
    std::filesystem::create_directories(m_Folder);
    std::unique_ptr<FileWrittenBehind>& writer = m_Writers[file];
    if (!writer)
        writer = std::make_unique<FileWrittenBehind>(file, WarnOfFailedWrite);
    return *writer;
}

std::filesystem::path LocalPlayerStore::SlotFile(const std::string& filename) const
{
    // Whatever a slot is called, its digest is a plain file name.
    return m_Folder / Crypto::ToHex(Crypto::Sha1(AsBytes(filename))).append(SlotExtension);
}

}  // namespace Thalor::Engine
