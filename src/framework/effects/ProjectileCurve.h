#pragma once

#include "framework/core/StaticBehaviour.h"

namespace Thalor::Engine {
class LineRenderer;
}

namespace Thalor::Framework::Effects {

/// Draws the flight of a projectile with the LineRenderer on its object. For a line in local space it turns the object
/// towards the throw. The line ends one step short of `time`.
class ProjectileCurve : public StaticBehaviour {
public:
    int VertexCount = 20;
    float Gravity = -9.8f;  ///< Upwards.

    /// `offset` leads from the object to where the flight starts.
    void Simulate(Vector3 direction, Vector3 offset, float speed, float time);
    /// `pitch` is above the horizon. The speed is the one that carries `distance` metres at 45 degrees under `gravity`.
    void Simulate(float yaw, float pitch, Vector3 offset, float distance, float gravity, float time);

protected:
    void GetReferences() override;
    void Start() override;

private:
    /// Gives the heading in the line's space.
    Vector3 Face(Vector3 heading);
    void Draw(Vector3 heading, float elevation, Vector3 offset, float speed, float time);
    void ResizeLine();

    Ref<LineRenderer> m_Line;
};

}  // namespace Thalor::Framework::Effects
