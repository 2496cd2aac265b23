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
        Failed,  ///< For another reason than the hold, which Failure gives.
        Ended,   ///< The end of the run came first.
    };

    Outcome Result = Outcome::Ended;
    /// All that was read, also before a failure.
    PrefsDatabase::Entries Entries;
    std::optional<PrefsDatabase::Error> Failure;
};

/// On the writer: tries the file until the other program lets go of it and it reads, it fails otherwise, or the end of
/// the run is asked. A file that reads is left open in `database`.
Reading AwaitLetGo(const std::filesystem::path& file, PrefsDatabase::Database& database,
                   const WorkThread::Ending& ending);

}  // namespace Thalor::Engine::PrefsHeldFile
