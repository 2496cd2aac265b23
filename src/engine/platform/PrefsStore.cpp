#include "engine/platform/PrefsStore.h"

#include "engine/core/Log.h"
#include "engine/platform/FileHandle.h"
#include "engine/platform/Files.h"

#include <fcntl.h>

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

constexpr const char* CreateTable = "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)";

void Put(Statement& put, const std::string& key, const PrefsStore::Value& value)
{
    std::visit([&](const auto& typed) { put.Run(key, typed); }, value);
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix)
{
    return file.string() + std::string(suffix);
}

/// A database file and the files that SQLite keeps beside it.
void RemoveDatabase(const fs::path& file)
{
    std::error_code ignored;
    for (const std::string_view suffix : {"", "-journal", "-wal", "-shm"})
        fs::remove(WithSuffix(file, suffix), ignored);
}

}  // namespace

void PrefsStore::Closer::operator()(sqlite3* database) const
{
    sqlite3_close_v2(database);
}

PrefsStore::PrefsStore(std::filesystem::path file) : m_File(std::move(file))
{
    ReadOrRebuild();
    m_Writer = std::thread([this] { Serve(); });
}

PrefsStore::~PrefsStore()
{
    Flush();
    {
        const std::scoped_lock lock(m_Mutex);
        m_IsStopping = true;
    }
    m_Wake.notify_one();
    m_Writer.join();
    // Leaving the log behind would make the file unreadable from a folder that cannot be written.
    if (m_KnowsStoredEntries && m_Waiting.empty() && !m_IsDamaged && m_Database)
        sqlite3_exec(m_Database.get(), "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr);
}

void PrefsStore::ReadOrRebuild()
{
    if (!Files::Exists(m_File))
        return;
    try {
        ReadAll();
        m_Written = m_Entries;
        return;
    } catch (const DatabaseError& error) {
        Log::Error("Cannot read {}: {}", m_File.string(), error.what());
        m_Database.reset();
        if (!error.IsUnreadable()) {
            m_Entries.clear();
            m_KnowsStoredEntries = false;
            return;
        }
    }
    // What was read before the damage showed stays, and the rest is looked for when the file is replaced. That is done
    // before the game goes on, so that it finds all that could be read.
    m_IsDamaged = true;
    m_Written = m_Entries;
    Write({});
    TakeFound();
}

const PrefsStore::Value* PrefsStore::Lookup(std::string_view key) const
{
    const auto found = m_Entries.find(key);
    return found == m_Entries.end() ? nullptr : found->second.get();
}

void PrefsStore::Set(std::string_view key, Value value)
{
    if (const Value* old = Lookup(key); old && *old == value)
        return;
    m_Entries.insert_or_assign(std::string(key), std::make_shared<const Value>(std::move(value)));
    m_ChangedKeys.emplace(key);
}

void PrefsStore::Delete(std::string_view key)
{
    if (const auto found = m_Entries.find(key); found != m_Entries.end()) {
        m_Entries.erase(found);
        m_ChangedKeys.emplace(key);
    }
}

void PrefsStore::DeleteAll()
{
    for (const auto& [key, value] : std::exchange(m_Entries, {}))
        m_ChangedKeys.insert(key);
}

void PrefsStore::Flush()
{
    TakeFound();
    if (!m_KnowsStoredEntries) {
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

bool PrefsStore::Wait()
{
    std::unique_lock lock(m_Mutex);
    m_Done.wait(lock, [this] { return !m_IsRequested && !m_IsBusy; });
    return m_KnowsStoredEntries && m_Waiting.empty() && !m_IsDamaged;
}

bool PrefsStore::IsStored(std::string_view key) const
{
    if (!m_KnowsStoredEntries || m_ChangedKeys.contains(key))
        return false;
    const std::scoped_lock lock(m_Mutex);
    return !m_IsDamaged && !IsWaiting(key);
}

void PrefsStore::TakeFound()
{
    const std::scoped_lock lock(m_Mutex);
    // A key that the game has set or deleted since keeps what the game gave it.
    for (auto& [key, value] : std::exchange(m_Found, {}))
        if (!m_ChangedKeys.contains(key) && !IsWaiting(key))
            m_Entries.emplace(key, std::move(value));
}

bool PrefsStore::IsWaiting(std::string_view key) const
{
    return std::ranges::any_of(m_Waiting, [key](const Changes& changes) { return changes.contains(key); });
}

void PrefsStore::Serve()
{
    std::unique_lock lock(m_Mutex);
    for (;;) {
        m_Wake.wait(lock, [this] { return m_IsRequested || m_IsStopping; });
        if (!m_IsRequested)
            return;
        m_IsRequested = false;
        m_IsBusy = true;
        // Oldest first. One that fails stays first, and those after it wait with it for the next flush.
        while (!m_Waiting.empty()) {
            const Changes& first = m_Waiting.front();
            lock.unlock();
            const bool isStored = Write(first);
            lock.lock();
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
}

bool PrefsStore::Write(const Changes& changes)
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
                if (!error.IsDamage())
                    throw;
                Log::Error("Cannot write {}: {}", m_File.string(), error.what());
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

void PrefsStore::Open()
{
    sqlite3* database = nullptr;
    const int status = sqlite3_open(m_File.c_str(), &database);
    m_Database.reset(database);
    if (status != SQLITE_OK)
        throw DatabaseError(database);

    constexpr int BusyMilliseconds = 250;
    sqlite3_busy_timeout(database, BusyMilliseconds);
}

void PrefsStore::ReadAll()
{
    Open();
    // A run that was killed during its very first flush leaves a database with nothing in it.
    if (!Statement(m_Database.get(), "SELECT 1 FROM sqlite_master").NextRow())
        return;
    for (Statement rows(m_Database.get(), "SELECT key, value FROM prefs"); rows.NextRow();)
        m_Entries.emplace(rows.TextAt(0), std::make_shared<const Value>(rows.ValueAt(1)));

    // Reading passes by the pages that only a write needs, such as the key index and the free list. At this size the
    // whole file is checked in a moment.
    Statement check(m_Database.get(), "PRAGMA quick_check(1)");
    if (check.NextRow() && check.TextAt(0) != "ok") {
        std::string finding = check.TextAt(0);
        std::ranges::replace(finding, '\n', ' ');
        throw DatabaseError(finding, SQLITE_CORRUPT);
    }
}

PrefsStore::Entries PrefsStore::Salvage()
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

fs::path PrefsStore::KeepDamaged() const
{
    fs::path target;
    for (int number = 1; target.empty() || Files::Exists(target) || Files::Exists(WithSuffix(target, "-wal")); ++number)
        target = fmt::format("{}.damaged{}", m_File.string(), number);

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

void PrefsStore::Rebuild(const Changes& changes)
{
    m_Database.reset();
    Entries entries = Salvage();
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
    if (isThere)
        Log::Warning("The damaged preferences are kept as {}, and the {} entries that were known are in a new {}",
                     kept.string(), entries.size(), m_File.string());
    m_Written = std::move(entries);

    const std::scoped_lock lock(m_Mutex);
    m_IsDamaged = false;
    // The game learns of them at its next flush. One that it has handed over since keeps what the game gave it.
    for (auto& [key, value] : found)
        if (!IsWaiting(key))
            m_Found.insert_or_assign(key, std::move(value));
}

void PrefsStore::WriteChanges(const Changes& changes)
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
