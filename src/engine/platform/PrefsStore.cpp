#include "engine/platform/PrefsStore.h"

#include "engine/core/Log.h"
#include "engine/platform/FileHandle.h"
#include "engine/platform/Files.h"

#include <condition_variable>
#include <deque>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>

#include <sqlite3.h>

namespace Thalor::Engine {
namespace {

class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(sqlite3* database)
        : std::runtime_error(sqlite3_errmsg(database)), m_Code(sqlite3_errcode(database) & PrimaryCodeMask)
    {}
    DatabaseError(const std::string& message, int code) : std::runtime_error(message), m_Code(code) {}

    /// The file's content is at fault, and not the disk or the folder's rights.
    bool IsDamage() const { return m_Code == SQLITE_CORRUPT || m_Code == SQLITE_NOTADB; }
    /// A file that opens but whose entries cannot be read is taken to be damaged as well.
    bool IsUnreadable() const { return IsDamage() || m_Code == SQLITE_ERROR; }
    /// Another program holds the file.
    bool IsBusy() const { return m_Code == SQLITE_BUSY || m_Code == SQLITE_LOCKED; }
    /// The file takes no writes: its rights, a folder that cannot be written, or a header that claims a newer format.
    bool IsReadOnly() const { return m_Code == SQLITE_READONLY; }

private:
    static constexpr int PrimaryCodeMask = 0xff;

    int m_Code;
};

class Statement {
public:
    Statement(sqlite3* database, const char* sql) : m_Database(database)
    {
        if (sqlite3_prepare_v2(database, sql, -1, &m_Statement, nullptr) != SQLITE_OK)
            throw DatabaseError(database);
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(m_Statement); }

    /// Binds the arguments and runs to the end. It can then be run again.
    template <class... Args>
    void Run(const Args&... args)
    {
        [[maybe_unused]] int index = 0;
        (Bind(++index, args), ...);
        while (NextRow()) {
        }
        sqlite3_reset(m_Statement);
    }

    bool NextRow()
    {
        const int status = sqlite3_step(m_Statement);
        if (status != SQLITE_ROW && status != SQLITE_DONE)
            throw DatabaseError(m_Database);
        return status == SQLITE_ROW;
    }

    std::string TextAt(int column) const
    {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_Statement, column));
        return text ? std::string(text, size_t(sqlite3_column_bytes(m_Statement, column))) : std::string();
    }

    PrefsStore::Value ValueAt(int column) const
    {
        switch (sqlite3_column_type(m_Statement, column)) {
        case SQLITE_INTEGER: return sqlite3_column_int(m_Statement, column);
        case SQLITE_FLOAT: return float(sqlite3_column_double(m_Statement, column));
        default: return TextAt(column);
        }
    }

private:
    void Bind(int index, int value) { sqlite3_bind_int(m_Statement, index, value); }
    void Bind(int index, float value) { sqlite3_bind_double(m_Statement, index, value); }
    void Bind(int index, const std::string& value)
    {
        sqlite3_bind_text64(m_Statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    sqlite3* m_Database;
    sqlite3_stmt* m_Statement = nullptr;
};

namespace fs = std::filesystem;

struct Closer {
    void operator()(sqlite3* database) const { sqlite3_close_v2(database); }
};

constexpr const char* CreateTable = "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)";

void Put(Statement& put, const std::string& key, const PrefsStore::Value& value)
{
    std::visit([&](const auto& typed) { put.Run(key, typed); }, value);
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix)
{
    return file.string() + std::string(suffix);
}

/// False also where the folder cannot be looked into.
bool IsFolder(const fs::path& path)
{
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

/// A database file and the files that SQLite keeps beside it.
void RemoveDatabase(const fs::path& file)
{
    std::error_code ignored;
    for (const std::string_view suffix : {"", "-journal", "-wal", "-shm"})
        fs::remove(WithSuffix(file, suffix), ignored);
}

}  // namespace

/// All that the writer's thread shares with the game. A run whose end cannot wait for the disk leaves it to the writer.
class PrefsStore::Core {
public:
    explicit Core(fs::path file);

    const Value* Lookup(std::string_view key) const;
    void Set(std::string_view key, Value value);
    void Delete(std::string_view key);
    void DeleteAll();
    void Flush();
    bool Wait(std::optional<std::chrono::milliseconds> longest);
    bool IsWriting() const;
    bool IsStored(std::string_view key) const;
    bool IsHeld();
    bool IsFailing() const;
    std::optional<fs::path> UnreadableKeptAs() const;
    const fs::path& File() const { return m_File; }

    /// The writer's loop, until Stop.
    void Serve();
    /// Lets the writer finish what was handed to it, and gives whether it did within `longest`. If it did not, it is
    /// left to finish alone.
    bool Stop(std::chrono::milliseconds longest);

    static bool AwaitLeftBehind(std::chrono::milliseconds longest);

private:
    /// Entries are never changed in place, so that the writer can go on reading one that the game has replaced.
    using Entries = std::map<std::string, std::shared_ptr<const Value>, std::less<>>;
    /// Changed keys with their new values; a null value deletes the key.
    using Changes = Entries;

    /// Flushes that come faster than the disk takes them join the last of this many that wait, so that what waits
    /// stays bounded.
    static constexpr size_t MaxWaitingFlushes = 4;
    /// How long a read or a write waits for another program to let go of the file before it gives up.
    static constexpr int BusyMilliseconds = 250;
    /// Between two tries of a file that another program holds. Each try first waits out BusyMilliseconds, so a file
    /// that is held is tried about every 350 ms, and a little less often on a loaded machine.
    static constexpr std::chrono::milliseconds HeldRetry{100};

    /// Reads the file, and replaces it at once when it is damaged. A file that another program holds is left to the
    /// writer.
    void ReadOrRebuild();
    /// On the writer, before anything else: reads the file that another program held at the start once it lets go.
    void ReadHeld();
    /// On the writer: the file held at the start cannot be read. A damaged one is replaced as the start does, and the
    /// game finds what could be read of it.
    void FailHeld(const DatabaseError& error, Entries read);
    /// Under m_Mutex.
    bool IsWaiting(std::string_view key) const;
    /// Under m_Mutex.
    bool IsAllStored() const;
    /// Gives whether the changes were stored. On the writer, or in the constructor before it starts.
    bool Write(const Changes& changes);
    /// Whether a write that failed so is a fault of the file that a new file mends.
    bool IsMendedByNewFile(const DatabaseError& error) const;
    void Open();
    /// Into `entries`, which keep what was read before an error.
    void ReadAll(Entries& entries);
    void WriteChanges(const Changes& changes);
    /// Puts a new file in place of a damaged one, with all that it still gives and this run's entries over that.
    void Rebuild(const Changes& changes);
    Entries Salvage();
    fs::path KeepDamaged() const;
    /// Takes into this run's entries those that a new file found and the game did not know of.
    void TakeFound();
    /// On the writer, last: leaves the file readable on its own.
    void Close();

    const fs::path m_File;
    Entries m_Entries;
    std::set<std::string, std::less<>> m_ChangedKeys;  ///< Not yet handed to the writer.
    bool m_HasReadEntries = false;  ///< The start read some entries of the file. The writer's after the start.

    /// What is wrong with a file that is to be replaced, for the log.
    enum class Flaw : uint8_t {
        Damaged,
        Folder,
        RefusesWrites,  ///< Its rights, or a header that claims a newer format.
    };

    // The writer's own.
    Flaw m_Flaw = Flaw::Damaged;
    std::unique_ptr<sqlite3, Closer> m_Database;
    Entries m_Written;  ///< This run's entries as the last changes that the writer took leave them.

    mutable std::mutex m_Mutex;
    std::condition_variable m_Wake, m_Done;
    /// Guarded by m_Mutex, but for the first, which the writer reads while it is busy. Each flush is one, oldest first.
    std::deque<Changes> m_Waiting;
    Entries m_Found;                             ///< Guarded by m_Mutex.
    std::optional<fs::path> m_UnreadableKeptAs;  ///< Guarded by m_Mutex.
    bool m_IsDamaged = false;                    ///< Guarded by m_Mutex. The file still waits to be replaced.
    bool m_HasFailed = false;                    ///< Guarded by m_Mutex. The last write failed.
    bool m_IsRequested = false;                  ///< Guarded by m_Mutex.
    bool m_IsBusy = false;                       ///< Guarded by m_Mutex.
    bool m_IsStopping = false;                   ///< Guarded by m_Mutex.
    bool m_IsServing = true;                     ///< Guarded by m_Mutex.
    bool m_IsLeftBehind = false;                 ///< Guarded by m_Mutex.
    /// Guarded by m_Mutex. Another program has held the file since the start: its entries are not known yet.
    bool m_IsHeld = false;
    /// Guarded by m_Mutex. False when stored entries may exist that could not be read. This run's values must then not
    /// replace them.
    bool m_KnowsStoredEntries = true;
};

namespace {

/// The writers that ends of runs left behind. Taken after a store's own mutex.
std::mutex s_LeftBehindMutex;
std::condition_variable s_LeftBehindDone;
int s_LeftBehind = 0;

}  // namespace

PrefsStore::PrefsStore(std::filesystem::path file) : PrefsStore(std::move(file), Waits{}) {}

PrefsStore::PrefsStore(std::filesystem::path file, Waits waits)
    : m_Core(std::make_shared<Core>(std::move(file))), m_Waits(waits)
{
    m_Writer = std::thread([core = m_Core] { core->Serve(); });
}

PrefsStore::~PrefsStore()
{
    m_Core->Flush();
    if (m_Core->Stop(m_Waits.End)) {
        m_Writer.join();
        return;
    }
    // A desktop ends a program that takes longer than this to quit. The log keeps every write that was synced, so
    // what is lost is at most the write that the disk still has, as with a kill.
    Log::Warning("The disk has not taken the last changes to {} after {} s; the game ends without waiting for them, "
                 "and the file keeps what was stored before",
                 m_Core->File().string(), std::chrono::duration<double>(m_Waits.End).count());
    m_Writer.detach();
}

const PrefsStore::Value* PrefsStore::Lookup(std::string_view key) const
{
    return m_Core->Lookup(key);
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
    m_Core->Flush();
}

bool PrefsStore::Wait(std::optional<std::chrono::milliseconds> longest)
{
    return m_Core->Wait(longest);
}

bool PrefsStore::IsWriting() const
{
    return m_Core->IsWriting();
}

bool PrefsStore::IsStored(std::string_view key) const
{
    return m_Core->IsStored(key);
}

bool PrefsStore::IsHeld()
{
    return m_Core->IsHeld();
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

bool PrefsStore::AwaitWritersLeftBehind(std::chrono::milliseconds longest)
{
    return Core::AwaitLeftBehind(longest);
}

PrefsStore::Core::Core(fs::path file) : m_File(std::move(file))
{
    ReadOrRebuild();
}

bool PrefsStore::Core::Stop(std::chrono::milliseconds longest)
{
    std::unique_lock lock(m_Mutex);
    m_IsStopping = true;
    m_Wake.notify_one();
    if (m_Done.wait_for(lock, longest, [this] { return !m_IsServing; }))
        return true;
    m_IsLeftBehind = true;
    const std::scoped_lock count(s_LeftBehindMutex);
    ++s_LeftBehind;
    return false;
}

bool PrefsStore::Core::AwaitLeftBehind(std::chrono::milliseconds longest)
{
    std::unique_lock lock(s_LeftBehindMutex);
    return s_LeftBehindDone.wait_for(lock, longest, [] { return s_LeftBehind == 0; });
}

void PrefsStore::Core::Close()
{
    {
        const std::scoped_lock lock(m_Mutex);
        if (!m_KnowsStoredEntries || !IsAllStored())
            return;
    }
    // Leaving the log behind would make the file unreadable from a folder that cannot be written.
    if (m_Database)
        sqlite3_exec(m_Database.get(), "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr);
}

void PrefsStore::Core::ReadOrRebuild()
{
    if (IsFolder(m_File)) {
        // Nothing of it can be read or written as a store. It is moved aside whole, and a new file takes its place.
        Log::Error("Cannot read {}: it is a folder", m_File.string());
        m_Flaw = Flaw::Folder;
    } else if (!Files::Exists(m_File)) {
        return;
    } else {
        try {
            ReadAll(m_Entries);
            m_Written = m_Entries;
            m_HasReadEntries = !m_Entries.empty();
            return;
        } catch (const DatabaseError& error) {
            m_Database.reset();
            if (error.IsBusy()) {
                // A backup, a synchronising tool or a database browser may hold the file for as long as it likes. The
                // game's progress is in it, so the game neither starts without it nor writes over it meanwhile.
                Log::Warning("{} is in use by another program; the game waits for it", m_File.string());
                m_Entries.clear();
                m_IsHeld = true;
                return;
            }
            Log::Error("Cannot read {}: {}", m_File.string(), error.what());
            if (!error.IsUnreadable()) {
                m_Entries.clear();
                m_KnowsStoredEntries = false;
                return;
            }
        }
    }
    // What was read before the damage showed stays, and the rest is looked for when the file is replaced. That is done
    // before the game goes on, so that it finds all that could be read.
    m_HasReadEntries = !m_Entries.empty();
    m_IsDamaged = true;
    m_Written = m_Entries;
    Write({});
    TakeFound();
}

void PrefsStore::Core::ReadHeld()
{
    std::unique_lock lock(m_Mutex);
    while (m_IsHeld && !m_IsStopping) {
        lock.unlock();
        Entries read;
        try {
            ReadAll(read);
            Log::Info("{} is read, now that the other program has let go of it", m_File.string());
            m_Written = read;
            m_HasReadEntries = !read.empty();
            lock.lock();
            m_Found = std::move(read);
            m_IsHeld = false;
            return;
        } catch (const DatabaseError& error) {
            m_Database.reset();
            if (!error.IsBusy())
                return FailHeld(error, std::move(read));
        }
        lock.lock();
        m_Wake.wait_for(lock, HeldRetry, [this] { return m_IsStopping; });
    }
}

void PrefsStore::Core::FailHeld(const DatabaseError& error, Entries read)
{
    Log::Error("Cannot read {}: {}", m_File.string(), error.what());
    if (!error.IsUnreadable()) {
        const std::scoped_lock lock(m_Mutex);
        m_KnowsStoredEntries = false;
        m_IsHeld = false;
        return;
    }
    // As at the start: what was read stays, and the new file takes it with all else that can still be read.
    m_HasReadEntries = !read.empty();
    m_Written = read;
    {
        const std::scoped_lock lock(m_Mutex);
        m_IsDamaged = true;
        m_Found = std::move(read);
    }
    // One that fails is tried again at each flush.
    Write({});
    const std::scoped_lock lock(m_Mutex);
    m_IsHeld = false;
}

const PrefsStore::Value* PrefsStore::Core::Lookup(std::string_view key) const
{
    const auto found = m_Entries.find(key);
    return found == m_Entries.end() ? nullptr : found->second.get();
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

void PrefsStore::Core::Flush()
{
    TakeFound();
    bool isHeld = false;
    bool knowsStoredEntries = true;
    {
        const std::scoped_lock lock(m_Mutex);
        isHeld = m_IsHeld;
        knowsStoredEntries = m_KnowsStoredEntries;
    }
    // The changes of a held file wait for it to be read, and are written over it then.
    if (isHeld)
        return;
    if (!knowsStoredEntries) {
        if (!m_ChangedKeys.empty())
            Log::Error("Cannot write {}: it could not be read, and is left as it is", m_File.string());
        return;
    }
    // Only the keys are copied: a value is shared with the writer, which never changes it.
    Changes changes;
    while (!m_ChangedKeys.empty()) {
        auto key = m_ChangedKeys.extract(m_ChangedKeys.begin());
        const auto entry = m_Entries.find(key.value());
        changes.emplace(std::move(key.value()), entry == m_Entries.end() ? nullptr : entry->second);
    }
    {
        const std::scoped_lock lock(m_Mutex);
        if (changes.empty() && m_Waiting.empty() && !m_IsDamaged)
            return;
        if (m_Waiting.size() >= MaxWaitingFlushes) {
            // The last never is the one being written. Its changes go with these, which count over them.
            changes.merge(m_Waiting.back());
            std::swap(changes, m_Waiting.back());
        } else if (!changes.empty() || m_Waiting.empty()) {
            // A damaged file is replaced also when nothing changed.
            m_Waiting.push_back(std::move(changes));
        }
        m_IsRequested = true;
    }
    m_Wake.notify_one();
}

bool PrefsStore::Core::Wait(std::optional<std::chrono::milliseconds> longest)
{
    std::unique_lock lock(m_Mutex);
    const auto isIdle = [this] { return !m_IsRequested && !m_IsBusy; };
    if (!longest)
        m_Done.wait(lock, isIdle);
    else if (!m_Done.wait_for(lock, *longest, isIdle))
        return false;
    return m_KnowsStoredEntries && IsAllStored();
}

bool PrefsStore::Core::IsWriting() const
{
    const std::scoped_lock lock(m_Mutex);
    return m_IsRequested || m_IsBusy;
}

bool PrefsStore::Core::IsAllStored() const
{
    return m_Waiting.empty() && !m_IsDamaged && !m_IsHeld;
}

bool PrefsStore::Core::IsHeld()
{
    {
        const std::scoped_lock lock(m_Mutex);
        if (m_IsHeld)
            return true;
    }
    TakeFound();
    return false;
}

bool PrefsStore::Core::IsFailing() const
{
    const std::scoped_lock lock(m_Mutex);
    // What waits for a held file is not lost: it is written once the file reads.
    if (m_IsHeld)
        return false;
    if (!m_KnowsStoredEntries)
        return !m_ChangedKeys.empty();
    return m_HasFailed;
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
    return m_KnowsStoredEntries && !m_IsHeld && !m_IsDamaged && !IsWaiting(key);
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

void PrefsStore::Core::Serve()
{
    ReadHeld();
    std::unique_lock lock(m_Mutex);
    for (;;) {
        m_Wake.wait(lock, [this] { return m_IsRequested || m_IsStopping; });
        if (!m_IsRequested)
            break;
        m_IsRequested = false;
        m_IsBusy = true;
        // Oldest first. One that fails stays first, and those after it wait with it for the next flush.
        while (!m_Waiting.empty()) {
            const Changes& first = m_Waiting.front();
            lock.unlock();
            const bool isStored = Write(first);
            lock.lock();
            m_HasFailed = !isStored;
            if (!isStored)
                break;
            // Values that the game has replaced since are freed here, and not while the game waits for the lock.
            Changes written = std::move(m_Waiting.front());
            m_Waiting.pop_front();
            lock.unlock();
            written.clear();
            lock.lock();
        }
        m_IsBusy = false;
        m_Done.notify_all();
    }
    lock.unlock();
    Close();
    lock.lock();
    m_IsServing = false;
    m_Done.notify_all();
    if (m_IsLeftBehind) {
        m_Database.reset();
        const std::scoped_lock count(s_LeftBehindMutex);
        --s_LeftBehind;
        s_LeftBehindDone.notify_all();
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
    const auto isDamaged = [this] {
        const std::scoped_lock lock(m_Mutex);
        return m_IsDamaged;
    };
    try {
        if (!isDamaged()) {
            try {
                WriteChanges(changes);
            } catch (const DatabaseError& error) {
                // A full disk or a folder that cannot be written leaves the file as it is, to try again later.
                if (!IsMendedByNewFile(error))
                    throw;
                Log::Error("Cannot write {}: {}", m_File.string(), error.what());
                m_Flaw = error.IsDamage() ? Flaw::Damaged : Flaw::RefusesWrites;
                const std::scoped_lock lock(m_Mutex);
                m_IsDamaged = true;
            }
        }
        if (isDamaged())
            Rebuild(changes);
        return true;
    } catch (const std::exception& error) {
        // Closing rolls back what was begun, and the next flush starts afresh. Nothing may leave the writer's thread.
        m_Database.reset();
        Log::Error("Cannot write {}: {}", m_File.string(), error.what());
        return false;
    }
}

bool PrefsStore::Core::IsMendedByNewFile(const DatabaseError& error) const
{
    if (error.IsDamage())
        return true;
    // A file that refuses writes in a folder that takes them: its header may claim a format newer than this one, or
    // its rights may have been taken away. Replaced, it is kept aside as it is.
    return error.IsReadOnly() && Files::Exists(m_File) &&
           access(fs::absolute(m_File).parent_path().c_str(), W_OK | X_OK) == 0;
}

void PrefsStore::Core::Open()
{
    sqlite3* database = nullptr;
    const int status = sqlite3_open(m_File.c_str(), &database);
    m_Database.reset(database);
    if (status != SQLITE_OK)
        throw DatabaseError(database);

    sqlite3_busy_timeout(database, BusyMilliseconds);
}

void PrefsStore::Core::ReadAll(Entries& entries)
{
    Open();
    // A run that was killed during its very first flush leaves a database with nothing in it.
    if (!Statement(m_Database.get(), "SELECT 1 FROM sqlite_master").NextRow())
        return;
    for (Statement rows(m_Database.get(), "SELECT key, value FROM prefs"); rows.NextRow();)
        entries.emplace(rows.TextAt(0), std::make_shared<const Value>(rows.ValueAt(1)));

    // Reading passes by the pages that only a write needs, such as the key index and the free list. At this size the
    // whole file is checked in a moment.
    Statement check(m_Database.get(), "PRAGMA quick_check(1)");
    if (check.NextRow() && check.TextAt(0) != "ok") {
        std::string finding = check.TextAt(0);
        std::ranges::replace(finding, '\n', ' ');
        throw DatabaseError(finding, SQLITE_CORRUPT);
    }
}

PrefsStore::Core::Entries PrefsStore::Core::Salvage()
{
    Entries found;
    if (!Files::Exists(m_File))
        return found;
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(m_File.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    const std::unique_ptr<sqlite3, Closer> database(opened);
    if (status != SQLITE_OK)
        return found;
    // Each way through the file reads up to the damage, so between them they read what can be read.
    for (const char* const sql : {"SELECT key, value FROM prefs", "SELECT key, value FROM prefs ORDER BY rowid DESC",
                                  "SELECT key, value FROM prefs INDEXED BY sqlite_autoindex_prefs_1 ORDER BY key"}) {
        try {
            for (Statement rows(database.get(), sql); rows.NextRow();)
                found.emplace(rows.TextAt(0), std::make_shared<const Value>(rows.ValueAt(1)));
        } catch (const DatabaseError&) {
        }
    }
    return found;
}

fs::path PrefsStore::Core::KeepDamaged() const
{
    fs::path target;
    for (int number = 1; target.empty() || Files::Exists(target) || Files::Exists(WithSuffix(target, "-wal")); ++number)
        target = fmt::format("{}.damaged{}", m_File.string(), number);

    if (IsFolder(m_File)) {
        fs::rename(m_File, target);
        return target;
    }
    // A second name keeps the file in place until the new one replaces it; where there are no links, a copy does.
    std::error_code linkError;
    fs::create_hard_link(m_File, target, linkError);
    if (linkError)
        Files::Write(target, Files::ReadBytes(m_File));
    // The damaged file's log must not be played into the new one.
    if (const fs::path log = WithSuffix(m_File, "-wal"); Files::Exists(log))
        fs::rename(log, WithSuffix(target, "-wal"));
    std::error_code ignored;
    fs::remove(WithSuffix(m_File, "-shm"), ignored);
    return target;
}

void PrefsStore::Core::Rebuild(const Changes& changes)
{
    m_Database.reset();
    Entries entries = Salvage();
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

    const fs::path fresh = WithSuffix(m_File, ".new");
    RemoveDatabase(fresh);
    try {
        sqlite3* opened = nullptr;
        const int status = sqlite3_open(fresh.c_str(), &opened);
        const std::unique_ptr<sqlite3, Closer> database(opened);
        if (status != SQLITE_OK)
            throw DatabaseError(opened);
        Statement(opened, "PRAGMA synchronous = FULL").Run();
        Statement(opened, "BEGIN IMMEDIATE").Run();
        Statement(opened, CreateTable).Run();
        Statement put(opened, "INSERT INTO prefs VALUES(?, ?)");
        for (const auto& [key, value] : entries)
            Put(put, key, *value);
        Statement(opened, "COMMIT").Run();
    } catch (const std::runtime_error&) {
        RemoveDatabase(fresh);
        throw;
    }

    const bool isThere = Files::Exists(m_File);
    const fs::path kept = isThere ? KeepDamaged() : fs::path();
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
    m_IsDamaged = false;
    if (isThere && isNothingRead)
        m_UnreadableKeptAs = kept;
    // The game learns of them at its next flush. One that it has handed over since keeps what the game gave it.
    for (auto& [key, value] : found)
        if (!IsWaiting(key))
            m_Found.insert_or_assign(key, std::move(value));
}

void PrefsStore::Core::WriteChanges(const Changes& changes)
{
    if (!m_Database)
        Open();
    sqlite3* database = m_Database.get();

    // With a write-ahead log a durable commit costs one sync.
    Statement(database, "PRAGMA journal_mode = WAL").Run();
    Statement(database, "PRAGMA synchronous = FULL").Run();
    Statement(database, "BEGIN IMMEDIATE").Run();
    Statement(database, CreateTable).Run();

    Statement put(database, "INSERT OR REPLACE INTO prefs VALUES(?, ?)");
    Statement erase(database, "DELETE FROM prefs WHERE key = ?");
    for (const auto& [key, value] : changes) {
        if (value)
            Put(put, key, *value);
        else
            erase.Run(key);
    }
    Statement(database, "COMMIT").Run();
}

}  // namespace Thalor::Engine
