#include "engine/storage/Files.h"
#include "engine/storage/TempDir.h"
#include "support/EngineTest.h"
#include "support/SlowSync.h"

#include <gtest/gtest.h>
#include <thread>

namespace Thalor::Engine {
namespace {

using namespace std::chrono_literals;

/// A data folder as a kill in the middle of writes leaves it, beside the files that were whole before.
class Leftovers : public EngineTest {
protected:
    using Paths = std::vector<std::string>;

    /// Names relative to the data folder, or to the folder beside it; of the engine's files, since the other layers
    /// name theirs.
    static inline const Paths Left{"games/player.json_Tmp0", "games/Autosaved.slot_Tmp12", "device-id_Tmp0",
                                   "prefs.db.new", "prefs.db.new-journal"};
    static inline const Paths Whole{"games/player.json", "device-id"};
    /// Ours are the name of a file that the game writes there, "_Tmp" and a number, and only in the folders that the
    /// game writes.
    static inline const Paths Resembling{
        "games/player.json_Tmp",  "games/_Tmp0",      "games/notes_Tmp1.txt",  "games/slot_Tmp1a",
        "games/player.json_tmp1", "prefs.db.new.txt", "Mine/player.json_Tmp0", "photo.png_Tmp12345",
        "games/photo.png_Tmp0"};

    void Make(const std::filesystem::path& folder, const Paths& names)
    {
        for (const std::string& name : names)
            Files::Write(folder / name, name);
    }

    Paths Missing(const std::filesystem::path& folder, const Paths& names)
    {
        Paths missing;
        for (const std::string& name : names)
            if (!Files::Exists(folder / name) || Files::ReadText(folder / name) != name)
                missing.push_back(name);
        return missing;
    }

    Paths Present(const Paths& names)
    {
        Paths present;
        for (const std::string& name : names)
            if (Files::Exists(DataDir / name))
                present.push_back(name);
        return present;
    }
};

TEST_F(Leftovers, TheTemporaryFilesOfWritesCutShortAreRemovedAtTheStartFromOurFoldersAlone)
{
    const TempDir beside;
    EndRun();
    Make(DataDir.Path(), Left);
    Make(DataDir.Path(), Whole);
    Make(DataDir.Path(), Resembling);
    Make(beside.Path(), Left);
    Restart();

    EXPECT_EQ(Present(Left), Paths{});
    EXPECT_EQ(Missing(DataDir.Path(), Whole), Paths{});
    EXPECT_EQ(Missing(DataDir.Path(), Resembling), Paths{});
    EXPECT_EQ(Missing(beside.Path(), Left), Paths{});
}

TEST_F(Leftovers, AWriteThatAThreadOfOursHasBegunKeepsItsTemporaryFileThroughTheStartOfARun)
{
    const auto player = DataDir / "games/player.json";
    EndRun();
    SlowSync disk(std::chrono::seconds(10));
    std::string failure;
    std::thread writer([&] {
        try {
            Files::Write(player, "new");
        } catch (const std::exception& error) {
            failure = error.what();
        }
    });
    ASSERT_TRUE(disk.AwaitBegun(1));
    Restart();
    EXPECT_TRUE(Files::Exists(DataDir / "games/player.json_Tmp0"));
    disk.LetThrough();
    writer.join();
    EXPECT_EQ(failure, "");
    EXPECT_EQ(Files::ReadText(player), "new");
}

}  // namespace
}  // namespace Thalor::Engine
