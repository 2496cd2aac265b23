#pragma once

#include "engine/platform/Application.h"

#include <functional>
#include <memory>

namespace CLI {
class App;
class Validator;
}  // namespace CLI

namespace Thalor {

/// The options that the game and its tools share, and their way of failing: one clear line and a non-zero exit.
class CommandLine {
public:
    /// Adds --data-dir, --config, --verbose, --version and --help, which write into `options`.
    CommandLine(std::string description, RunOptions& options);
    ~CommandLine();

    /// --size, --fullscreen and --developer.
    void AddWindowOptions();
    /// For a program's own options.
    CLI::App& Parser() { return *m_Parser; }
    /// The same check with no name of its own, which the help would otherwise write after the option's type, as in
    /// "FILE:FILE". Give the option a type name that says what it takes.
    static CLI::Validator Unnamed(const CLI::Validator& check);
    /// A whole number above 0, also without a name.
    static CLI::Validator Positive();

    /// Reads the arguments, runs `program` and gives the process's exit code.
    int Run(int argc, char** argv, const std::function<int()>& program);

private:
    void SetSize(const std::string& size);

    std::unique_ptr<CLI::App> m_Parser;
    RunOptions& m_Options;
};

}  // namespace Thalor
