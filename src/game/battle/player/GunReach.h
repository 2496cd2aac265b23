#pragma once

#include "engine/scene/Component.h"

namespace Thalor::Game {

/// How far the weapon on the post, the arms that hold it and the eye behind them reach from the post's upright axis,
/// as seen from above. The gun swings and the post turns, so that whole disc is theirs: enemies that fight at the post
/// stand and fall outside it.
class GunReach : public Component {
public:
    /// Metres beyond the measured extent that still count as the weapon's, for the lean of its pitch and of the arms.
    float Margin = 0.15f;

    /// Of the main player's weapon; 0 without one.
    static float Radius();

    /// Metres, from the meshes as they now stand; never less than what it has measured before.
    float Measure();

private:
    float m_Radius = 0;
};

}  // namespace Thalor::Game
