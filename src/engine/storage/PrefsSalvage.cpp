#include "engine/storage/PrefsSalvage.h"

#include "engine/storage/Files.h"

#include <sqlite3.h>

namespace Thalor::Engine::PrefsSalvage {

namespace fs = std::filesystem;
using PrefsDatabase::WithSuffix;

PrefsDatabase::Entries Salvage(const fs::path& file)
{
    PrefsDatabase::Entries found;
    if (!Files::Exists(file))
        return found;
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    const PrefsDatabase::Database database(opened);
    if (status != SQLITE_OK)
        return found;
    // Each way through the file reads up to the damage, so between them they read what can be read.
    for (const char* const sql : {"SELECT key, value FROM prefs", "SELECT key, value FROM prefs ORDER BY rowid DESC",
                                  "SELECT key, value FROM prefs INDEXED BY sqlite_autoindex_prefs_1 ORDER BY key"}) {
        try {
            for (PrefsDatabase::Statement rows(database.get(), sql); rows.NextRow();)
                found.emplace(rows.TextAt(0), std::make_shared<const PrefsStore::Value>(rows.ValueAt(1)));
        } catch (const PrefsDatabase::Error&) {
        }
    }
    return found;
}

fs::path KeepAside(const fs::path& file)
{
    fs::path target;
    for (int number = 1; target.empty() || Files::Exists(target) || Files::Exists(WithSuffix(target, "-wal")); ++number)
        target = fmt::format("{}.damaged{}", file.string(), number);

    if (IsFolder(file)) {
        fs::rename(file, target);
        return target;
    }
    // A second name keeps the file in place until the new one replaces it; where there are no links, a copy does.
    std::error_code linkError;
    fs::create_hard_link(file, target, linkError);
    if (linkError)
        Files::Write(target, Files::ReadBytes(file));
    // The damaged file's log or journal must not be played into the new one.
    for (const std::string_view suffix : {"-wal", "-journal"})
        if (const fs::path log = WithSuffix(file, suffix); Files::Exists(log))
            fs::rename(log, WithSuffix(target, suffix));
    std::error_code ignored;
    fs::remove(WithSuffix(file, "-shm"), ignored);
    return target;
}

bool IsFolder(const fs::path& path)
{
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

}  // namespace Thalor::Engine::PrefsSalvage
