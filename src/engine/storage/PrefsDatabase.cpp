#include "engine/storage/PrefsDatabase.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace Thalor::Engine::PrefsDatabase {
namespace {

constexpr int PrimaryCodeMask = 0xff;
constexpr const char* CreateTable = "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)";

void Put(Statement& put, const std::string& key, const PrefsStore::Value& value)
{
    std::visit([&](const auto& typed) { put.Run(key, typed); }, value);
}

}  // namespace

void Closer::operator()(sqlite3* database) const
{
    sqlite3_close_v2(database);
}

Error::Error(sqlite3* database)
    : std::runtime_error(sqlite3_errmsg(database)), m_Code(sqlite3_errcode(database) & PrimaryCodeMask)
{}

bool Error::IsDamage() const
{
    return m_Code == SQLITE_CORRUPT || m_Code == SQLITE_NOTADB;
}

bool Error::IsUnreadable() const
{
    return IsDamage() || m_Code == SQLITE_ERROR;
}

bool Error::IsBusy() const
{
    return m_Code == SQLITE_BUSY || m_Code == SQLITE_LOCKED;
}

bool Error::IsReadOnly() const
{
    return m_Code == SQLITE_READONLY;
}

Statement::Statement(sqlite3* database, const char* sql) : m_Database(database)
{
    if (sqlite3_prepare_v2(database, sql, -1, &m_Statement, nullptr) != SQLITE_OK)
        throw Error(database);
}

Statement::~Statement()
{
    sqlite3_finalize(m_Statement);
}

bool Statement::NextRow()
{
    const int status = sqlite3_step(m_Statement);
    if (status != SQLITE_ROW && status != SQLITE_DONE)
        throw Error(m_Database);
    return status == SQLITE_ROW;
}

std::string Statement::TextAt(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_Statement, column));
    return text ? std::string(text, size_t(sqlite3_column_bytes(m_Statement, column))) : std::string();
}

PrefsStore::Value Statement::ValueAt(int column) const
{
    switch (sqlite3_column_type(m_Statement, column)) {
    case SQLITE_INTEGER: return sqlite3_column_int(m_Statement, column);
    case SQLITE_FLOAT: return float(sqlite3_column_double(m_Statement, column));
    default: return TextAt(column);
    }
}

void Statement::Bind(int index, int value)
{
    sqlite3_bind_int(m_Statement, index, value);
}

void Statement::Bind(int index, float value)
{
    sqlite3_bind_double(m_Statement, index, value);
}

void Statement::Bind(int index, const std::string& value)
{
    sqlite3_bind_text64(m_Statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

void Statement::Reset()
{
    sqlite3_reset(m_Statement);
}

Database Open(const std::filesystem::path& file)
{
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(file.c_str(), &opened);
    Database database(opened);
    if (status != SQLITE_OK)
        throw Error(opened);
    sqlite3_busy_timeout(opened, BusyMilliseconds);
    return database;
}

void ReadAll(sqlite3* database, Entries& entries)
{
    // A run that was killed during its very first flush leaves a database with nothing in it.
    if (!Statement(database, "SELECT 1 FROM sqlite_master").NextRow())
        return;
    for (Statement rows(database, "SELECT key, value FROM prefs"); rows.NextRow();)
        entries.emplace(rows.TextAt(0), std::make_shared<const PrefsStore::Value>(rows.ValueAt(1)));

    // Reading passes by the pages that only a write needs, such as the key index and the free list. At this size the
    // whole file is checked in a moment.
    Statement check(database, "PRAGMA quick_check(1)");
    if (check.NextRow() && check.TextAt(0) != "ok") {
        std::string finding = check.TextAt(0);
        std::ranges::replace(finding, '\n', ' ');
        throw Error(finding, SQLITE_CORRUPT);
    }
}

namespace {

/// Reads every entry, as ReadAll does, through a connection that writes nothing.
void ReadAllWithoutWriting(const std::filesystem::path& file, Entries& entries)
{
    // Such a connection keeps the index of a log that an earlier build left beside the file in memory.
    static constexpr std::string_view AsIs = "/-._~";
    std::string uri = "file:";
    for (const char letter : std::filesystem::absolute(file).string()) {
        const bool isLatin = (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z');
        if (isLatin || (letter >= '0' && letter <= '9') || AsIs.find(letter) != std::string_view::npos)
            uri += char(letter);
        else
            uri += fmt::format("%{:02X}", uint8_t(letter));
    }
    uri += "?readonly_shm=1";
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(uri.c_str(), &opened, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    const Database database(opened);
    if (status != SQLITE_OK)
        throw Error(opened);
    sqlite3_busy_timeout(opened, BusyMilliseconds);
    ReadAll(opened, entries);
}

}  // namespace

Database Read(const std::filesystem::path& file, Entries& entries)
{
    Database database;
    try {
        database = Open(file);
        ReadAll(database.get(), entries);
        return database;
    } catch (const Error& error) {
        database.reset();
        if (error.IsBusy() || error.IsUnreadable())
            throw;
        entries.clear();
        try {
            ReadAllWithoutWriting(file, entries);
        } catch (const Error&) {
            entries.clear();
            throw error;
        }
        return nullptr;
    }
}

void WriteChanges(sqlite3* database, const Changes& changes)
{
    // A log kept beside the file needs room for its index even to be read again, which a disk that is nearly full may
    // not give. A journal that the commit deletes leaves nothing beside the file that a full disk cannot read, and it
    // turns the log of a file that an earlier build left so back into the file.
    Statement(database, "PRAGMA journal_mode = DELETE").Run();
    // Pages that spilled into the file before the commit would keep every reader out of it until the commit.
    Statement(database, "PRAGMA cache_spill = OFF").Run();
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

void WriteWhole(const std::filesystem::path& file, const Entries& entries)
{
    Remove(file);
    try {
        sqlite3* opened = nullptr;
        const int status = sqlite3_open(file.c_str(), &opened);
        const Database database(opened);
        if (status != SQLITE_OK)
            throw Error(opened);
        Statement(opened, "PRAGMA synchronous = FULL").Run();
        Statement(opened, "BEGIN IMMEDIATE").Run();
        Statement(opened, CreateTable).Run();
        Statement put(opened, "INSERT INTO prefs VALUES(?, ?)");
        for (const auto& [key, value] : entries)
            Put(put, key, *value);
        Statement(opened, "COMMIT").Run();
    } catch (const std::runtime_error&) {
        Remove(file);
        throw;
    }
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix)
{
    return file.string() + std::string(suffix);
}

std::vector<std::filesystem::path> FilesOf(const std::filesystem::path& file)
{
    std::vector<std::filesystem::path> files;
    for (const std::string_view suffix : {"", "-journal", "-wal", "-shm"})
        files.push_back(WithSuffix(file, suffix));
    return files;
}

void Remove(const std::filesystem::path& file)
{
    std::error_code ignored;
    for (const std::filesystem::path& each : FilesOf(file))
        std::filesystem::remove(each, ignored);
}

}  // namespace Thalor::Engine::PrefsDatabase
