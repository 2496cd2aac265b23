#pragma once

#include "engine/core/Facility.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <variant>

struct sqlite3;

namespace Thalor::Engine {

/// What stands behind the Prefs functions: all entries in memory, and a database that takes the changes at a flush.
/// The database is written behind the game by a thread of the store's own, so that no frame waits for the disk.
/// Every member is for the main thread; the writer keeps to the state that the mutex guards and to its own copy.
class PrefsStore : public FacilityOf<PrefsStore> {
public:
    using Value = std::variant<std::string, int, float>;

    /// Never fails. A damaged file is moved aside as `file.damagedN`, and a new one takes at once whatever could still
    /// be read from it; without a usable file the entries last only for this run.
    explicit PrefsStore(std::filesystem::path file);
    /// Waits for what is still to be written, and tries once more what failed.
    ~PrefsStore() override;

    const Value* Lookup(std::string_view key) const;
    void Set(std::string_view key, Value value);
    void Delete(std::string_view key);
    void DeleteAll();
    /// Hands every change to the writer, which stores them in one durable transaction, after all that was handed to it
    /// before. It costs the caller no disk time. A write that fails logs an error, and its changes wait for the next
    /// flush.
    void Flush();
    /// Waits until the writer has stored or failed all that was handed to it. Gives whether the file now holds every
    /// entry as the last flush gave it.
    bool Wait();
    /// Whether the file holds the entry as this run has it, present or absent.
    bool IsStored(std::string_view key) const;

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    /// Values are never changed in place, so that the writer can go on reading one that the game has replaced.
    using Entries = std::map<std::string, std::shared_ptr<const Value>, std::less<>>;
    /// Changed keys with their new values; a null value deletes the key.
    using Changes = Entries;

    /// Flushes that come faster than the disk takes them join the last of this many that wait, so that what waits
    /// stays bounded.
    static constexpr size_t MaxWaitingFlushes = 4;

    /// Reads the file, and replaces it at once when it is damaged.
    void ReadOrRebuild();
    /// Under m_Mutex.
    bool IsWaiting(std::string_view key) const;
    void Serve();
    /// Gives whether the changes were stored. On the writer, or in the constructor before it starts.
    bool Write(const Changes& changes);
    void Open();
    void ReadAll();
    void WriteChanges(const Changes& changes);
    /// Puts a new file in place of a damaged one, with all that it still gives and this run's entries over that.
    void Rebuild(const Changes& changes);
    Entries Salvage();
    std::filesystem::path KeepDamaged() const;
    /// Takes into this run's entries those that a new file found and the game did not know of.
    void TakeFound();

    const std::filesystem::path m_File;
    Entries m_Entries;
    std::set<std::string, std::less<>> m_ChangedKeys;  ///< Not yet handed to the writer.
    /// False when stored entries may exist that could not be read. This run's values must then not replace them.
    bool m_KnowsStoredEntries = true;

    // The writer's own.
    std::unique_ptr<sqlite3, Closer> m_Database;
    Entries m_Written;  ///< This run's entries as the last changes that the writer took leave them.

    mutable std::mutex m_Mutex;
    std::condition_variable m_Wake, m_Done;
    /// Guarded by m_Mutex, but for the first, which the writer reads while it is busy. Each flush is one, oldest first.
    std::deque<Changes> m_Waiting;
    Entries m_Found;             ///< Guarded by m_Mutex.
    bool m_IsDamaged = false;    ///< Guarded by m_Mutex. The file still waits to be replaced.
    bool m_IsRequested = false;  ///< Guarded by m_Mutex.
    bool m_IsBusy = false;       ///< Guarded by m_Mutex.
    bool m_IsStopping = false;   ///< Guarded by m_Mutex.
    std::thread m_Writer;        ///< Last, so that it starts after the rest is made.
};

}  // namespace Thalor::Engine
