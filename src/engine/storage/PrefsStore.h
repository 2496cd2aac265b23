#pragma once

#include "engine/core/Facility.h"
#include "engine/tasks/WorkThread.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace Thalor::Engine {

/// What stands behind the Prefs functions: all entries in memory, and a database that takes the changes at a flush.
/// The database is written behind the game by a thread of the store's own, so that no frame waits for the disk.
/// Every member is for the main thread.
class PrefsStore : public FacilityOf<PrefsStore> {
public:
    using Value = std::variant<std::string, int, float>;

    /// How long the game waits for the disk to take what is still to be written, before it leaves the write to the
    /// disk and goes on. What was synced before stays in the file.
    struct Waits {
        /// At the end of a run. A desktop ends a program that takes much longer to quit.
        WorkThread::Duration End = WorkThread::EndBound;
        /// When the application is put away, which a phone may follow with a kill without another word. The frame
        /// loop stands still meanwhile, and a phone reports an application that stands still much longer as not
        /// responding.
        WorkThread::Duration Pause{2'000};
    };

    /// Never fails. A damaged file, or anything else in its place, is moved aside as `file.damagedN`, and a new one
    /// takes at once whatever could still be read from it; without a usable file the entries last only for this run. A
    /// file that another program holds, or that the disk does not give now, is tried again behind the game until it
    /// reads: see IsHeld. A file that reads only where nothing is written, as on a full disk, is read so.
    explicit PrefsStore(std::filesystem::path file);
    PrefsStore(std::filesystem::path file, Waits waits);
    /// Waits, for a while, for what is still to be written, and tries once more what failed.
    ~PrefsStore() override;

    const Value* Lookup(std::string_view key) const;
    /// The entry itself, which is never changed but only replaced, so that another thread may read it while it is held.
    std::shared_ptr<const Value> Share(std::string_view key) const;
    void Set(std::string_view key, Value value);
    void Delete(std::string_view key);
    void DeleteAll();
    /// Hands every change to the writer, which stores them in one durable transaction, after all that was handed to it
    /// before. It costs the caller no disk time. A write that fails logs an error, and its changes wait for the next
    /// flush.
    void Flush();
    /// Waits until the writer has stored or failed all that was handed to it, or until `longest` has passed. Gives
    /// whether the file now holds every entry as the last flush gave it. The default is for a caller that may wait as
    /// long as a sound disk could take, such as a test.
    bool Wait(WorkThread::Duration longest = std::chrono::seconds(30));
    /// Whether the writer has something in hand or still to take up: the disk has not yet answered the last flush.
    bool IsWriting() const;
    /// Whether the file holds the entry as this run has it, present or absent.
    bool IsStored(std::string_view key) const;

    /// Whether the file has not read since the start, because another program holds it or the disk does not give it
    /// now, so that none of its entries is known yet: Lookup then gives only what this run has set, and nothing is
    /// written, not even at the end of the run. The first call after the file has been read takes its entries in,
    /// under what this run has set or deleted.
    bool IsHeld();
    /// While the file is held because the disk did not give it at the start, and not because another program holds
    /// it: what the disk said.
    std::optional<std::string> HeldFor() const;

    /// Whether this run has changes that the last write could not store, or that cannot be stored at all. Cleared by
    /// the next write that stores them.
    bool IsFailing() const;
    /// The name under which a file found at the start, of which nothing could be read, was kept aside: the run began
    /// on an empty store.
    std::optional<std::filesystem::path> UnreadableKeptAs() const;
    const std::filesystem::path& File() const;
    const Waits& GetWaits() const { return m_Waits; }
    /// For a test that cannot wait as long as a player's disk may take.
    void SetWaits(const Waits& waits) { m_Waits = waits; }

    /// Waits until the writers that ends of runs left to the disk are done, or until `longest` has passed. Gives
    /// whether none is left.
    static bool AwaitWritersLeftBehind(WorkThread::Duration longest);
    /// Removes the new file, with SQLite's files beside it, that the mend of a damaged `file` makes and renames over
    /// it, when a kill has left it half made: unless a store of this process is making it now. Gives the new file's
    /// path when it did. Throws std::system_error for a file that cannot be removed.
    static std::optional<std::filesystem::path> RemoveUnfinishedMend(const std::filesystem::path& file);

private:
    class Core;
    /// Shared with the writer's thread, which a run that ends before the disk has taken its last write leaves behind.
    std::shared_ptr<Core> m_Core;
    Waits m_Waits;
    WorkThread m_Writer;  ///< Last, so that it starts after the rest is made.
};

}  // namespace Thalor::Engine
