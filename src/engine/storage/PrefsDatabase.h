#pragma once

#include "engine/storage/PrefsStore.h"

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Thalor::Engine::PrefsDatabase {

/// Entries are never changed in place, so that the writer can go on reading one that the game has replaced.
using Entries = std::map<std::string, std::shared_ptr<const PrefsStore::Value>, std::less<>>;
/// Changed keys with their new values; a null value deletes the key.
using Changes = Entries;

struct Closer {
    void operator()(sqlite3* database) const;
};
using Database = std::unique_ptr<sqlite3, Closer>;

/// How long a read or a write waits for another program to let go of the file before it gives up.
constexpr int BusyMilliseconds = 250;

class Error : public std::runtime_error {
public:
    explicit Error(sqlite3* database);
    Error(const std::string& message, int code) : std::runtime_error(message), m_Code(code) {}

    /// The file's content is at fault, and not the disk or the folder's rights.
    bool IsDamage() const;
    /// A file that opens but whose entries cannot be read is taken to be damaged as well.
    bool IsUnreadable() const;
    /// Another program holds the file.
    bool IsBusy() const;
    /// The file takes no writes: its rights, a folder that cannot be written, or a header that claims a newer format.
    bool IsReadOnly() const;

private:
    int m_Code;
};

/// A prepared statement of one database.
class Statement {
public:
    Statement(sqlite3* database, const char* sql);
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    /// Binds the arguments and runs to the end. It can then be run again.
    template <class... Args>
    void Run(const Args&... args)
    {
        [[maybe_unused]] int index = 0;
        (Bind(++index, args), ...);
        while (NextRow()) {
        }
        Reset();
    }

    bool NextRow();
    std::string TextAt(int column) const;
    PrefsStore::Value ValueAt(int column) const;

private:
    void Bind(int index, int value);
    void Bind(int index, float value);
    void Bind(int index, const std::string& value);
    void Reset();

    sqlite3* m_Database;
    sqlite3_stmt* m_Statement = nullptr;
};

/// Throws Error.
Database Open(const std::filesystem::path& file);
/// Reads every entry into `entries`, which keep what was read before an error, and checks the whole file.
void ReadAll(sqlite3* database, Entries& entries);
/// Opens the file and reads every entry into `entries`. A file that reads only where nothing is written, as on a disk
/// that has no room for what SQLite keeps beside it, is read so, and gives no database: the next write opens it
/// afresh. Throws the first Error where it does not read either way, and `entries` then keep only what was read before
/// a fault of the file's content.
Database Read(const std::filesystem::path& file, Entries& entries);
/// In one durable transaction.
void WriteChanges(sqlite3* database, const Changes& changes);
/// A file of these entries alone, written and synced beside it, with nothing of a log left over.
void WriteWhole(const std::filesystem::path& file, const Entries& entries);

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix);
/// A database file and the files that SQLite keeps beside it.
std::vector<std::filesystem::path> FilesOf(const std::filesystem::path& file);
/// Those files.
void Remove(const std::filesystem::path& file);

}  // namespace Thalor::Engine::PrefsDatabase
