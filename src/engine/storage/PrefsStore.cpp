#include "engine/storage/PrefsStore.h"

#include "engine/core/Log.h"
#include "engine/storage/FileHandle.h"
#include "engine/storage/Files.h"
#include "engine/storage/PrefsDatabase.h"
#include "engine/storage/PrefsHeldFile.h"
#include "engine/storage/PrefsSalvage.h"

#include <deque>
#include <fcntl.h>
#include <mutex>
#include <set>
#include <unistd.h>

namespace Thalor::Engine {
namespace {

namespace fs = std::filesystem;
using PrefsDatabase::Changes;
using PrefsDatabase::Entries;
using PrefsDatabase::WithSuffix;

/// The mend of a damaged file writes a whole new one beside it under this name, then renames it over the old.
constexpr std::string_view MendSuffix = ".new";

/// What the file is to this run.
enum class FileState : uint8_t {
    Stored,             ///< It takes writes, and the last one stored what it was handed; or there was none.
    Failing,            ///< It takes writes, but the last one failed: its changes wait for the next flush, first.
    Damaged,            ///< It waits to be replaced by a new file, with all that can still be read of it.
    DamagedAndFailing,  ///< The same, and the last try to replace it failed.
    /// It has not read since the start, because another program holds it or the disk does not give it now: its
    /// entries are not known yet, and this run's values must not replace them.
    Held,
};

bool IsToBeReplaced(FileState state)
{
    return state == FileState::Damaged || state == FileState::DamagedAndFailing;
}

/// What is wrong with a file that is to be replaced, for the log.
enum class Flaw : uint8_t {
    Damaged,
    Folder,
    RefusesWrites,  ///< Its rights, or a header that claims a newer format.
};

}  // namespace

/// All that the writer's thread shares with the game. A run whose end cannot wait for the disk leaves it to the writer.
class PrefsStore::Core {
public:
    explicit Core(fs::path file);

    const Value* Lookup(std::string_view key) const;
    std::shared_ptr<const Value> Share(std::string_view key) const;
    void Set(std::string_view key, Value value);
    void Delete(std::string_view key);
    void DeleteAll();
    /// Gives whether the writer has a round to do.
    bool Flush();
    /// Whether the file holds every entry as the last flush gave it.
    bool IsAllStored() const;
    bool IsStored(std::string_view key) const;
    bool IsHeld();
    std::optional<std::string> HeldFor() const;
    bool IsFailing() const;
    std::optional<fs::path> UnreadableKeptAs() const;
    const fs::path& File() const { return m_File; }

    // On the writer.
    /// Before anything else: reads the file that another program held at the start once it lets go.
    void ReadHeld(const WorkThread::Ending& ending);
    /// Stores what the flushes handed over, oldest first. One that fails stays first, and those after it wait with it
    /// for the next flush.
    void WriteWaiting();
    /// Last: leaves the file readable on its own.
    void Close();

private:
    /// Flushes that come faster than the disk takes them join the last of this many that wait, so that what waits
    /// stays bounded.
    static constexpr size_t MaxWaitingFlushes = 4;

    /// Reads the file, and replaces it at once when it is damaged. A file that another program holds is left to the
    /// writer.
    void ReadOrRebuild();
    /// The file held at the start cannot be read. A damaged one is replaced as the start does, and the game finds what
    /// could be read of it.
    void FailHeld(const PrefsDatabase::Error& error, Entries read);
    /// Under m_Mutex.
    bool IsWaiting(std::string_view key) const;
    /// Gives whether the changes were stored. On the writer, or in the constructor before it starts.
    bool Write(const Changes& changes);
    /// A new file in place of the old, with what the writer knows. Gives whether it is there.
    bool Replace(const Changes& changes);
    /// Logs a write that failed so, and closes the file, which rolls back what was begun: the next write starts afresh.
    bool Fail(const std::exception& error);
    /// Whether a write that failed so is a fault of the file that a new file mends.
    bool IsMendedByNewFile(const PrefsDatabase::Error& error) const;
    /// Puts a new file in place of a damaged one, with all that it still gives and this run's entries over that.
    void Rebuild(const Changes& changes);
    /// Takes into this run's entries those that a new file found and the game did not know of.
    void TakeFound();

    const fs::path m_File;
    Entries m_Entries;
    std::set<std::string, std::less<>> m_ChangedKeys;  ///< Not yet handed to the writer.
    bool m_HasReadEntries = false;  ///< The start read some entries of the file. The writer's after the start.

    // The writer's own.
    Flaw m_Flaw = Flaw::Damaged;
    PrefsDatabase::Database m_Database;
    Entries m_Written;  ///< This run's entries as the last changes that the writer took leave them.

    mutable std::mutex m_Mutex;
    /// Guarded by m_Mutex, but for the first, which the writer reads while it writes it. Each flush is one, oldest
    /// first.
    std::deque<Changes> m_Waiting;
    Entries m_Found;                             ///< Guarded by m_Mutex.
    std::optional<fs::path> m_UnreadableKeptAs;  ///< Guarded by m_Mutex.
    std::optional<std::string> m_HeldFor;        ///< Set before the writer starts.
    FileState m_State = FileState::Stored;       ///< Guarded by m_Mutex.
};

PrefsStore::PrefsStore(std::filesystem::path file) : PrefsStore(std::move(file), Waits{}) {}

PrefsStore::PrefsStore(std::filesystem::path file, Waits waits)
    : m_Core(std::make_shared<Core>(std::move(file))), m_Waits(waits),
      m_Writer({
          .Begin = [core = m_Core](const WorkThread::Ending& ending) { core->ReadHeld(ending); },
          .Round = [core = m_Core](const WorkThread::Ending&) { core->WriteWaiting(); },
          .Finish = [core = m_Core] { core->Close(); },
      })
{}

PrefsStore::~PrefsStore()
{
    Flush();
    // No longer than the quit leaves of its bound, which the other writers share.
    const WorkThread::Duration longest = WorkThread::WithinDeadline(m_Waits.End);
    if (m_Writer.Stop(longest))
        return;
    // A desktop ends a program that takes longer than this to quit. The log keeps every write that was synced, so
    // what is lost is at most the write that the disk still has, as with a kill.
    Log::Warning("The disk has not taken the last changes to {} after {:.3g} s; the game ends without waiting for "
                 "them, and the file keeps what was stored before",
                 m_Core->File().string(), std::chrono::duration<double>(longest).count());
}

const PrefsStore::Value* PrefsStore::Lookup(std::string_view key) const
{
    return m_Core->Lookup(key);
}

std::shared_ptr<const PrefsStore::Value> PrefsStore::Share(std::string_view key) const
{
    return m_Core->Share(key);
}

void PrefsStore::Set(std::string_view key, Value value)
{
    m_Core->Set(key, std::move(value));
}

void PrefsStore::Delete(std::string_view key)
{
    m_Core->Delete(key);
}

void PrefsStore::DeleteAll()
{
    m_Core->DeleteAll();
}

void PrefsStore::Flush()
{
    if (m_Core->Flush())
        m_Writer.AskRound();
}

bool PrefsStore::Wait(WorkThread::Duration longest)
{
    return m_Writer.Wait(longest) && m_Core->IsAllStored();
}

bool PrefsStore::IsWriting() const
{
    return m_Writer.IsBusy();
}

bool PrefsStore::IsStored(std::string_view key) const
{
    return m_Core->IsStored(key);
}

bool PrefsStore::IsHeld()
{
    return m_Core->IsHeld();
}

std::optional<std::string> PrefsStore::HeldFor() const
{
    return m_Core->HeldFor();
}

bool PrefsStore::IsFailing() const
{
    return m_Core->IsFailing();
}

std::optional<std::filesystem::path> PrefsStore::UnreadableKeptAs() const
{
    return m_Core->UnreadableKeptAs();
}

const std::filesystem::path& PrefsStore::File() const
{
    return m_Core->File();
}

bool PrefsStore::AwaitWritersLeftBehind(WorkThread::Duration longest)
{
    return WorkThread::AwaitLeftBehind(longest);
}

std::optional<std::filesystem::path> PrefsStore::RemoveUnfinishedMend(const std::filesystem::path& file)
{
    fs::path fresh = WithSuffix(file, MendSuffix);
    if (!Files::Exists(fresh) || !Files::RemoveUnlessHeld(fresh, PrefsDatabase::FilesOf(fresh)))
        return std::nullopt;
    return fresh;
}

PrefsStore::Core::Core(fs::path file) : m_File(std::move(file))
{
    ReadOrRebuild();
}

void PrefsStore::Core::Close()
{
    // Leaving the log behind would make the file unreadable from a folder that cannot be written.
    if (m_Database && IsAllStored()) {
        try {
            PrefsDatabase::Statement(m_Database.get(), "PRAGMA journal_mode = DELETE").Run();
        } catch (const PrefsDatabase::Error&) {
            // The log is played into the file when it is next opened where it can be written.
        }
    }
    m_Database.reset();
}

void PrefsStore::Core::ReadOrRebuild()
{
    if (PrefsSalvage::IsFolder(m_File)) {
        // Nothing of it can be read or written as a store. It is moved aside whole, and a new file takes its place.
        Log::Error("Cannot read {}: it is a folder", m_File.string());
        m_Flaw = Flaw::Folder;
    } else if (!Files::Exists(m_File)) {
        return;
    } else {
        try {
            m_Database = PrefsDatabase::Read(m_File, m_Entries);
            m_Written = m_Entries;
            m_HasReadEntries = !m_Entries.empty();
            return;
        } catch (const PrefsDatabase::Error& error) {
            m_Database.reset();
            if (error.IsBusy()) {
                // A backup, a synchronising tool or a database browser may hold the file for as long as it likes. The
                // game's progress is in it, so the game neither starts without it nor writes over it meanwhile.
                Log::Warning("{} is in use by another program; the game waits for it", m_File.string());
                m_Entries.clear();
                m_State = FileState::Held;
                return;
            }
            Log::Error("Cannot read {}: {}", m_File.string(), error.what());
            if (!error.IsUnreadable()) {
                // The player's progress may well be in it, as on a disk that cannot give it now. The start waits for
                // it as for a held file, and says why.
                m_Entries.clear();
                m_HeldFor = error.what();
                m_State = FileState::Held;
                return;
            }
        }
    }
    // What was read before the damage showed stays, and the rest is looked for when the file is replaced. That is done
    // before the game goes on, so that it finds all that could be read.
    m_HasReadEntries = !m_Entries.empty();
    m_State = FileState::Damaged;
    m_Written = m_Entries;
    Write({});
    TakeFound();
}

void PrefsStore::Core::ReadHeld(const WorkThread::Ending& ending)
{
    if (!IsHeld())
        return;
    PrefsHeldFile::Reading reading = PrefsHeldFile::AwaitLetGo(m_File, m_Database, ending);
    switch (reading.Result) {
    case PrefsHeldFile::Reading::Outcome::Read: {
        m_Written = reading.Entries;
        m_HasReadEntries = !reading.Entries.empty();
        const std::scoped_lock lock(m_Mutex);
        m_Found = std::move(reading.Entries);
        m_State = FileState::Stored;
        return;
    }
    case PrefsHeldFile::Reading::Outcome::Failed: return FailHeld(*reading.Failure, std::move(reading.Entries));
    case PrefsHeldFile::Reading::Outcome::Ended: return;
    }
}

void PrefsStore::Core::FailHeld(const PrefsDatabase::Error& error, Entries read)
{
    Log::Error("Cannot read {}: {}", m_File.string(), error.what());
    // As at the start: what was read stays, and the new file takes it with all else that can still be read. The game
    // goes on waiting meanwhile, so that it finds all of it.
    m_HasReadEntries = !read.empty();
    m_Written = read;
    {
        const std::scoped_lock lock(m_Mutex);
        m_Found = std::move(read);
    }
    const bool isReplaced = Replace({});
    const std::scoped_lock lock(m_Mutex);
    // One that fails is tried again at each flush.
    m_State = isReplaced ? FileState::Stored : FileState::Damaged;
}

const PrefsStore::Value* PrefsStore::Core::Lookup(std::string_view key) const
{
    // The entries hold it on.
    return Share(key).get();
}

std::shared_ptr<const PrefsStore::Value> PrefsStore::Core::Share(std::string_view key) const
{
    const auto found = m_Entries.find(key);
    return found == m_Entries.end() ? nullptr : found->second;
}

void PrefsStore::Core::Set(std::string_view key, Value value)
{
    if (const Value* old = Lookup(key); old && *old == value)
        return;
    m_Entries.insert_or_assign(std::string(key), std::make_shared<const Value>(std::move(value)));
    m_ChangedKeys.emplace(key);
}

void PrefsStore::Core::Delete(std::string_view key)
{
    if (const auto found = m_Entries.find(key); found != m_Entries.end()) {
        m_Entries.erase(found);
        m_ChangedKeys.emplace(key);
    }
}

void PrefsStore::Core::DeleteAll()
{
    for (const auto& [key, value] : std::exchange(m_Entries, {}))
        m_ChangedKeys.insert(key);
}

bool PrefsStore::Core::Flush()
{
    TakeFound();
    FileState state = FileState::Stored;
    {
        const std::scoped_lock lock(m_Mutex);
        state = m_State;
    }
    // The changes of a held file wait for it to be read, and are written over it then.
    if (state == FileState::Held)
        return false;
    // Only the keys are copied: a value is shared with the writer, which never changes it.
    Changes changes;
    while (!m_ChangedKeys.empty()) {
        auto key = m_ChangedKeys.extract(m_ChangedKeys.begin());
        const auto entry = m_Entries.find(key.value());
        changes.emplace(std::move(key.value()), entry == m_Entries.end() ? nullptr : entry->second);
    }
    const std::scoped_lock lock(m_Mutex);
    if (changes.empty() && m_Waiting.empty() && !IsToBeReplaced(m_State))
        return false;
    if (m_Waiting.size() >= MaxWaitingFlushes) {
        // The last never is the one being written. Its changes go with these, which count over them.
        changes.merge(m_Waiting.back());
        std::swap(changes, m_Waiting.back());
    } else if (!changes.empty() || m_Waiting.empty()) {
        // A damaged file is replaced also when nothing changed.
        m_Waiting.push_back(std::move(changes));
    }
    return true;
}

bool PrefsStore::Core::IsAllStored() const
{
    const std::scoped_lock lock(m_Mutex);
    return m_Waiting.empty() && (m_State == FileState::Stored || m_State == FileState::Failing);
}

bool PrefsStore::Core::IsHeld()
{
    {
        const std::scoped_lock lock(m_Mutex);
        if (m_State == FileState::Held)
            return true;
    }
    TakeFound();
    return false;
}

bool PrefsStore::Core::IsFailing() const
{
    const std::scoped_lock lock(m_Mutex);
    switch (m_State) {
    case FileState::Failing:
    case FileState::DamagedAndFailing: return true;
    // What waits for a held file is not lost: it is written once the file reads.
    case FileState::Held: return false;
    case FileState::Stored:
    case FileState::Damaged: return false;
    }
    return false;
}

std::optional<std::string> PrefsStore::Core::HeldFor() const
{
    const std::scoped_lock lock(m_Mutex);
    return m_State == FileState::Held ? m_HeldFor : std::nullopt;
}

std::optional<fs::path> PrefsStore::Core::UnreadableKeptAs() const
{
    const std::scoped_lock lock(m_Mutex);
    return m_UnreadableKeptAs;
}

bool PrefsStore::Core::IsStored(std::string_view key) const
{
    if (m_ChangedKeys.contains(key))
        return false;
    const std::scoped_lock lock(m_Mutex);
    return (m_State == FileState::Stored || m_State == FileState::Failing) && !IsWaiting(key);
}

void PrefsStore::Core::TakeFound()
{
    const std::scoped_lock lock(m_Mutex);
    // A key that the game has set or deleted since keeps what the game gave it.
    for (auto& [key, value] : std::exchange(m_Found, {}))
        if (!m_ChangedKeys.contains(key) && !IsWaiting(key))
            m_Entries.emplace(key, std::move(value));
}

bool PrefsStore::Core::IsWaiting(std::string_view key) const
{
    return std::ranges::any_of(m_Waiting, [key](const Changes& changes) { return changes.contains(key); });
}

void PrefsStore::Core::WriteWaiting()
{
    std::unique_lock lock(m_Mutex);
    while (!m_Waiting.empty()) {
        const Changes& first = m_Waiting.front();
        lock.unlock();
        const bool isStored = Write(first);
        lock.lock();
        if (!isStored) {
            m_State = IsToBeReplaced(m_State) ? FileState::DamagedAndFailing : FileState::Failing;
            return;
        }
        m_State = FileState::Stored;
        // Values that the game has replaced since are freed here, and not while the game waits for the lock.
        Changes written = std::move(m_Waiting.front());
        m_Waiting.pop_front();
        lock.unlock();
        written.clear();
        lock.lock();
    }
}

bool PrefsStore::Core::Write(const Changes& changes)
{
    for (const auto& [key, value] : changes) {
        if (value)
            m_Written.insert_or_assign(key, value);
        else
            m_Written.erase(key);
    }
    const auto isToBeReplaced = [this] {
        const std::scoped_lock lock(m_Mutex);
        return IsToBeReplaced(m_State);
    };
    try {
        if (!isToBeReplaced()) {
            try {
                if (!m_Database)
                    m_Database = PrefsDatabase::Open(m_File);
                PrefsDatabase::WriteChanges(m_Database.get(), changes);
                return true;
            } catch (const PrefsDatabase::Error& error) {
                // A full disk or a folder that cannot be written leaves the file as it is, to try again later.
                if (!IsMendedByNewFile(error))
                    throw;
                Log::Error("Cannot write {}: {}", m_File.string(), error.what());
                m_Flaw = error.IsDamage() ? Flaw::Damaged : Flaw::RefusesWrites;
                const std::scoped_lock lock(m_Mutex);
                m_State = m_State == FileState::Failing ? FileState::DamagedAndFailing : FileState::Damaged;
            }
        }
        Rebuild(changes);
    } catch (const std::exception& error) {
        return Fail(error);
    }
    const std::scoped_lock lock(m_Mutex);
    m_State = FileState::Stored;
    return true;
}

bool PrefsStore::Core::Replace(const Changes& changes)
{
    try {
        Rebuild(changes);
        return true;
    } catch (const std::exception& error) {
        return Fail(error);
    }
}

bool PrefsStore::Core::Fail(const std::exception& error)
{
    m_Database.reset();
    Log::Error("Cannot write {}: {}", m_File.string(), error.what());
    return false;
}

bool PrefsStore::Core::IsMendedByNewFile(const PrefsDatabase::Error& error) const
{
    if (error.IsDamage())
        return true;
    // A file that refuses writes in a folder that takes them: its header may claim a format newer than this one, or
    // its rights may have been taken away. Replaced, it is kept aside as it is.
    return error.IsReadOnly() && Files::Exists(m_File) &&
           access(fs::absolute(m_File).parent_path().c_str(), W_OK | X_OK) == 0;
}

void PrefsStore::Core::Rebuild(const Changes& changes)
{
    m_Database.reset();
    Entries entries = PrefsSalvage::Salvage(m_File);
    const bool isNothingRead = entries.empty() && !m_HasReadEntries;
    // What this run changed or deleted counts over the file, and so does all that it read.
    for (const auto& [key, value] : changes)
        entries.erase(key);
    Entries found;
    for (const auto& [key, value] : entries)
        if (!m_Written.contains(key))
            found.emplace(key, value);
    for (const auto& [key, value] : m_Written)
        entries.insert_or_assign(key, value);

    const fs::path fresh = WithSuffix(m_File, MendSuffix);
    const Files::HeldName held(fresh);
    PrefsDatabase::WriteWhole(fresh, entries);
    const bool isThere = Files::Exists(m_File);
    const fs::path kept = isThere ? PrefsSalvage::KeepAside(m_File) : fs::path();
    fs::rename(fresh, m_File);
    FileHandle(fs::absolute(m_File).parent_path(), O_RDONLY | O_DIRECTORY).Sync();
    if (isThere) {
        static constexpr std::string_view What[] = {"The damaged preferences are",
                                                    "The folder that stood in place of the preferences is",
                                                    "The preferences, whose file took no writes, are"};
        Log::Warning("{} kept as {}, and the {} entries that were known are in a new {}", What[size_t(m_Flaw)],
                     kept.string(), entries.size(), m_File.string());
    }
    m_Flaw = Flaw::Damaged;
    m_Written = std::move(entries);

    const std::scoped_lock lock(m_Mutex);
    if (isThere && isNothingRead)
        m_UnreadableKeptAs = kept;
    // The game learns of them at its next flush. One that it has handed over since keeps what the game gave it.
    for (auto& [key, value] : found)
        if (!IsWaiting(key))
            m_Found.insert_or_assign(key, std::move(value));
}

}  // namespace Thalor::Engine
