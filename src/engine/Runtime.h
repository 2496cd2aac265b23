#pragma once

#include "engine/platform/Application.h"

#include <memory>
#include <vector>

namespace Thalor::Engine {

class Facility;

/// One run of the engine: its facilities and its frame loop. There is one at a time; after it is gone, all run-wide
/// state is as new and another can start.
class Runtime {
public:
    /// Throws std::runtime_error, with one line for the player, when there is no display, no usable GL or another copy
    /// of the game is using the data folder.
    explicit Runtime(RunOptions options);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    void RunFrame();
    void RunUntilQuit();

private:
    template <class T, class... Args>
    void Install(Args&&... args);
    void InstallFacilities();
    void RemoveFacilities();
    template <class... Args>
    void RunPhase(void (Facility::*phase)(Args...), Args... args);
    void SendApplicationNotices();

    std::vector<std::unique_ptr<Facility>> m_Facilities;
    bool m_HadFocus = true;
    bool m_WasPaused = false;
};

}  // namespace Thalor::Engine
