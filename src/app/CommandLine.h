#pragma once

#include "engine/platform/Application.h"

#include <functional>
#include <memory>

namespace CLI {
class App;
}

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

    /// Reads the arguments, runs `program` and gives the process's exit code.
    int Run(int argc, char** argv, const std::function<int()>& program);

private:
    void SetSize(const std::string& size);

    std::unique_ptr<CLI::App> m_Parser;
    RunOptions& m_Options;
};

}  // namespace Thalor
