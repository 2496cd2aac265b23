#pragma once

#include "engine/storage/PrefsDatabase.h"
#include "engine/tasks/WorkThread.h"

#include <optional>

namespace Thalor::Engine::PrefsHeldFile {

/// Rest between two tries of a file that another program holds. Each try first waits out
/// PrefsDatabase::BusyMilliseconds, so a held file is tried about every 350 ms, and a little less often on a loaded
/// machine.
constexpr std::chrono::milliseconds Retry{100};

struct Reading {
    enum class Outcome : uint8_t {
        Read,
        Failed,  ///< Its content is at fault, as Failure gives.
        Ended,   ///< The end of the run came first.
    };

    Outcome Result = Outcome::Ended;
    /// All that was read, also before a failure.
    PrefsDatabase::Entries Entries;
    std::optional<PrefsDatabase::Error> Failure;
};

/// On the writer: tries the file until it reads, once another program lets go of it or the disk gives it again, until
/// its content is found at fault, or until the end of the run is asked. A file that reads is left open in `database`,
/// unless it was read without writing.
Reading AwaitLetGo(const std::filesystem::path& file, PrefsDatabase::Database& database,
                   const WorkThread::Ending& ending);

}  // namespace Thalor::Engine::PrefsHeldFile
