#pragma once

#include "engine/core/Event.h"

#include <filesystem>

namespace Thalor::Engine {

enum class MovieControls : uint8_t {
    Locked,   ///< Nothing is shown, and the viewer cannot leave.
    Hidden,   ///< Nothing is shown, but Escape leaves.
    Minimal,  ///< A progress bar and a close button; Escape leaves too.
};

enum class MovieResult : uint8_t {
    Finished,
    Skipped,  ///< The viewer left, or closed the game.
    Failed,   ///< The file is missing, is no movie or breaks off. A warning says which.
};

namespace Movie {

/// Plays a local file over the whole view, fitted on black, and returns when it is over. Meanwhile frames and the
/// game's own sound stand still, real time runs on and game time does not. The game sees none of the keys pressed.
/// On the virtual clock it takes the movie's length in real time without waiting for it, and needs no window.
MovieResult Play(const std::filesystem::path& file, MovieControls controls);

/// Raised with the position in seconds, many times a second, while a movie has the screen. Since no frame runs then,
/// this is where a scripted player looks and presses keys.
inline StaticEvent<double> Advanced;

}  // namespace Movie
}  // namespace Thalor::Engine
