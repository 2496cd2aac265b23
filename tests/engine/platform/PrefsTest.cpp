/*
 * Puts the stored preferences through restarts, a damaged file, a full disk, a read-only folder
 * and kills in the middle of writing. Tests on the engine fixture reopen the store with Restart;
 * the others create a PrefsStore themselves, and the Prefs functions then work on it. There, one
 * store is closed by its scope before the next opens the same file.
 */
#include "engine/platform/Prefs.h"

#include "engine/core/Random.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/PrefsStore.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"
#include "support/RandomKill.h"

#include <sys/wait.h>
#include <unistd.h>

namespace Thalor {
namespace {

using Preferences = EngineTest;

TEST_F(Preferences, EntriesAndTheDeviceIdSurviveARestart)
{
    // The length is given because the text holds a zero byte, at which a plain literal would end:
    // seven single bytes and two for the Arabic letter.
    const std::string odd("it's \0 س", 9);
    const std::string id = Device::Id();
    Prefs::SetString("text", odd);
    Prefs::SetInt("int", -7);
    Prefs::SetFloat("float", 2);
    Prefs::SetInt("gone", 1);
    Prefs::Flush();
    // Deleted after the flush, so the entry is already stored and the end of the run has to remove
    // it.
    Prefs::Delete("gone");

    Restart();
    EXPECT_EQ(std::tuple(Prefs::GetString("text"), Prefs::GetInt("int"), Prefs::GetFloat("float")),
              std::tuple(odd, -7, 2.0f));
    // An entry of another type is not converted; the default is returned.
    EXPECT_EQ(Prefs::GetInt("float", 5), 5);
    EXPECT_FALSE(Prefs::Has("gone"));
    EXPECT_EQ(Device::Id(), id);

    Prefs::DeleteAll();
    Restart();
    EXPECT_FALSE(Prefs::Has("text"));
}

TEST_F(Preferences, AnUnreadableStoreIsMovedAside)
{
    const std::string rubbish(5000, 'x');
    Files::Write(DataDir / "prefs.db", rubbish);
    Restart();
    EXPECT_EQ(Logs.Take(LogType::Error, "prefs.db"), 1);
    EXPECT_EQ(Files::ReadText(DataDir / "prefs.db.damaged1"), rubbish);

    Prefs::SetInt("fresh", 1);
    Restart();
    EXPECT_EQ(Prefs::GetInt("fresh"), 1);
}

TEST_F(Preferences, AFullOrUnwritableDiskLosesNothing)
{
    const std::string large(300'000, 'x');
    // Both are less than the 300,000 bytes to be written: one write fails at once, the other
    // partway.
    for (const rlim_t bytesLeft : {0, 100'000}) {
        Prefs::SetString("stored", "safe");
        // The pass before has stored this entry, so it is removed to start afresh.
        Prefs::Delete("large");
        Files::Write(DataDir / "file", "old");
        Restart();
        {
            const FullDisk disk(bytesLeft);
            Prefs::SetString("large", large);
            EXPECT_FALSE(Prefs::Flush());
            EXPECT_THROW(Files::Write(DataDir / "file", large), std::system_error);
        }
        EXPECT_EQ(Logs.Take(LogType::Error, "Cannot write"), 1);
        EXPECT_EQ(Files::ReadText(DataDir / "file"), "old");

        Restart();
        EXPECT_EQ(Prefs::GetString("stored"), "safe");
        // The failed flush kept the entry in memory, and the end of the run stored it once the
        // disk had room.
        EXPECT_EQ(Prefs::GetString("large"), large);
    }
}

/// Runs `work` in a child process as a user whom a folder's rights do stop, and gives its exit status.
int RunUnprivileged(const std::function<int()>& work)
{
    constexpr uid_t Nobody = 65534;
    const pid_t child = fork();
    if (child == 0) {
        // Root is not held back by a folder's rights, so the child gives them up. The group goes
        // first, because after setuid the process may no longer change it.
        if (getuid() == 0 && (setgid(Nobody) != 0 || setuid(Nobody) != 0))
            _exit(100);
        // Leaves without the exit handlers and buffered output that the child inherited from the
        // test process.
        _exit(work());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(PrefsStore, AReadOnlyFolderGivesALoggedErrorAndLosesNothing)
{
    namespace fs = std::filesystem;
    const LogCapture logs;
    const TempDir folder;
    {
        const PrefsStore store(folder / "prefs.db");
        Prefs::SetString("stored", "safe");
    }
    Files::Write(folder / "notes.txt", "old");
    fs::permissions(folder.Path(), fs::perms::others_write | fs::perms::group_write | fs::perms::owner_write,
                    fs::perm_options::remove);
    // The child may be another user than the folder's owner and still has to read the store.
    fs::permissions(folder.Path(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);

    const int failure = RunUnprivileged([&] {
        // The child has its own copy of memory, so its messages never reach the parent's capture
        // and are counted here.
        LogCapture childLogs;
        {
            const PrefsStore store(folder / "prefs.db");
            if (Prefs::GetString("stored") != "safe")
                return 1;
            Prefs::SetString("stored", "changed");
            Prefs::SetString("new", "lost");
            if (Prefs::Flush())
                return 2;
            try {
                Files::Write(folder / "notes.txt", "new");
                return 3;
            } catch (const std::system_error&) {
            }
        }
        // The flush, and the one at the end.
        return childLogs.Take(LogType::Error, "Cannot write") == 2 ? 0 : 4;
    });
    // Gives the owner the rights back, which opening the store again and removing the folder need.
    fs::permissions(folder.Path(), fs::perms::owner_all);
    ASSERT_NE(failure, 100) << "Cannot take the rights of an ordinary user";
    EXPECT_EQ(failure, 0);

    const PrefsStore store(folder / "prefs.db");
    EXPECT_EQ(Prefs::GetString("stored"), "safe");
    EXPECT_FALSE(Prefs::Has("new"));
    EXPECT_EQ(Files::ReadText(folder / "notes.txt"), "old");
}

[[noreturn]] void FlushForEver(const std::filesystem::path& file)
{
    PrefsStore store(file);
    for (int round = Prefs::GetInt("round") + 1;; ++round) {
        Prefs::SetInt("round", round);
        // The letter follows from the round, as in 'b' for round 27, so a stored round without its
        // matching echo is recognised.
        Prefs::SetString("echo", std::string(20'000, char('a' + round % 26)));
        Prefs::Flush();
    }
}

TEST(PrefsStore, AKillInMidFlushLeavesTheOldOrTheNewSet)
{
    const LogCapture logs;
    const TempDir folder;
    RandomGenerator random(1);
    int lastRound = 0;
    // At least 30 kills, and more until one round has been stored; the limit of 300 below keeps
    // this from going on for ever.
    for (int kills = 0; kills < 30 || lastRound == 0; ++kills) {
        KillAtRandomMoment(random, kills, [&] { FlushForEver(folder / "prefs.db"); });

        const PrefsStore store(folder / "prefs.db");
        const int round = Prefs::GetInt("round");
        // A round once seen on disk may not be lost by a later kill.
        ASSERT_GE(round, lastRound);
        // Before the first stored round the echo must be empty.
        ASSERT_EQ(Prefs::GetString("echo"), std::string(round > 0 ? 20'000 : 0, char('a' + round % 26)));
        ASSERT_LT(kills, 300) << "No flush ever got through";
        lastRound = round;
    }
}

}  // namespace
}  // namespace Thalor
