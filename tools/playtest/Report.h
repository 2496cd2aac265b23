#pragma once

#include "common/StateHash.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <atomic>
#include <map>
#include <vector>

namespace Thalor::Playtest {

class Driver;

/// Watches a run, and sums it up in one line of JSON.
class Report : public Object {
public:
    int WavesWon = 0;
    int Kills = 0;
    int Defeats = 0;  ///< The times that the player fell.
    int Revives = 0;
    /// A scenario's own figures, by their names in the JSON.
    std::map<std::string, int64_t> Extras;
    /// The same for figures that run on, such as one for each wave.
    std::map<std::string, std::vector<double>> Series;

    /// Counts the errors and exceptions that are logged from now on.
    Report();

    /// Counts the events of the running game, and takes its every frame into the hash.
    void Watch(Driver& driver);
    /// Takes the coins and the experience from the loaded profile.
    void ReadSave();
    void Fail(std::string reason) { m_Failure = std::move(reason); }

    bool HasPassed() const { return m_Failure.empty() && m_Errors == 0; }
    std::string ToJson(std::string_view scenario, uint64_t seed) const;

private:
    void RecordFrame();

    std::atomic<int> m_Errors = 0;
    Log::Hook m_ErrorCounter;
    std::string m_Failure;
    double m_Seconds = 0;
    uint32_t m_Coins = 0;
    int64_t m_Xp = 0;
    StateHash m_Hash;
};

}  // namespace Thalor::Playtest
