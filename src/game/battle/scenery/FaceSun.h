#pragma once

#include "engine/scene/Component.h"

namespace Thalor::Game {

/// Turns its object by the sun: the scene's only light, or the one called "SunLight". With none, nothing turns.
class FaceSun : public Component {
public:
    /// The way the light falls.
    void Face() { TurnBySun({1, 1, 1}); }
    /// The other way over the ground, and as steeply down.
    void Opposite() { TurnBySun({-1, 1, -1}); }

protected:
    void Expose(Exposed& members) override;

private:
    void TurnBySun(Vector3 mirror);
};

}  // namespace Thalor::Game
