/*
 * Checks that cleaning up the data folder removes what the game wrote there and leaves the
 * player's files alone, even where a subfolder is a link to a folder elsewhere. The tests end the
 * run, plant files on disk, start again, and then look at which files remain and which removals
 * were logged. Two cleanups are involved: a start removes temporary files left by writes that were
 * cut short, and a later feed drops the pictures that it no longer names.
 */
#include "engine/storage/TempDir.h"
#include "game/ads/Feeds.h"

namespace Thalor::Game {
namespace {

namespace fs = std::filesystem;

/// The player's own, named like the game's temporary files and like the feeds' pictures and movies.
const std::vector<std::string> PlayersFiles{
    "photo.png_Tmp12345", "notes.txt_Tmp7", "holiday_Note.jpg", "family_P_0.jpg",
    "clip_V_0.mp4",       "trip_L_en.jpg",  "keep.txt"};

TEST_F(FeedsTest, AFolderOfTheDataFolderThatIsALinkElsewhereLosesOnlyWhatTheGameWroteThere)
{
    const struct {
        std::string Name;
        /// What writes of the game that a kill cut short leave there.
        std::vector<std::string> Leftovers;
    } folders[]{
        {"games", {"player.json_Tmp0", "player.json_Tmp1"}},
        {"Ad", {"adv.xml_Tmp0", "NotificationList.xml_Tmp0", "DownloadList.xml_Tmp0"}},
        {"Shared", {}},
        {"ScreenShots", {}},
    };
    // Runs parallel to folders: elsewhere[at] is what the folder at that place links to, which is
    // why index 1 below is Ad.
    std::vector<TempDir> elsewhere(std::size(folders));
    EndRun();
    for (size_t at = 0; at < std::size(folders); ++at) {
        // Each file holds its own name as its text, so the check at the end notices a file that
        // was overwritten as well as one that was removed.
        for (const std::string& name : PlayersFiles)
            Files::Write(elsewhere[at] / name, name);
        for (const std::string& name : folders[at].Leftovers)
            Files::Write(elsewhere[at] / name, name);
        // The real folder has to go first, since a link cannot be made under a name that exists.
        fs::remove_all(DataDir / folders[at].Name);
        fs::create_directory_symlink(elsewhere[at].Path(), DataDir / folders[at].Name);
    }
    const fs::path ad = elsewhere[1].Path();

    // A start, a feed, and a later one that names other files.
    ServeApps({App("Racer")}, {"Racer"});
    ServeNotices({Notice(1)});
    Relaunch();
    FetchFeeds();
    EXPECT_TRUE(Files::Exists(ad / "Racer_L_English.jpg") && Files::Exists(ad / "dunes_Note.jpg"));
    ServeApps({App("Chess")}, {"Chess"});
    // The other picture name leaves dunes_Note.jpg of the first feed without a use. The player's
    // holiday_Note.jpg has the same ending and must stay, so the ending alone cannot decide what
    // is removed.
    ServeNotices({Notice(2, Tag("ImageName", "sand.png"))});
    Relaunch();
    FetchFeeds();
    EndRun();

    for (size_t at = 0; at < std::size(folders); ++at) {
        SCOPED_TRACE(folders[at].Name);
        for (const std::string& name : PlayersFiles)
            EXPECT_TRUE(Files::Exists(elsewhere[at] / name) && Files::ReadText(elsewhere[at] / name) == name) << name;
        for (const std::string& name : folders[at].Leftovers) {
            EXPECT_FALSE(Files::Exists(elsewhere[at] / name)) << name;
            EXPECT_EQ(Logs.Take(LogType::Log, fmt::format("Removed {}, which a write cut short",
                                                          (DataDir / folders[at].Name / name).string())),
                      1)
                << name;
        }
    }
    for (const std::string_view name : {"Racer_L_English.jpg", "dunes_Note.jpg"}) {
        EXPECT_FALSE(Files::Exists(ad / name)) << name;
        EXPECT_EQ(Logs.Take(LogType::Log, fmt::format("Removed {}", (DataDir / "Ad" / name).string())), 1) << name;
    }
    EXPECT_TRUE(Files::Exists(ad / "Chess_L_English.jpg") && Files::Exists(ad / "sand_Note.jpg"));
}

TEST_F(FeedsTest, AStartRemovesFromTheFoldersOfTheDataFolderOnlyTheTemporaryFilesOfWhatTheGameWritesThere)
{
    const std::vector<std::string> left{
        "PostExp.txt_Tmp1", "Settings.xml_Tmp0",           "analytics.txt_Tmp2",
        "Ad/adv.xml_Tmp0",  "Ad/Racer_P_Persian.jpg_Tmp0", "Shared/Movies/Ours/clip.mp4_Tmp0"};
    // Mine/clip.mp4_Tmp0 has the same file name as one that is removed from Shared/Movies/Ours, so
    // the folder counts as well as the name.
    const std::vector<std::string> kept{"photo.png_Tmp12345", "Mine/clip.mp4_Tmp0"};
    EndRun();
    for (const std::string& name : left)
        Files::Write(DataDir / name, name);
    for (const std::string& name : kept)
        Files::Write(DataDir / name, name);
    Relaunch();
    for (const std::string& name : left)
        EXPECT_FALSE(Files::Exists(DataDir / name)) << name;
    for (const std::string& name : kept)
        EXPECT_TRUE(Files::Exists(DataDir / name)) << name;
    // Six files, six entries: the two that are kept are not logged as removed.
    EXPECT_EQ(Logs.Take(LogType::Log, "which a write cut short left behind"), int(left.size()));
}

}  // namespace
}  // namespace Thalor::Game
