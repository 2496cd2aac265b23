#pragma once

#include "engine/services/GamesRecords.h"

#include <filesystem>
#include <map>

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

/// Keeps those in a folder, each slot in a file of its own. What the file system refuses is a std::system_error.
/// A damaged file is moved aside with a warning, and then reads as new.
class LocalPlayerStore {
public:
    explicit LocalPlayerStore(std::filesystem::path folder) : m_Folder(std::move(folder)) {}

    LocalPlayer ReadPlayer() const;
    void Write(const LocalPlayer& player) const;

    LocalSlot ReadSlot(const std::string& filename) const;
    void Write(const LocalSlot& slot) const;
    void DeleteSlot(const std::string& filename) const;
    /// In the order of their names.
    std::vector<SavedGameMetadata> ListSlots() const;

private:
    std::filesystem::path PlayerFile() const { return m_Folder / "player.json"; }
    std::filesystem::path SlotFile(const std::string& filename) const;

    std::filesystem::path m_Folder;
};

}  // namespace Thalor::Engine
