#include "engine/storage/PrefsHeldFile.h"

#include "engine/core/Log.h"

namespace Thalor::Engine::PrefsHeldFile {

Reading AwaitLetGo(const std::filesystem::path& file, PrefsDatabase::Database& database,
                   const WorkThread::Ending& ending)
{
    Reading reading;
    while (!ending.IsAsked()) {
        try {
            database = PrefsDatabase::Read(file, reading.Entries);
            Log::Info("{} is read at last", file.string());
            reading.Result = Reading::Outcome::Read;
            return reading;
        } catch (const PrefsDatabase::Error& error) {
            database.reset();
            // A disk that cannot give the file now may give it later, as when the player makes room on it.
            if (error.IsUnreadable()) {
                reading.Result = Reading::Outcome::Failed;
                reading.Failure = error;
                return reading;
            }
        }
        reading.Entries.clear();
        if (!ending.Rest(Retry))
            break;
    }
    reading.Result = Reading::Outcome::Ended;
    return reading;
}

}  // namespace Thalor::Engine::PrefsHeldFile
