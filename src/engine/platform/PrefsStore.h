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

    /// Never fails. A damaged file is moved aside as `file.damagedN`, and a new one takes at once whatever could still
    /// be read from it; without a usable file the entries last only for this run.
    explicit PrefsStore(std::filesystem::path file);
    ~PrefsStore() override;

    const Value* Lookup(std::string_view key) const;
    void Set(std::string_view key, Value value);
    void Delete(std::string_view key);
    void DeleteAll();
    bool Flush();
    /// Whether the file holds the entry as this run has it, present or absent.
    bool IsStored(std::string_view key) const;

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    using Entries = std::map<std::string, Value, std::less<>>;

    void Open();
    void ReadAll();
    void WriteChanges();
    /// Puts a new file in place of a damaged one, with all that it still gives and this run's entries over that.
    void Rebuild();
    Entries Salvage();
    std::filesystem::path KeepDamaged() const;

    std::filesystem::path m_File;
    std::unique_ptr<sqlite3, Closer> m_Database;
    Entries m_Entries;
    std::set<std::string, std::less<>> m_ChangedKeys;
    /// False when stored entries may exist that could not be read. This run's values must then not replace them.
    bool m_KnowsStoredEntries = true;
    /// The file was found damaged and still waits to be replaced.
    bool m_IsDamaged = false;
};

}  // namespace Thalor::Engine
