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

    /// One of a few named values that the command line may set.
    struct Choice {
        std::string Flag;
        std::string Help;
        std::vector<std::string> Values;
        std::string* Value;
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
    virtual std::vector<Choice> Choices() { return {}; }
    /// Begins at the splash screen. Throws GoalMissed.
    virtual void Play(Driver& driver, Report& report) = 0;
    /// Runs on a fresh start after the run, with the stored profile loaded. Throws GoalMissed.
    virtual void CheckSave(Report& /*report*/) {}

    // A scenario may start the game more than once, each time on what the time before left in the data folder.

    /// Asked after each sitting that passed.
    virtual bool WantsAnotherSitting() { return false; }
    /// Runs before the next sitting with the services up, the save loaded and no scene, and what it changes is saved.
    /// As every run's calendar is set, it may set the save to where a returning player would have it. The game itself
    /// is played only in Play.
    virtual void Prepare() {}
};

template <std::derived_from<Scenario> T>
struct Registered {
    Registered(const char* name, const char* summary) { Scenario::All()[name] = {summary, std::make_unique<T>()}; }
};

}  // namespace Thalor::Playtest
