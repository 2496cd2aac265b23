#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace Thalor::Game {

/// Holds back the start while another program holds the preference store, which keeps the player's progress: the game
/// must neither show an empty profile for it nor write over it. Escape, like the window's close, ends the run, and the
/// store is left as it is.
class HeldStoreWait : public Component {
public:
    /// The rest of the start, once the store has been read.
    std::function<void()> Continue;

    /// Seconds of real time. The screen stands still but for its spinner, and five frames a second answer Escape and
    /// the window as soon as a player can tell.
    static constexpr double FrameTime = 0.2;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

}  // namespace Thalor::Game
