#pragma once

#include "playtest/Driver.h"

#include <map>

namespace Thalor::Playtest {

class Report;

/// One way of playing the game, with a goal. Each lives in a file of its own under scenarios/:
///
///     class Stroll : public Scenario {
///         void Play(Driver& driver, Report&) override { StartUp(driver); driver.Click("Settings"); }
///     };
///     const Registered<Stroll> s_Stroll("stroll", "Opens the settings.");
class Scenario {
public:
    /// A positive number that the command line may set.
    struct Option {
        std::string Flag;
        std::string Help;
        int* Value;
    };

    struct Entry {
        std::string Summary;
        std::unique_ptr<Scenario> Script;
    };

    virtual ~Scenario() = default;

    /// By name.
    static std::map<std::string, Entry>& All()
    {
        static std::map<std::string, Entry> all;
        return all;
    }

    virtual std::vector<Option> Options() { return {}; }
    /// Begins at the splash screen. Throws GoalMissed.
    virtual void Play(Driver& driver, Report& report) = 0;
    /// Runs on a fresh start after the run, with the stored profile loaded. Throws GoalMissed.
    virtual void CheckSave(Report& /*report*/) {}
};

template <std::derived_from<Scenario> T>
struct Registered {
    Registered(const char* name, const char* summary) { Scenario::All()[name] = {summary, std::make_unique<T>()}; }
};

}  // namespace Thalor::Playtest
