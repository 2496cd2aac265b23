/*
 * Drives the preference store through restarts, refused writes, slow syncs, kills, damage and
 * locks of another program, then checks what a later store or a plain SQLite connection finds in
 * the file. The tests on the fixture use the store that its run owns. The others build a
 * PrefsStore on a file in a temporary folder, and the Prefs calls beside it reach that same store.
 * For this reason a store is closed, mostly by the end of a scope, before the next is opened to
 * see what lasted. A Flush hands changes over, Wait tells whether they reached the disk, and the
 * end of a store writes what is still pending.
 */
#include "engine/storage/Prefs.h"

#include "engine/core/Random.h"
#include "engine/platform/Device.h"
#include "engine/storage/FileHandle.h"
#include "engine/storage/Files.h"
#include "engine/storage/PrefsStore.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"
#include "support/OtherProgram.h"
#include "support/RandomKill.h"
#include "support/SlowDisk.h"

#include <atomic>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <new>
#include <optional>
#include <sqlite3.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace Thalor {
namespace {

using Preferences = EngineTest;

TEST_F(Preferences, EntriesAndTheDeviceIdSurviveARestart)
{
    // The length is given because a zero byte inside the text would end it otherwise. Five bytes
    // for "it's ", one zero, one space and two for the Arabic letter in UTF-8 make nine.
    const std::string odd("it's \0 س", 9);
    const std::string id = Device::Id();
    Prefs::SetString("text", odd);
    Prefs::SetInt("int", -7);
    Prefs::SetFloat("float", 2);
    Prefs::SetInt("gone", 1);
    Prefs::Flush();
    // This deletion comes after the last flush, so it is the end of the run that has to store it.
    // The value 1 was already flushed and would come back if the end wrote nothing.
    Prefs::Delete("gone");

    Restart();
    EXPECT_EQ(std::tuple(Prefs::GetString("text"), Prefs::GetInt("int"), Prefs::GetFloat("float")),
              std::tuple(odd, -7, 2.0f));
    // An entry keeps its type. Asked for as an integer, the stored 2.0 is not converted, and the
    // caller gets its default, 5.
    EXPECT_EQ(Prefs::GetInt("float", 5), 5);
    EXPECT_FALSE(Prefs::Has("gone"));
    EXPECT_EQ(Device::Id(), id);

    Prefs::DeleteAll();
    Restart();
    EXPECT_FALSE(Prefs::Has("text"));
}

TEST_F(Preferences, ATextAsLargeAsAReplyGoesInAndOutWithoutACopyAndStaysAsItWasWhileShared)
{
    std::string large(size_t(1) << 20, 'a');
    // Taken before the move. A text of 1 MiB lives on the heap, so moving it hands over this very
    // buffer, and the same address coming back from ShareString shows that neither way made a
    // copy.
    const char* const buffer = large.data();
    Prefs::SetString("large", std::move(large));
    const std::shared_ptr<const std::string> shared = Prefs::ShareString("large");
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared->data(), buffer);

    // The store has to put a new text in place of the old one rather than write into the shared
    // buffer. The holder of the pointer still reads a million letters a, while later readers get
    // the replacement.
    Prefs::SetString("large", "replaced");
    Prefs::Flush();
    EXPECT_EQ(*shared, std::string(size_t(1) << 20, 'a'));
    EXPECT_EQ(*Prefs::ShareString("large"), "replaced");
    Prefs::SetInt("number", 1);
    // A null pointer stands both for an entry that is not a text and for a key that does not
    // exist.
    EXPECT_EQ(Prefs::ShareString("number"), nullptr);
    EXPECT_EQ(Prefs::ShareString("missing"), nullptr);
    ASSERT_TRUE(PrefsStore::Get().Wait());
    Restart();
    EXPECT_EQ(Prefs::GetString("large"), "replaced");
}

TEST_F(Preferences, AnUnreadableStoreIsMovedAsideAndSaysSo)
{
    // Plain letters carry no SQLite header, so the next start can read nothing from the file and
    // has to move it aside whole.
    const std::string rubbish(5000, 'x');
    Files::Write(DataDir / "prefs.db", rubbish);
    Restart();
    EXPECT_EQ(Logs.Take(LogType::Error, "prefs.db"), 1);
    EXPECT_EQ(Files::ReadText(DataDir / "prefs.db.damaged1"), rubbish);
    EXPECT_EQ(PrefsStore::Get().UnreadableKeptAs(), DataDir / "prefs.db.damaged1");

    Prefs::SetInt("fresh", 1);
    Restart();
    EXPECT_EQ(Prefs::GetInt("fresh"), 1);
    // The answer is about the latest start alone. This one found a readable store, so it names no
    // file, though the damaged one was set aside a run earlier.
    EXPECT_EQ(PrefsStore::Get().UnreadableKeptAs(), std::nullopt);
}

TEST_F(Preferences, AFolderInPlaceOfTheStoreIsMovedAsideWithAllItHolds)
{
    // The name must still be free here, since a store file already in place could not take
    // notes.txt inside it.
    std::filesystem::create_directory(DataDir / "prefs.db");
    Files::Write(DataDir / "prefs.db" / "notes.txt", "mine");
    Restart();
    EXPECT_EQ(Logs.Take(LogType::Error, "prefs.db"), 1);
    EXPECT_EQ(Files::ReadText(DataDir / "prefs.db.damaged1" / "notes.txt"), "mine");
    EXPECT_EQ(PrefsStore::Get().UnreadableKeptAs(), DataDir / "prefs.db.damaged1");

    Prefs::SetInt("fresh", 1);
    Prefs::Flush();
    EXPECT_TRUE(PrefsStore::Get().Wait());
    Restart();
    EXPECT_EQ(Prefs::GetInt("fresh"), 1);
}

TEST_F(Preferences, AFullOrUnwritableDiskLosesNothing)
{
    const std::string large(300'000, 'x');
    // Neither amount has room for the 300,000 bytes of the large text. With 0 nothing can be
    // written, while 100,000 lets a write begin and stops it part of the way through.
    for (const rlim_t bytesLeft : {0, 100'000}) {
        Prefs::SetString("stored", "safe");
        // The first round ends with this entry stored, so it is deleted again to give the second
        // round the same start.
        Prefs::Delete("large");
        Files::Write(DataDir / "file", "old");
        Restart();
        {
            // The limit ends with this scope, before the restart. The end of the run can then
            // write the change that the flush could not, which is why the large text is there
            // afterwards.
            const FullDisk disk(bytesLeft);
            Prefs::SetString("large", large);
            Prefs::Flush();
            EXPECT_FALSE(PrefsStore::Get().Wait());
            EXPECT_TRUE(PrefsStore::Get().IsFailing());
            // A plain file write reports its failure by throwing, and must leave the earlier
            // content in place, as the check for "old" below shows.
            EXPECT_THROW(Files::Write(DataDir / "file", large), std::system_error);
        }
        EXPECT_EQ(Logs.Take(LogType::Error, "Cannot write"), 1);
        EXPECT_EQ(Files::ReadText(DataDir / "file"), "old");

        Restart();
        EXPECT_EQ(Prefs::GetString("stored"), "safe");
        EXPECT_EQ(Prefs::GetString("large"), large);
    }
}

/// Runs `work` in a child process as a user whom a folder's rights do stop, and gives its exit status.
int RunUnprivileged(const std::function<int()>& work)
{
    constexpr uid_t Nobody = 65534;
    const pid_t child = fork();
    if (child == 0) {
        // Root passes over the rights of a folder, so the child gives them up first. The group has
        // to change before the user, since a process that is no longer root may not change its
        // group. Status 100 marks a failure here, apart from the codes that the work returns.
        if (getuid() == 0 && (setgid(Nobody) != 0 || setuid(Nobody) != 0))
            _exit(100);
        // Leaves at once, without the exit handlers and static destructors that the child has
        // inherited from the test program and that belong to the parent's run.
        _exit(work());
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child that a signal ended has no exit status; it gives -1, which none of the work's own
    // codes equals.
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
    // Without write rights on the folder SQLite cannot create its journal there, and no temporary
    // file can be made beside notes.txt.
    fs::permissions(folder.Path(), fs::perms::others_write | fs::perms::group_write | fs::perms::owner_write,
                    fs::perm_options::remove);
    // The child may run as another user, who must still be able to enter the folder and read the
    // store. Otherwise the test would fail on reading, not on writing.
    fs::permissions(folder.Path(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);

    // An expectation that fails in a forked child is recorded in the child's own memory and never
    // reaches the parent. Each check therefore returns a number of its own, from 1 to 4, and 0
    // means that all of them held.
    const int failure = RunUnprivileged([&] {
        LogCapture childLogs;
        {
            PrefsStore store(folder / "prefs.db");
            if (Prefs::GetString("stored") != "safe")
                return 1;
            Prefs::SetString("stored", "changed");
            Prefs::SetString("new", "lost");
            Prefs::Flush();
            if (store.Wait())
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
    // Given back before the assertion below, which can leave the test early, and before the owner
    // opens the store again.
    fs::permissions(folder.Path(), fs::perms::owner_all);
    ASSERT_NE(failure, 100) << "Cannot take the rights of an ordinary user";
    EXPECT_EQ(failure, 0);

    const PrefsStore store(folder / "prefs.db");
    EXPECT_EQ(Prefs::GetString("stored"), "safe");
    EXPECT_FALSE(Prefs::Has("new"));
    EXPECT_EQ(Files::ReadText(folder / "notes.txt"), "old");
}

/// Pages that reading the entries passes by, and that a write or a check must touch.
enum class Damage { KeyIndex, FreeList };

// Opens a connection of its own, so it sees what the file holds and not what a store has in
// memory. The result is 0 when there is no row, and also when the statement cannot be prepared, as
// stepping a null statement yields no row.
int QueryInt(const std::filesystem::path& file, const char* sql)
{
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    const int value = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : 0;
    sqlite3_finalize(statement);
    sqlite3_close(database);
    return value;
}

std::string StoredText(const std::filesystem::path& file, std::string_view key)
{
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, "SELECT value FROM prefs WHERE key = ?", -1, &statement, nullptr);
    // The key is bound with its length, as a string_view need not end in a zero. SQLite is told
    // not to copy it, which holds because the caller's text outlives the statement.
    sqlite3_bind_text(statement, 1, key.data(), int(key.size()), SQLITE_STATIC);
    std::string text;
    if (sqlite3_step(statement) == SQLITE_ROW)
        text.assign(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
                    size_t(sqlite3_column_bytes(statement, 0)));
    sqlite3_finalize(statement);
    sqlite3_close(database);
    return text;
}

/// What a kill now would leave of the entry: read from a copy of the file with what SQLite keeps beside it, as a write
/// in hand keeps every other reader out of the file itself.
std::string StoredTextAfterAKill(const std::filesystem::path& file, std::string_view key)
{
    // SQLite finds a journal by the name of its database, so the copies keep the file's name and
    // suffixes. Opening the copy then rolls an unfinished write back, as the first start after a
    // kill would, and leaves the real file alone.
    const TempDir copy;
    for (const char* const suffix : {"", "-journal", "-wal"})
        if (const std::filesystem::path each = file.string() + suffix; Files::Exists(each))
            Files::Write(copy / (file.filename().string() + suffix), Files::ReadBytes(each));
    return StoredText(copy / file.filename(), key);
}

bool IsWhole(const std::filesystem::path& file)
{
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, "PRAGMA integrity_check", -1, &statement, nullptr);
    // The check gives one row reading "ok" for a sound file and rows describing the faults for
    // another, so the first row decides. A file too damaged for the statement to run gives no row
    // and counts as not whole.
    const bool isWhole = sqlite3_step(statement) == SQLITE_ROW &&
                         std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))) == "ok";
    sqlite3_finalize(statement);
    sqlite3_close(database);
    return isWhole;
}

/// Sets the first byte of the page to 0x55, as a bad sector might, and moves the file's change counter on, as another
/// writer would, so that a connection that is already open reads its pages afresh.
void Spoil(const std::filesystem::path& file, Damage damage)
{
    const int pageSize = QueryInt(file, "PRAGMA page_size");
    Bytes content = Files::ReadBytes(file);
    // The integers in SQLite's header are stored with the highest byte first, whatever the
    // machine's own order. The bytes 0, 0, 1, 2 give 258.
    const auto bigEndian = [&content](size_t offset) {
        return uint32_t(content[offset]) << 24 | uint32_t(content[offset + 1]) << 16 |
               uint32_t(content[offset + 2]) << 8 | uint32_t(content[offset + 3]);
    };
    constexpr size_t FreeListTrunk = 32, ChangeCounter = 24;
    // The index is the one SQLite makes for the primary key, and its root page is looked up in the
    // schema. The first page of the free list stands in the header itself.
    const uint32_t page = damage == Damage::KeyIndex
                              ? uint32_t(QueryInt(file, "SELECT rootpage FROM sqlite_master WHERE type = 'index'"))
                              : bigEndian(FreeListTrunk);
    // Page 1 holds the header and the schema, and 0 means that there is no index or no free page
    // to spoil. A failure here returns from this function only; the calling test goes on.
    ASSERT_GT(page, 1u);
    // A trunk page begins with the number of the next trunk; its count of leaves follows.
    const size_t byte = (page - 1) * size_t(pageSize) + (damage == Damage::FreeList ? 4 : 0);
    // Pages count from 1: with pages of 4096 bytes, page 5 begins at byte 16384. In the index 0x55
    // replaces the page's type with one that SQLite does not know. In the free list it lands at
    // 16388, the top byte of the count of leaves, which becomes far larger than a page can hold.
    content[byte] = 0x55;
    // Only the lowest byte is changed. At 255 it wraps to 0 without a carry, which still differs
    // from the value that an open connection remembers.
    content[ChangeCounter + 3] = uint8_t(bigEndian(ChangeCounter) + 1);
    // In place, as an open connection has the file itself open.
    FileHandle(file, O_WRONLY).Write(content);
}

/// Forty entries of a few pages each, of which the odd ones were deleted again: their pages make up the free list.
void MakeStore(const std::filesystem::path& file)
{
    PrefsStore store(file);
    // The letter follows the entry's number and starts over after 26: entry4 holds 3000 times e,
    // and entry26 holds a again. The values can thus be worked out anew when they are checked.
    for (int entry = 0; entry < 40; ++entry)
        store.Set(fmt::format("entry{}", entry), std::string(3000, char('a' + entry % 26)));
    store.Set("count", 40);
    // Flushed before the deletions, as pages become free only when entries that the file already
    // holds are removed from it. The deletions themselves are written as the store ends.
    store.Flush();
    for (int entry = 1; entry < 40; entry += 2)
        store.Delete(fmt::format("entry{}", entry));
}

void ExpectMadeEntries(const PrefsStore& store)
{
    for (int entry = 0; entry < 40; ++entry) {
        const std::string key = fmt::format("entry{}", entry);
        EXPECT_EQ(Prefs::GetString(key), entry % 2 == 1 ? "" : std::string(3000, char('a' + entry % 26))) << entry;
        // Lookup can tell a deleted entry from an empty text, which the default of GetString
        // cannot. The store passed in must be the one that Prefs reaches, or the two checks would
        // look at different entries.
        EXPECT_EQ(store.Lookup(key) != nullptr, entry % 2 == 0) << entry;
    }
    EXPECT_EQ(Prefs::GetInt("count"), 40);
}

TEST(PrefsStore, AStoreFoundDamagedIsKeptAsideAndWrittenAnewWithAllThatCouldBeRead)
{
    struct Case {
        Damage Spoilt;
        bool IsDamagedBefore;  ///< A damaged file of an earlier run already lies beside it.
    };
    // The second case has prefs.db.damaged1 already taken, so the file must go to the next number,
    // 2, and the older one must keep its content.
    for (const Case test : {Case{Damage::KeyIndex, false}, Case{Damage::FreeList, true}}) {
        SCOPED_TRACE(int(test.Spoilt));
        LogCapture logs;
        const TempDir folder;
        const auto file = folder / "prefs.db";
        MakeStore(file);
        Spoil(file, test.Spoilt);
        ASSERT_FALSE(IsWhole(file));
        // Read before the store opens the file, to show later that the file set aside is the
        // damaged one byte for byte, without any repair in it.
        const Bytes damaged = Files::ReadBytes(file);
        if (test.IsDamagedBefore)
            Files::Write(folder / "prefs.db.damaged1", "older");
        const auto kept = folder / (test.IsDamagedBefore ? "prefs.db.damaged2" : "prefs.db.damaged1");
        {
            PrefsStore store(file);
            EXPECT_EQ(logs.Take(LogType::Error, "Cannot read"), 1);
            ExpectMadeEntries(store);
            // Both kinds of damage leave the table itself readable, so the entries were not lost.
            // Only a store whose entries could not be read is named here, though this one too was
            // set aside.
            EXPECT_EQ(store.UnreadableKeptAs(), std::nullopt);
            ASSERT_TRUE(Files::Exists(kept));
            EXPECT_EQ(Files::ReadBytes(kept), damaged);
            EXPECT_TRUE(IsWhole(file));
            store.Set("later", 1);
            store.Flush();
            EXPECT_TRUE(store.Wait());
        }
        if (test.IsDamagedBefore) {
            EXPECT_EQ(Files::ReadText(folder / "prefs.db.damaged1"), "older");
        }
        const PrefsStore store(file);
        ExpectMadeEntries(store);
        EXPECT_NE(store.Lookup("later"), nullptr);
        // The second start found a whole file and had no cause to set another one aside.
        EXPECT_FALSE(Files::Exists(folder / (test.IsDamagedBefore ? "prefs.db.damaged3" : "prefs.db.damaged2")));
    }
}

TEST(PrefsStore, AStoreDamagedUnderARunIsWrittenAnewWithWhatTheRunHolds)
{
    LogCapture logs;
    const TempDir folder;
    const auto file = folder / "prefs.db";
    MakeStore(file);
    {
        PrefsStore store(file);
        store.Set("entry0", "changed");
        store.Delete("entry2");
        store.Set("new", 5);
        // The store has already read the file and found it whole, and the three changes are still
        // in memory only. The damage thus comes to light during the flush, on a connection that is
        // already open.
        Spoil(file, Damage::KeyIndex);
        store.Flush();
        // One flush does it all: it meets the damage, logs it once, writes a new file from the
        // entries in memory and succeeds.
        EXPECT_TRUE(store.Wait());
        EXPECT_EQ(logs.Take(LogType::Error, "Cannot write"), 1);
        EXPECT_TRUE(store.IsStored("new"));
    }
    // As it was before the run: what the run deleted is still there.
    const auto kept = folder / "prefs.db.damaged1";
    EXPECT_FALSE(IsWhole(kept));
    // The spoilt page belongs to the key index, so the query is made to scan the table instead.
    // Finding both keys, a count of 2, shows that the deletion of entry2 never touched the old
    // file.
    EXPECT_EQ(QueryInt(kept, "SELECT count(*) FROM prefs NOT INDEXED WHERE key IN ('entry2', 'count')"), 2);
    const PrefsStore store(file);
    EXPECT_EQ(Prefs::GetString("entry0"), "changed");
    EXPECT_FALSE(Prefs::Has("entry2"));
    EXPECT_EQ(Prefs::GetInt("new"), 5);
    EXPECT_EQ(Prefs::GetString("entry4"), std::string(3000, 'e'));
    EXPECT_TRUE(IsWhole(file));
}

TEST(PrefsStore, WhateverAWriteThrowsFailsThatWriteAndItsChangesWaitForTheNextFlush)
{
    LogCapture logs;
    const TempDir folder;
    const auto file = folder / "prefs.db";
    MakeStore(file);
    PrefsStore store(file);
    // Memory runs out on the store's thread as it tells of the damage that it found, before it mends it.
    const auto gameThread = std::this_thread::get_id();
    // The hook runs on the store's thread while the test reads this flag on its own. The exchange
    // lets one message throw and the later ones pass, so the next flush can succeed.
    std::atomic<bool> hasThrown = false;
    const Log::Hook outOfMemory([&](LogType, std::string_view message, std::string_view) {
        if (std::this_thread::get_id() != gameThread && message.starts_with("Cannot write") &&
            !hasThrown.exchange(true))
            throw std::bad_alloc();
    });
    store.Set("new", 5);
    Spoil(file, Damage::KeyIndex);
    store.Flush();
    EXPECT_FALSE(store.Wait());
    ASSERT_TRUE(hasThrown);
    EXPECT_TRUE(store.IsFailing());
    EXPECT_FALSE(store.IsStored("new"));

    // Nothing was set in between. The changes of the failed flush must have been kept for this
    // one, or "new" would never be stored.
    store.Flush();
    EXPECT_TRUE(store.Wait());
    EXPECT_FALSE(store.IsFailing());
    EXPECT_TRUE(store.IsStored("new"));
    // The damage, the failed write, and the damage again on the next flush, which replaces the file.
    EXPECT_EQ(logs.Take(LogType::Error, "Cannot write"), 3);
    EXPECT_EQ(QueryInt(file, "SELECT value FROM prefs WHERE key = 'new'"), 5);
    EXPECT_TRUE(IsWhole(file));
}

/// Sets the byte of the header that names the format a writer must know, as a newer program or a bad sector might.
void ClaimNewerWriteFormat(const std::filesystem::path& file)
{
    constexpr size_t WriteVersion = 18;
    Bytes content = Files::ReadBytes(file);
    // SQLite reads a file whose write version is above 2 but refuses to write to it. The entries
    // therefore load as usual, and the first flush is what meets the refusal.
    content[WriteVersion] = 3;
    FileHandle(file, O_WRONLY).Write(content);
}

TEST(PrefsStore, AStoreThatRefusesWritesInAFolderThatTakesThemIsWrittenAnew)
{
    LogCapture logs;
    const TempDir folder;
    const auto file = folder / "prefs.db";
    MakeStore(file);
    ClaimNewerWriteFormat(file);
    const Bytes refusing = Files::ReadBytes(file);
    {
        PrefsStore store(file);
        ExpectMadeEntries(store);
        store.Set("new", 5);
        store.Flush();
        EXPECT_TRUE(store.Wait());
        EXPECT_FALSE(store.IsFailing());
        EXPECT_EQ(logs.Take(LogType::Error, "Cannot write"), 1);
        // It is not damaged, and is not said to be.
        EXPECT_EQ(logs.Take(LogType::Warning, "took no writes, are kept as"), 1);
        EXPECT_EQ(logs.Take(LogType::Warning, "damaged"), 0);
    }
    // The name is the same as for a damaged file, although the log calls this one a file that took
    // no writes. Its bytes are unchanged, with the claimed format still in them.
    EXPECT_EQ(Files::ReadBytes(folder / "prefs.db.damaged1"), refusing);
    const PrefsStore store(file);
    ExpectMadeEntries(store);
    EXPECT_EQ(Prefs::GetInt("new"), 5);
    EXPECT_TRUE(IsWhole(file));
}

/// Gives whether the store has read the file within a few seconds.
bool AwaitRead(PrefsStore& store)
{
    // Looks again every 50 ms, at most 100 times, so about five seconds in all, and stops as soon
    // as the store is no longer held.
    for (int tries = 0; tries < 100 && store.IsHeld(); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return !store.IsHeld();
}

/// Far longer than a read waits for a lock, many times over.
constexpr auto LongHold = std::chrono::seconds(2);

TEST(PrefsStore, AStoreHeldByAnotherProgramIsReadOnceItLetsGoAndTakesTheRunsChangesOverWhatItHolds)
{
    LogCapture logs;
    const TempDir folder;
    const auto file = folder / "prefs.db";
    MakeStore(file);
    const Bytes made = Files::ReadBytes(file);
    {
        // Made before the store, so that the lock is already there when the store first tries to
        // read.
        OtherProgram other(file);
        PrefsStore store(file);
        EXPECT_EQ(logs.Take(LogType::Warning, "in use by another program"), 1);
        EXPECT_TRUE(store.IsHeld());
        // Nothing has been read yet, so an entry that the file does hold looks absent while the
        // store is held.
        EXPECT_EQ(store.Lookup("entry0"), nullptr);
        store.Set("entry2", "mine");
        store.Set("new", 5);
        store.Flush();
        // Wait tells that the changes are not on disk, but the store does not count as failing. A
        // held file delays a write, while a failing one has refused it.
        EXPECT_FALSE(store.Wait());
        EXPECT_FALSE(store.IsStored("new"));
        EXPECT_FALSE(store.IsFailing()) << "What waits for the file is not lost";

        std::this_thread::sleep_for(LongHold);
        EXPECT_TRUE(store.IsHeld());
        EXPECT_EQ(Files::ReadBytes(file), made);
        other.LetGo();
        ASSERT_TRUE(AwaitRead(store));
        // Once read, the file's entries fill in around those of the run. entry0 comes from the
        // file and entry1 was deleted there, while entry2 keeps the run's "mine" over the 3000
        // letters c in the file.
        EXPECT_EQ(Prefs::GetString("entry0"), std::string(3000, 'a'));
        EXPECT_FALSE(Prefs::Has("entry1"));
        EXPECT_EQ(Prefs::GetString("entry2"), "mine");
        EXPECT_EQ(Prefs::GetInt("new"), 5);
        store.Flush();
        EXPECT_TRUE(store.Wait());
    }
    EXPECT_EQ(logs.Take(LogType::Error, ""), 0);
    const PrefsStore store(file);
    EXPECT_EQ(Prefs::GetString("entry0"), std::string(3000, 'a'));
    EXPECT_EQ(Prefs::GetString("entry2"), "mine");
    EXPECT_EQ(Prefs::GetInt("count"), 40);
    EXPECT_EQ(Prefs::GetInt("new"), 5);
}

TEST(PrefsStore, ARunThatEndsWhileAnotherProgramHoldsTheStoreLeavesItAsItIs)
{
    LogCapture logs;
    const TempDir folder;
    const auto file = folder / "prefs.db";
    MakeStore(file);
    const Bytes made = Files::ReadBytes(file);
    {
        // Holds the file until after the inner scope, so the store has to end without ever having
        // read it. The change of count to 0 is then given up rather than written over entries that
        // the run never saw, and no error is logged.
        const OtherProgram other(file);
        {
            PrefsStore store(file);
            store.Set("count", 0);
            store.Flush();
        }
        EXPECT_EQ(logs.Take(LogType::Error, ""), 0);
    }
    EXPECT_EQ(Files::ReadBytes(file), made);
    const PrefsStore store(file);
    ExpectMadeEntries(store);
}

TEST(PrefsStore, AStoreFoundUnreadableWhenAnotherProgramLetsGoIsKeptAsideAndWrittenAnew)
{
    LogCapture logs;
    const TempDir folder;
    const auto file = folder / "prefs.db";
    MakeStore(file);
    {
        OtherProgram other(file);
        PrefsStore store(file);
        store.Set("new", 5);
        // The file must still be unread here, as its header is spoilt next. A store that had
        // already read it would meet the damage in a flush, which is another path.
        ASSERT_TRUE(store.IsHeld());
        // The header's magic.
        FileHandle(file, O_WRONLY).Write(Bytes(16));
        other.LetGo();
        ASSERT_TRUE(AwaitRead(store));
        EXPECT_EQ(logs.Take(LogType::Error, "Cannot read"), 1);
        EXPECT_EQ(store.UnreadableKeptAs(), folder / "prefs.db.damaged1");
        store.Flush();
        EXPECT_TRUE(store.Wait());
    }
    const PrefsStore store(file);
    EXPECT_EQ(Prefs::GetInt("new"), 5);
    EXPECT_TRUE(IsWhole(file));
}

/// A few bytes more than the file's own pages take, as on a disk that has a few KiB left.
constexpr rlim_t KiB = 1024;

TEST(PrefsStore, AWriteThatANearlyFullDiskRefusesLeavesAFileThatAFullDiskReads)
{
    // Each amount stops the write at a different point. Even the largest, 65,536 bytes, is less
    // than the 100,000 of the large text, so the flush fails in every round.
    for (const rlim_t bytesLeft : {0 * KiB, 4 * KiB, 8 * KiB, 16 * KiB, 24 * KiB, 32 * KiB, 64 * KiB}) {
        SCOPED_TRACE(bytesLeft);
        LogCapture logs;
        const TempDir folder;
        const auto file = folder / "prefs.db";
        {
            PrefsStore store(file);
            store.Set("coins", 2430);
            store.Set("profile", std::string(3000, 'p'));
        }
        {
            const FullDisk disk(bytesLeft);
            PrefsStore store(file);
            store.Set("coins", 0);
            store.Set("large", std::string(100'000, 'x'));
            store.Flush();
            EXPECT_FALSE(store.Wait());
        }
        logs.Take(LogType::Error, "Cannot write");
        // Whatever the failed write left behind has to be readable with no room at all. Both old
        // values must be there together, since the 0 for coins belonged to the set that failed.
        const FullDisk disk(0);
        const PrefsStore store(file);
        EXPECT_EQ(Prefs::GetInt("coins"), 2430);
        EXPECT_EQ(Prefs::GetString("profile"), std::string(3000, 'p'));
        EXPECT_EQ(logs.Take(LogType::Error, ""), 0);
    }
}

/// What a build that kept its log beside the file leaves when it is killed: the file, its log with `entries` written
/// into it after `before`, and the log's index, of which a disk that ran out of room may have kept only `indexBytes`.
void LeaveLogged(const std::filesystem::path& file, const std::vector<std::pair<std::string, int>>& entries,
                 std::optional<size_t> indexBytes)
{
    const TempDir aside;
    const auto made = aside / "prefs.db";
    sqlite3* database = nullptr;
    sqlite3_open(made.c_str(), &database);
    // With automatic checkpoints off, SQLite moves nothing from the log into the file. The table
    // and its entries are then in the log alone, so a reader that passes the log by would find no
    // preferences.
    for (const char* const sql : {"PRAGMA journal_mode = WAL", "PRAGMA wal_autocheckpoint = 0",
                                  "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)"})
        sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
    for (const auto& [key, value] : entries)
        sqlite3_exec(database, fmt::format("INSERT INTO prefs VALUES('{}', {})", key, value).c_str(), nullptr, nullptr,
                     nullptr);
    // Copied while the connection is open, as a kill leaves them.
    Files::Write(file, Files::ReadBytes(made));
    Files::Write(file.string() + "-wal", Files::ReadBytes(made.string() + "-wal"));
    Bytes index = Files::ReadBytes(made.string() + "-shm");
    if (indexBytes)
        index.resize(*indexBytes);
    Files::Write(file.string() + "-shm", index);
    // Closing the last connection moves the log into the file and deletes it. It therefore comes
    // after the copies, and touches only the files in the folder aside.
    sqlite3_close(database);
}

TEST(PrefsStore, AFileThatAnEarlierBuildLeftWithItsLogIsReadOnAFullDisk)
{
    const std::vector<std::pair<std::string, int>> entries{{"coins", 2430}, {"xp", 526}};
    // A whole index, and one that the disk cut short.
    for (const std::optional<size_t> indexBytes : {std::optional<size_t>(), std::optional<size_t>(8 * KiB)}) {
        SCOPED_TRACE(indexBytes.value_or(0));
        LogCapture logs;
        const TempDir folder;
        const auto file = folder / "prefs.db";
        LeaveLogged(file, entries, indexBytes);
        {
            const FullDisk disk(0);
            PrefsStore store(file);
            EXPECT_FALSE(store.IsHeld());
            EXPECT_EQ(Prefs::GetInt("coins"), 2430);
            EXPECT_EQ(Prefs::GetInt("xp"), 526);
            EXPECT_EQ(logs.Take(LogType::Error, ""), 0);
            // What it then cannot write waits, and loses nothing of what the file holds.
            store.Set("xp", 600);
            store.Flush();
            // The file was read, so this is a refused write and not a hold: the store counts as
            // failing, unlike one that still waits for its file.
            EXPECT_FALSE(store.Wait());
            EXPECT_TRUE(store.IsFailing());
        }
        logs.Take(LogType::Error, "Cannot write");
        PrefsStore store(file);
        EXPECT_EQ(Prefs::GetInt("coins"), 2430);
        // The 600 of the run before never reached the disk, neither in its flush nor at its end,
        // so the old 526 is back. With room again the same change goes through.
        EXPECT_EQ(Prefs::GetInt("xp"), 526);
        store.Set("xp", 600);
        store.Flush();
        EXPECT_TRUE(store.Wait());
    }
}

/// A write that a kill cut short, as it leaves the file: its pages partly in the file, and the journal that gives the
/// old ones back beside it, which the file must take back before anything reads it.
void LeaveCutShort(const std::filesystem::path& file)
{
    const TempDir aside;
    const auto made = aside / "prefs.db";
    sqlite3* database = nullptr;
    sqlite3_open(made.c_str(), &database);
    // A cache of one page makes SQLite write changed pages into the file before the transaction
    // commits, and there is no COMMIT. The file then holds zeros for coins and xp, while the
    // journal has the pages that give back 2430 and 526.
    for (const char* const sql :
         {"CREATE TABLE prefs(key TEXT PRIMARY KEY, value)", "INSERT INTO prefs VALUES('coins', 2430), ('xp', 526)",
          "PRAGMA cache_size = 1", "BEGIN", "UPDATE prefs SET value = 0",
          "INSERT INTO prefs VALUES('large', zeroblob(100000))"})
        sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
    Files::Write(file, Files::ReadBytes(made));
    Files::Write(file.string() + "-journal", Files::ReadBytes(made.string() + "-journal"));
    // The close rolls the open transaction back and removes the journal, so the copies had to be
    // taken before it.
    sqlite3_close(database);
}

TEST(PrefsStore, AFileThatTheDiskDoesNotGiveAtTheStartIsHeldUntilItDoes)
{
    LogCapture logs;
    const TempDir folder;
    const auto file = folder / "prefs.db";
    LeaveCutShort(file);
    // Kept in an optional so that the test can give the room back while the same store stays open.
    // The journal cannot be rolled back into the file until then, and so the entries cannot be
    // read.
    std::optional<FullDisk> disk(std::in_place, 0);
    PrefsStore store(file);
    EXPECT_EQ(logs.Take(LogType::Error, "Cannot read"), 1);
    EXPECT_TRUE(store.IsHeld());
    EXPECT_NE(store.HeldFor(), std::nullopt);
    EXPECT_EQ(store.Lookup("coins"), nullptr);
    store.Set("coins", 2000);
    store.Flush();
    // Long enough for many further tries at reading. None of them may take the file for empty or
    // damaged while the disk refuses.
    std::this_thread::sleep_for(LongHold);
    EXPECT_TRUE(store.IsHeld());
    EXPECT_FALSE(store.IsFailing()) << "What waits for the file is not lost";

    disk.reset();
    ASSERT_TRUE(AwaitRead(store));
    EXPECT_EQ(store.HeldFor(), std::nullopt);
    EXPECT_EQ(Prefs::GetInt("xp"), 526);
    // The run's own change counts over what the file held, as after a hold by another program.
    EXPECT_EQ(Prefs::GetInt("coins"), 2000);
    EXPECT_EQ(logs.Take(LogType::Error, ""), 0);
}

TEST(PrefsStore, ADamagedStoreOnAFullDiskStaysInPlaceUntilANewOneFits)
{
    LogCapture logs;
    const TempDir folder;
    const auto file = folder / "prefs.db";
    MakeStore(file);
    Spoil(file, Damage::FreeList);
    const Bytes damaged = Files::ReadBytes(file);

    std::optional<FullDisk> disk(std::in_place, 0);
    PrefsStore store(file);
    EXPECT_EQ(logs.Take(LogType::Error, "Cannot read"), 1);
    // The start reads all entries despite the damage, but the new file that should replace the old
    // one does not fit. It logs one error for each of the two.
    EXPECT_EQ(logs.Take(LogType::Error, "Cannot write"), 1);
    ExpectMadeEntries(store);
    store.Set("more", 1);
    store.Flush();
    EXPECT_FALSE(store.Wait());
    // Take removes the messages it counts, so this one is from the flush and not from the start.
    EXPECT_EQ(logs.Take(LogType::Error, "Cannot write"), 1);
    EXPECT_FALSE(store.IsStored("more"));
    EXPECT_EQ(Files::ReadBytes(file), damaged);
    // The old file is moved only once a new one is complete. Until then it stays under its own
    // name with its bytes unchanged, so a kill would still leave the entries to be read.
    EXPECT_FALSE(Files::Exists(folder / "prefs.db.damaged1"));

    disk.reset();
    store.Flush();
    EXPECT_TRUE(store.Wait());
    EXPECT_TRUE(store.IsStored("more"));
    EXPECT_EQ(Files::ReadBytes(folder / "prefs.db.damaged1"), damaged);
    EXPECT_TRUE(IsWhole(file));
}

TEST(PrefsStore, ADamagedStoreDeletedBeforeItIsReplacedLeavesNoEmptyOneBesideTheNew)
{
    LogCapture logs;
    const TempDir folder;
    const auto file = folder / "prefs.db";
    MakeStore(file);
    Spoil(file, Damage::FreeList);

    std::optional<FullDisk> disk(std::in_place, 0);
    PrefsStore store(file);
    EXPECT_EQ(logs.Take(LogType::Error, "Cannot read"), 1);
    EXPECT_EQ(logs.Take(LogType::Error, "Cannot write"), 1);
    disk.reset();
    // Takes the file away while the store still owes its replacement. The flush then has nothing
    // to set aside and must not make an empty file to keep under the damaged name.
    for (const char* const suffix : {"", "-wal", "-shm"})
        std::filesystem::remove(file.string() + suffix);
    store.Flush();
    EXPECT_TRUE(store.Wait());
    EXPECT_FALSE(Files::Exists(folder / "prefs.db.damaged1"));
    EXPECT_EQ(logs.Take(LogType::Warning, "damaged preferences are kept"), 0);
    EXPECT_TRUE(IsWhole(file));
    // The file was gone, so the 40 can only come from the entries that the store held in memory.
    EXPECT_EQ(QueryInt(file, "SELECT value FROM prefs WHERE key = 'count'"), 40);
}

TEST(PrefsStore, AFlushThatFailedIsStoredBeforeThoseAfterIt)
{
    LogCapture logs;
    const TempDir folder;
    const auto file = folder / "prefs.db";
    PrefsStore store(file);
    store.Set("kept", "old");
    store.Flush();
    ASSERT_TRUE(store.Wait());
    {
        const FullDisk disk(0);
        const std::string large(100'000, 'x');
        store.Set("kept", large);
        store.Set("first", 1);
        store.Set("early", 1);
        store.Flush();
        EXPECT_FALSE(store.Wait());
        // This second set contradicts the first, which is still waiting. Stored in the wrong
        // order, "kept" would end as the large text and "first" would come back.
        store.Set("kept", "last");
        store.Delete("first");
        store.Set("second", 2);
        store.Flush();
        EXPECT_FALSE(store.Wait());
        EXPECT_FALSE(store.IsStored("kept"));
    }
    EXPECT_EQ(logs.Take(LogType::Error, "Cannot write"), 2);
    EXPECT_TRUE(store.IsFailing());
    store.Flush();
    EXPECT_TRUE(store.Wait());
    EXPECT_FALSE(store.IsFailing());
    // A deletion counts as stored too, once the file no longer holds the entry, as for "first".
    EXPECT_TRUE(store.IsStored("kept") && store.IsStored("first") && store.IsStored("second"));
    EXPECT_TRUE(StoredText(file, "kept") == "last");
    EXPECT_EQ(QueryInt(file, "SELECT count(*) FROM prefs WHERE key = 'first'"), 0);
    EXPECT_EQ(QueryInt(file, "SELECT value FROM prefs WHERE key = 'second'"), 2);
    // This key is in the first failed set alone, so it shows that the later set did not simply
    // take that one's place.
    EXPECT_EQ(QueryInt(file, "SELECT value FROM prefs WHERE key = 'early'"), 1);
}

TEST(PrefsStore, TheGameGoesOnWhileTheDiskTakesAFlush)
{
    const LogCapture logs;
    const TempDir folder;
    const auto file = folder / "prefs.db";
    SlowDisk disk;
    PrefsStore store(file);
    store.Set("kept", "old");
    store.Set("gone", 1);
    store.Flush();
    ASSERT_TRUE(store.Wait());

    // From here on a sync stands still until it is let through, so the first flush stays in hand
    // for as long as the test needs.
    disk.HoldSyncs();
    const std::string large(16 << 20, 'x');
    store.Set("kept", large);
    store.Delete("gone");
    store.Flush();
    ASSERT_NE(disk.HeldThread(), std::nullopt) << "The flush never reached the disk";
    // The sync has to be held on the store's own thread. On this one, the game would have stood
    // still in Flush.
    EXPECT_NE(disk.HeldThread(), std::this_thread::get_id()) << "The flush waited for the disk";
    // While the disk has the first flush, the game reads, writes and flushes again, more often than the disk can take.
    EXPECT_TRUE(std::get<std::string>(*store.Lookup("kept")) == large);
    EXPECT_EQ(store.Lookup("gone"), nullptr);
    constexpr int Rounds = 10;
    // Ten more flushes arrive while one is in hand. They may be written together, but none may be
    // dropped: "later" must end as 10, and all ten keys of their own must be there.
    for (int round = 1; round <= Rounds; ++round) {
        store.Set("later", round);
        store.Set(fmt::format("round{}", round), round);
        store.Flush();
    }
    // Set after the last flush, so it must not count as stored even when everything flushed has
    // gone through.
    store.Set("unflushed", 3);
    for (const std::string_view key : {"kept", "gone", "later", "unflushed"})
        EXPECT_FALSE(store.IsStored(key)) << key;
    // The write has not been completed, so a start after a kill at this point must still find the
    // old value.
    EXPECT_TRUE(StoredTextAfterAKill(file, "kept") == "old");

    disk.LetSyncsThrough();
    EXPECT_TRUE(store.Wait());
    for (const std::string_view key : {"kept", "gone", "later"})
        EXPECT_TRUE(store.IsStored(key)) << key;
    EXPECT_FALSE(store.IsStored("unflushed"));
    EXPECT_TRUE(StoredText(file, "kept") == large);
    EXPECT_EQ(QueryInt(file, "SELECT count(*) FROM prefs WHERE key = 'gone'"), 0);
    EXPECT_EQ(QueryInt(file, "SELECT value FROM prefs WHERE key = 'later'"), Rounds);
    EXPECT_EQ(QueryInt(file, "SELECT count(*) FROM prefs WHERE key LIKE 'round%'"), Rounds);
}

TEST(PrefsStore, TheEndOfARunWaitsForTheDiskOnlySoLong)
{
    LogCapture logs;
    const TempDir folder;
    const auto file = folder / "prefs.db";
    {
        SlowDisk disk;
        {
            // The end may wait 300 ms for the disk. The disk outlives this scope and still holds
            // the sync, so the store has to go while its write is unfinished.
            PrefsStore store(file, {.End = std::chrono::milliseconds(300)});
            store.Set("kept", "old");
            store.Flush();
            ASSERT_TRUE(store.Wait());
            disk.HoldSyncs();
            store.Set("kept", "new");
            store.Flush();
            ASSERT_NE(disk.HeldThread(), std::nullopt) << "The flush never reached the disk";
        }
        EXPECT_TRUE(disk.IsHolding()) << "The end waited for the disk";
        EXPECT_EQ(logs.Take(LogType::Warning, "ends without waiting"), 1);
        EXPECT_TRUE(StoredTextAfterAKill(file, "kept") == "old");
        disk.LetSyncsThrough();
        // The writer goes on after its store has ended. It must be done before the slow disk goes
        // out of scope and before the next store reads the file.
        ASSERT_TRUE(PrefsStore::AwaitWritersLeftBehind(std::chrono::seconds(20)));
    }
    // What the disk took after the end is there, whole.
    const PrefsStore store(file);
    EXPECT_EQ(Prefs::GetString("kept"), "new");
    EXPECT_TRUE(IsWhole(file));
}

[[noreturn]] void FlushForEver(const std::filesystem::path& file)
{
    PrefsStore store(file);
    // Goes on from the round that the file holds, so the number grows from one kill to the next
    // and a loss shows as a step back.
    for (int round = Prefs::GetInt("round") + 1;; ++round) {
        Prefs::SetInt("round", round);
        // The letter follows from the round, so the two entries prove that they were stored
        // together: round 27 belongs with b, and any other letter would mean half of a flush.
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
    // Runs at least 30 kills, and more if all of them came before a first flush was through. The
    // limit of 300 below keeps that from going on without end.
    for (int kills = 0; kills < 30 || lastRound == 0; ++kills) {
        KillAtRandomMoment(random, kills, [&] { FlushForEver(folder / "prefs.db"); });

        const PrefsStore store(folder / "prefs.db");
        const int round = Prefs::GetInt("round");
        // The same round may be found again, when the kill came before a new flush was stored, but
        // never an earlier one.
        ASSERT_GE(round, lastRound);
        ASSERT_EQ(Prefs::GetString("echo"), std::string(round > 0 ? 20'000 : 0, char('a' + round % 26)));
        ASSERT_LT(kills, 300) << "No flush ever got through";
        lastRound = round;
    }
}

TEST(PrefsStore, AKillWhileADamagedStoreIsReplacedLosesNothing)
{
    LogCapture logs;
    const TempDir folder;
    const auto file = folder / "prefs.db";
    MakeStore(file);
    RandomGenerator random(2);
    for (int kills = 0; kills < 20; ++kills) {
        // Each pass needs a whole file to spoil, which the check at the end of the pass before has
        // made sure of. The process that is killed then begins by replacing this file, so kills
        // can fall within that step.
        Spoil(file, Damage::KeyIndex);
        KillAtRandomMoment(random, kills, [&] { FlushForEver(file); });
        // Whichever step the kill interrupted, this start finds the entries, in a whole file or in one it replaces.
        const PrefsStore store(file);
        ExpectMadeEntries(store);
        ASSERT_TRUE(IsWhole(file));
    }
    // How many errors were logged depends on where the kills fell, so they are taken without a
    // count.
    logs.Take(LogType::Error);
}

}  // namespace
}  // namespace Thalor
