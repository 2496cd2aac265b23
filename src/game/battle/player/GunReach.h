#pragma once

#include "engine/scene/Component.h"

namespace Thalor::Engine {
class MeshRenderer;
}

namespace Thalor::Game {

/// How far the weapon on the post, the arms that hold it and the eye behind them reach from the post's upright axis,
/// as seen from above, and how high. The gun swings and the post turns, so that whole upright cylinder is theirs:
/// enemies that fight at the post stand and fall outside it, though a raised club may pass over it.
class GunReach : public Component {
public:
    struct Extent {
        float Radius = 0;  ///< Metres from the post's axis.
        float Top = 0;     ///< Height in the world of the highest point.
    };

    /// Metres beyond the measured extent that still count as the weapon's, for the lean of its pitch and of the arms.
    float Margin = 0.15f;

    /// Of the main player's weapon, as far as it has been measured; nothing without one.
    static Extent Of();
    static float Radius() { return Of().Radius; }

    /// From the meshes as they now stand; never less than what it has measured before.
    Extent Measure();

protected:
    /// The gun's pitch raises its muzzle, and the arms move with it.
    void LateUpdate() override { Measure(); }

private:
    void Include(Vector3 axis, Vector3 point);

    Extent m_Extent;
    std::vector<MeshRenderer*> m_Meshes;  ///< Kept between frames, so that a frame's measure allocates nothing.
};

}  // namespace Thalor::Game
