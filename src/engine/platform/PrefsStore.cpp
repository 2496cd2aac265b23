#include "engine/platform/PrefsStore.h"

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

#include <sqlite3.h>

namespace Thalor::Engine {
namespace {

class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(sqlite3* database)
        : std::runtime_error(sqlite3_errmsg(database)), m_Code(sqlite3_errcode(database))
    {}

    /// The file's content is at fault, and not the disk or the folder's rights.
    bool IsDamage() const { return m_Code == SQLITE_CORRUPT || m_Code == SQLITE_NOTADB || m_Code == SQLITE_ERROR; }

private:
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

}  // namespace

void PrefsStore::Closer::operator()(sqlite3* database) const
{
    sqlite3_close_v2(database);
}

PrefsStore::PrefsStore(std::filesystem::path file) : m_File(std::move(file))
{
    if (!Files::Exists(m_File))
        return;
    try {
        ReadAll();
    } catch (const DatabaseError& error) {
        Log::Error("Cannot read {}: {}", m_File.string(), error.what());
        m_Database.reset();
        m_Entries.clear();
        m_KnowsStoredEntries = error.IsDamage() && MoveAside();
    }
}

PrefsStore::~PrefsStore()
{
    // Leaving the log behind would make the file unreadable from a folder that cannot be written.
    if (Flush() && m_Database)
        sqlite3_exec(m_Database.get(), "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr);
}

const PrefsStore::Value* PrefsStore::Lookup(std::string_view key) const
{
    const auto found = m_Entries.find(key);
    return found == m_Entries.end() ? nullptr : &found->second;
}

void PrefsStore::Set(std::string_view key, Value value)
{
    if (const Value* old = Lookup(key); old && *old == value)
        return;
    m_Entries.insert_or_assign(std::string(key), std::move(value));
    m_ChangedKeys.emplace(key);
}

void PrefsStore::Delete(std::string_view key)
{
    if (m_Entries.erase(std::string(key)))
        m_ChangedKeys.emplace(key);
}

void PrefsStore::DeleteAll()
{
    for (const auto& [key, value] : std::exchange(m_Entries, {}))
        m_ChangedKeys.insert(key);
}

bool PrefsStore::Flush()
{
    if (m_ChangedKeys.empty())
        return true;
    try {
        if (!m_KnowsStoredEntries)
            throw std::runtime_error("it could not be read, and is left as it is");
        WriteChanges();
        m_ChangedKeys.clear();
        return true;
    } catch (const std::runtime_error& error) {
        // Closing rolls back what was begun, and the next flush starts afresh.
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
        m_Entries.emplace(rows.TextAt(0), rows.ValueAt(1));
}

bool PrefsStore::MoveAside() const
{
    std::string target;
    for (int number = 1; target.empty() || Files::Exists(target); ++number)
        target = fmt::format("{}.damaged{}", m_File.string(), number);

    std::error_code error;
    std::filesystem::rename(m_File.string() + "-wal", target + "-wal", error);
    std::filesystem::rename(m_File, target, error);
    if (!error)
        Log::Warning("The unreadable preferences are kept as {}", target);
    return !error;
}

void PrefsStore::WriteChanges()
{
    if (!m_Database)
        Open();
    sqlite3* database = m_Database.get();

    // With a write-ahead log a durable commit costs one sync, which a battle can afford.
    Statement(database, "PRAGMA journal_mode = WAL").Run();
    Statement(database, "PRAGMA synchronous = FULL").Run();
    Statement(database, "BEGIN IMMEDIATE").Run();
    Statement(database, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)").Run();

    Statement put(database, "INSERT OR REPLACE INTO prefs VALUES(?, ?)");
    Statement erase(database, "DELETE FROM prefs WHERE key = ?");
    for (const std::string& key : m_ChangedKeys) {
        if (const Value* value = Lookup(key))
            std::visit([&](const auto& typed) { put.Run(key, typed); }, *value);
        else
            erase.Run(key);
    }
    Statement(database, "COMMIT").Run();
}

}  // namespace Thalor::Engine
