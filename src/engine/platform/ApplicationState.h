#pragma once

#include "engine/core/Facility.h"
#include "engine/platform/Application.h"
#include "engine/storage/FileHandle.h"

namespace Thalor::Engine {

/// What stands behind the Application functions. It also holds the data folder against a second copy of the game.
class ApplicationState : public FacilityOf<ApplicationState> {
public:
    explicit ApplicationState(RunOptions options);

    const RunOptions Options;
    bool IsPaused = false;  ///< Minimised, or sent to the background.
    bool IsQuitting = false;
    double ShortestFrame = 0;  ///< Seconds; 0 for the engine's own.

    /// Whether this run holds the data folder: it could be made, and no other copy of the game uses it.
    bool HoldsDataDir() const { return m_DataDirLock.has_value(); }

private:
    void ClaimDataDir();

    std::optional<FileHandle> m_DataDirLock;
};

}  // namespace Thalor::Engine
