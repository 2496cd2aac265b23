#include "engine/storage/PrefsHeldFile.h"

#include "engine/core/Log.h"

namespace Thalor::Engine::PrefsHeldFile {

Reading AwaitLetGo(const std::filesystem::path& file, PrefsDatabase::Database& database,
                   const WorkThread::Ending& ending)
{
    Reading reading;
    while (!ending.IsAsked()) {
        try {
            database = PrefsDatabase::Open(file);
            PrefsDatabase::ReadAll(database.get(), reading.Entries);
            Log::Info("{} is read, now that the other program has let go of it", file.string());
            reading.Result = Reading::Outcome::Read;
            return reading;
        } catch (const PrefsDatabase::Error& error) {
            database.reset();
            if (!error.IsBusy()) {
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
