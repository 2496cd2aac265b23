/*
 * Checks that starting a run clears away the temporary files of interrupted writes and nothing
 * else. The tests end the run, prepare files while none is going, and call Restart, whose start
 * does the clearing. Each prepared file holds its own name as its text, so a file that was
 * overwritten is found as surely as one that was removed.
 */
#include "engine/platform/Files.h"
#include "engine/platform/TempDir.h"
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

    /// Names relative to the data folder, or to the folder beside it.
    static inline const Paths Left{"games/player.json_Tmp0",
                                   "games/Autosaved.slot_Tmp12",
                                   "device-id_Tmp0",
                                   "PostExp.txt_Tmp1",
                                   "Ad/adv.xml_Tmp0",
                                   "Ad/Racer_P_Persian.jpg_Tmp0",
                                   "Shared/Movies/Ours/clip.mp4_Tmp0",
                                   "ScreenShots/Screen_8x8.png_Tmp0",
                                   "prefs.db.new",
                                   "prefs.db.new-journal"};
    // Each of these has a temporary file in Left, so a clearing that took the target along would
    // show.
    static inline const Paths Whole{"games/player.json", "device-id", "Ad/adv.xml", "Shared/Movies/Ours/clip.mp4"};
    /// Ours are the target's name, "_Tmp" and a number, and only in the folders that the game writes.
    static inline const Paths Resembling{"games/player.json_Tmp", "games/_Tmp0",  "Ad/notes_Tmp1.txt",
                                         "Ad/clip_Tmp1a",         "Ad/clip_tmp1", "prefs.db.new.txt",
                                         "Mine/player.json_Tmp0"};

    void Make(const std::filesystem::path& folder, const Paths& names)
    {
        for (const std::string& name : names)
            Files::Write(folder / name, name);
    }

    // Gives the names that are gone or hold a different text; an empty result means that all are
    // intact.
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
    // Each breaks one part of the pattern: no number, no name before the mark, something after the
    // number, small letters, a longer ending, or a folder that is not the game's.
    Make(DataDir.Path(), Resembling);
    // The same names outside the data folder have to survive.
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
    // Holds the write up while its data is being synced, when the temporary file exists and the
    // target is not yet replaced.
    SlowSync disk(std::chrono::seconds(10));
    std::string failure;
    std::thread writer([&] {
        try {
            Files::Write(player, "new");
        } catch (const std::exception& error) {
            // An exception that left the thread's function would end the whole process, so its
            // text is kept for the check below.
            failure = error.what();
        }
    });
    ASSERT_TRUE(disk.AwaitBegun(1));
    Restart();
    EXPECT_TRUE(Files::Exists(DataDir / "games/player.json_Tmp0"));
    disk.LetThrough();
    // Joining first makes it certain that the write is over and that failure can be read.
    writer.join();
    EXPECT_EQ(failure, "");
    EXPECT_EQ(Files::ReadText(player), "new");
}

}  // namespace
}  // namespace Thalor::Engine
