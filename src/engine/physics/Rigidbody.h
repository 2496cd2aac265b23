#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace Thalor::Engine {

class SimulatedBody;
struct ColliderProxy;

enum class ForceMode : int32_t {
    Force = 0,           ///< Acts for the next physics step; a heavier body yields less.
    Impulse = 1,         ///< Acts at once; a heavier body yields less.
    VelocityChange = 2,  ///< Acts at once, whatever the mass.
    Acceleration = 5,    ///< Acts for the next physics step, whatever the mass.
};

/// Hands an object to physics, with the colliders on and below it as its shape.
///
/// A dynamic body is drawn smoothly between steps and never passes through a collider, however fast it is. Writing its
/// transform puts it somewhere else; moving its parent does not. Switching it off or making it kinematic ends all
/// motion.
class Rigidbody : public Component {
public:
    float Mass = 1;  ///< Kilograms.
    float Drag = 0;  ///< Rate at which speed dies away, per second.
    float AngularDrag = 0.05f;
    float Friction = 0.6f;
    float Bounciness = 0;  ///< 0 to 1.
    bool UseGravity = true;

    Rigidbody();
    ~Rigidbody() override;

    /// A kinematic body follows its transform, pushes dynamic ones aside and ignores every force.
    bool IsKinematic() const { return m_IsKinematic; }
    void SetKinematic(bool kinematic);
    /// Enabled and not kinematic.
    bool IsDynamic() const { return m_IsDynamic; }

    Vector3 Velocity() const { return m_Motion.Velocity; }
    void SetVelocity(Vector3 velocity);
    Vector3 CenterOfMass() const;

    // "Relative" is in the object's own axes. Torques that ignore the mass are in radians.

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    /// Pushes away from a point `upwardsModifier` below `center`, less with distance and not at all beyond `radius`.
    /// A radius of 0 reaches everywhere in full.
    void AddExplosionForce(float force, Vector3 center, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Collider;
    friend class Joint;
    friend class SimulatedBody;
    friend struct ColliderProxy;

    /// What acts at once is already in the velocities; the rest waits for the next step.
    struct Motion {
        Vector3 Velocity{};
        Vector3 Spin{};  ///< Radians per second.
        Vector3 Acceleration{};
        Vector3 SpinAcceleration{};
        Vector3 Torque{};
        Vector3 TorqueImpulse{};
        bool WasPushed = false;
    };

    float SafeMass() const;
    bool Accepts(Vector3 push);
    void SetDynamic(bool dynamic);
    void Attach(ColliderProxy& collider);
    void Detach(ColliderProxy& collider);

    Motion m_Motion;
    std::vector<ColliderProxy*> m_Colliders;
    std::unique_ptr<SimulatedBody> m_Simulated;  ///< Made when first dynamic, and kept for later lives.
    bool m_IsKinematic = false;
    bool m_IsDynamic = false;
    bool m_IsJointed = false;
    bool m_IsShapeStale = true;
};

}  // namespace Thalor::Engine
