#pragma once

#include "engine/services/GamesRecords.h"
#include "engine/storage/FileWriter.h"

#include <filesystem>
#include <map>
#include <memory>

namespace Thalor::Engine {

/// All that the desktop's games service knows of its one player, but for the saved games.
struct LocalPlayer {
    struct Score {
        int64_t Value = 0;
        std::string Metadata;
        int64_t Day = 0;  ///< The local day on which it was reported, counted from the calendar's first.
    };
    /// The best score of the latest day, of the latest week and of all time.
    using Board = std::map<LeaderboardTimeSpan, Score>;

    int Sessions = 0;
    int64_t LastDay = 0;
    std::map<std::string, int> AchievementSteps;  ///< Of the revealed ones.
    std::map<std::string, uint64_t> Events;
    std::map<std::string, Board> Boards;
};

struct LocalSlot {
    SavedGameMetadata Metadata;
    Bytes Data;
};

/// Keeps those in a folder, each slot in a file of its own. A write is handed to the FileWriter as progress, so that no
/// frame waits for the disk, and the reads see every write at once. What the file system refuses at the call is a
/// std::system_error; what the disk refuses later is a warning. A damaged file is moved aside with a warning, and then
/// reads as new. Main thread only.
class LocalPlayerStore {
public:
    static constexpr std::string_view PlayerFileName = "player.json";
    /// That of each slot's file.
    static constexpr std::string_view SlotExtension = ".slot";

    explicit LocalPlayerStore(std::filesystem::path folder) : m_Folder(std::move(folder)) {}

    LocalPlayer ReadPlayer() const;
    /// Each Write makes the folder if need be.
    void Write(const LocalPlayer& player);

    LocalSlot ReadSlot(const std::string& filename) const;
    void Write(const LocalSlot& slot);
    /// Whether the slot's file took the last write handed over, once the disk has answered it; none till then.
    std::optional<bool> HasSlotTakenLastWrite(const std::string& filename) const;
    void DeleteSlot(const std::string& filename);
    /// In the order of their names.
    std::vector<SavedGameMetadata> ListSlots() const;

private:
    std::filesystem::path PlayerFile() const { return m_Folder / PlayerFileName; }
    std::filesystem::path SlotFile(const std::string& filename) const;
    /// Makes the folder first, so that one that cannot be made is refused at the call.
    void Hand(const std::filesystem::path& file, std::optional<std::string> text);

    std::filesystem::path m_Folder;
    /// The answer of the last change of each file.
    std::map<std::filesystem::path, FileWriter::Answer> m_Answers;
};

}  // namespace Thalor::Engine
