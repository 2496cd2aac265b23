/*
 * Turns the player and each slot into JSON text and back, with a slot's raw bytes as Base64.
 * Changes go through Hand, which passes them to the FileWriter and keeps the answer by path, where
 * HasSlotTakenLastWrite looks it up. Reads go through ReadJson, which gives none for a file that
 * is absent or damaged: ReadPlayer and ReadSlot then fall back to a default record, while
 * ListSlots leaves the file out.
 */
#include "engine/services/LocalPlayerStore.h"

#include "engine/core/Crypto.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

#include <nlohmann/json.hpp>
#include <set>

namespace Thalor::Engine {

// The member names are the keys in the file. A missing key throws on reading, so a field added
// here makes ReadJson treat a player file written without it as damaged.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LocalPlayer::Score, Value, Metadata, Day)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LocalPlayer, Sessions, LastDay, AchievementSteps, Events, Boards)

namespace {

using Json = nlohmann::json;

Bytes BytesIn(const Json& text)
{
    // Text that does not decode throws here, which ReadJson takes for damage.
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
    const std::optional<std::string> text = FileWriter::ReadText(file);
    if (!text)
        return std::nullopt;
    try {
        // Parsing and converting share the try, so valid JSON with a missing key or a wrong type
        // counts as damaged too.
        return convert(Json::parse(*text));
    } catch (const std::exception& error) {
        const std::string aside = file.string() + ".damaged";
        std::filesystem::rename(file, aside);
        Log::Warning("A damaged file was moved to {}: {}", aside, error.what());
        return std::nullopt;
    }
}

std::string TextOf(const Json& json)
{
    // Text that is not valid UTF-8 gets replacement characters; by default dump would throw.
    return json.dump(1, ' ', false, Json::error_handler_t::replace);
}

// Runs on the FileWriter's thread when there is a writer, so it uses nothing of the store.
void WarnOfFailedWrite(const std::exception& failure)
{
    Log::Warning("The games service cannot use its folder: {}", failure.what());
}

}  // namespace

LocalPlayer LocalPlayerStore::ReadPlayer() const
{
    return ReadJson(PlayerFile(), [](const Json& json) { return json.get<LocalPlayer>(); }).value_or(LocalPlayer());
}

void LocalPlayerStore::Write(const LocalPlayer& player)
{
    Hand(PlayerFile(), TextOf(player));
}

LocalSlot LocalPlayerStore::ReadSlot(const std::string& filename) const
{
    LocalSlot slot = ReadJson(SlotFile(filename), SlotIn).value_or(LocalSlot());
    // A new slot has no name yet, and Write derives the file from this one.
    slot.Metadata.Filename = filename;
    return slot;
}

void LocalPlayerStore::Write(const LocalSlot& slot)
{
    Hand(SlotFile(slot.Metadata.Filename), TextOf({{"Filename", slot.Metadata.Filename},
                                                   {"Description", slot.Metadata.Description},
                                                   {"TicksPlayed", slot.Metadata.TotalTimePlayed.Ticks},
                                                   {"CoverImage", Crypto::ToBase64(slot.Metadata.CoverImage)},
                                                   {"Data", Crypto::ToBase64(slot.Data)}}));
}

std::optional<bool> LocalPlayerStore::HasSlotTakenLastWrite(const std::string& filename) const
{
    const auto answer = m_Answers.find(SlotFile(filename));
    // No change of this slot has been handed over by this store, so there is nothing to wait for.
    if (answer == m_Answers.end())
        return true;
    if (!answer->second.IsDone())
        return std::nullopt;
    return answer->second.IsTaken();
}

void LocalPlayerStore::DeleteSlot(const std::string& filename)
{
    Hand(SlotFile(filename), std::nullopt);
}

std::vector<SavedGameMetadata> LocalPlayerStore::ListSlots() const
{
    // A set, since a slot may be both in the folder and waiting to be written. With a and b on
    // disk, a's removal and a first write of c waiting, it holds a, b and c; a then reads as none,
    // and b and c are listed.
    std::set<std::filesystem::path> files;
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(m_Folder))
        files.insert(file.filename());
    for (const std::filesystem::path& file : FileWriter::ChangedIn(m_Folder))
        files.insert(file.filename());
    std::vector<SavedGameMetadata> slots;
    // A file moved aside ends in ".slot.damaged", whose extension is ".damaged", so it is passed
    // over.
    for (const std::filesystem::path& name : files)
        if (name.extension() == SlotExtension)
            if (std::optional<LocalSlot> slot = ReadJson(m_Folder / name, SlotIn))
                slots.push_back(std::move(slot->Metadata));
    // The set is ordered by digest, which says nothing of the slots' names.
    std::ranges::sort(slots, {}, &SavedGameMetadata::Filename);
    return slots;
}

void LocalPlayerStore::Hand(const std::filesystem::path& file, std::optional<std::string> text)
{
    std::filesystem::create_directories(m_Folder);
    constexpr FileWriter::Lane lane = FileWriter::Lane::Progress;
    FileWriter::Answer answer = text ? FileWriter::Write(file, std::move(*text), WarnOfFailedWrite, lane)
                                     : FileWriter::Remove(file, WarnOfFailedWrite, lane);
    m_Answers.insert_or_assign(file, std::move(answer));
}

std::filesystem::path LocalPlayerStore::SlotFile(const std::string& filename) const
{
    // Whatever a slot is called, its digest is a plain file name.
    return m_Folder / Crypto::ToHex(Crypto::Sha1(AsBytes(filename))).append(SlotExtension);
}

}  // namespace Thalor::Engine
