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

protected:
    void Update() override;
};

}  // namespace Thalor::Game
