#pragma once

#include "engine/core/Facility.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

struct sqlite3;

namespace Thalor::Engine {

/// What stands behind the Prefs functions: all entries in memory, and a database that takes the changes at a flush.
class PrefsStore : public FacilityOf<PrefsStore> {
public:
    using Value = std::variant<std::string, int, float>;

    /// Never fails: a damaged file is moved aside, and without a usable one the entries last only for this run.
    explicit PrefsStore(std::filesystem::path file);
    ~PrefsStore() override;

    const Value* Lookup(std::string_view key) const;
    void Set(std::string_view key, Value value);
    void Delete(std::string_view key);
    void DeleteAll();
    bool Flush();

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    void Open();
    void ReadAll();
    bool MoveAside() const;
    void WriteChanges();

    std::filesystem::path m_File;
    std::unique_ptr<sqlite3, Closer> m_Database;
    std::map<std::string, Value, std::less<>> m_Entries;
    std::set<std::string, std::less<>> m_ChangedKeys;
    /// False when stored entries may exist that could not be read. This run's values must then not replace them.
    bool m_KnowsStoredEntries = true;
};

}  // namespace Thalor::Engine
