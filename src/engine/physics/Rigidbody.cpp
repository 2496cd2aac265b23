/*
 * Collects the pushes on a body and moves it in and out of the simulation. SetVelocity, AddForce
 * and AddTorque let Accepts refuse a push before it reaches m_Motion, and the other push methods
 * end in these. Enabling, disabling and kinematic changes meet in SetDynamic, which alone adds or
 * removes the simulated body. Attach and Detach maintain the collider list that gives the centre
 * of mass.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/Collider.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/physics/detail/SimulatedBody.h"

namespace Thalor::Engine {
namespace {

constexpr float MinMass = 1e-4f;

bool DependsOnMass(ForceMode mode)
{
    return mode == ForceMode::Force || mode == ForceMode::Impulse;
}

bool ActsAtOnce(ForceMode mode)
{
    return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
}

}  // namespace

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::OnCreate()
{
    for (Collider* collider : GetObject().GetAllInChildren<Collider>())
        collider->FindBody();
}

void Rigidbody::OnEnable()
{
    SetDynamic(!m_IsKinematic);
}

void Rigidbody::OnDisable()
{
    SetDynamic(false);
    m_Motion = {};
}

void Rigidbody::SetKinematic(bool kinematic)
{
    m_IsKinematic = kinematic;
    if (kinematic)
        m_Motion = {};
    SetDynamic(IsActiveAndEnabled() && !kinematic);
}

void Rigidbody::SetDynamic(bool dynamic)
{
    // A call that changes nothing ends here. As m_IsDynamic starts false, a removal follows an
    // earlier addition, and m_Simulated is set by then.
    if (std::exchange(m_IsDynamic, dynamic) == dynamic)
        return;
    Simulation& simulation = PhysicsWorld::Get().Dynamics;
    if (!dynamic)
        return simulation.Remove(*m_Simulated);
    if (!m_Simulated)
        m_Simulated = std::make_unique<SimulatedBody>(*this);
    simulation.Add(*m_Simulated);
}

void Rigidbody::Attach(ColliderProxy& collider)
{
    collider.Body = this;
    collider.Index.ReviewListener(collider);
    m_Colliders.push_back(&collider);
    m_IsShapeStale = true;
}

void Rigidbody::Detach(ColliderProxy& collider)
{
    collider.Body = nullptr;
    collider.Index.ReviewListener(collider);
    std::erase(m_Colliders, &collider);
    m_IsShapeStale = true;
}

float Rigidbody::SafeMass() const
{
    // Mass is a public field; zero, a negative number or NaN gives MinMass, as std::max returns
    // its first argument unless the second is greater.
    return std::max(MinMass, Mass);
}

Vector3 Rigidbody::CenterOfMass() const
{
    Vector3 sum{};
    float totalWeight = 0;
    for (const ColliderProxy* collider : m_Colliders) {
        const Solid solid = collider->Owner.GetSolid();
        if (collider->Owner.IsTrigger() || solid.Kind == Solid::Form::Mesh)
            continue;
        // A sphere weighs as much as the box around it. Weights of 1 at x = 0 and 3 at x = 4 put
        // the centre at 12 / 4 = 3.
        const float weight = solid.Extents.x * solid.Extents.y * solid.Extents.z;
        sum += solid.Center * weight;
        totalWeight += weight;
    }
    return totalWeight > 0 ? sum / totalWeight : GetTransform().Position();
}

bool Rigidbody::Accepts(Vector3 push)
{
    if (m_IsKinematic)
        return false;
    if (!std::isfinite(Math::SquaredLength(push))) {
        Log::Error("A force or velocity that is not a finite number was given to '{}'", GetObject().Name);
        return false;
    }
    m_Motion.WasPushed = true;
    return true;
}

void Rigidbody::SetVelocity(Vector3 velocity)
{
    if (Accepts(velocity))
        m_Motion.Velocity = velocity;
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode)
{
    if (Accepts(force))
        (ActsAtOnce(mode) ? m_Motion.Velocity : m_Motion.Acceleration) +=
            DependsOnMass(mode) ? force / SafeMass() : force;
}

void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode)
{
    AddForce(GetTransform().TransformDirection(force), mode);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode)
{
    AddForce(force, mode);
    // The cross product needs a real force, so a push that ignores the mass is multiplied by it
    // first: a velocity change of 3 on a mass of 2 counts as an impulse of 6.
    const Vector3 torque = glm::cross(position - CenterOfMass(), DependsOnMass(mode) ? force : force * SafeMass());
    AddTorque(torque, ActsAtOnce(mode) ? ForceMode::Impulse : ForceMode::Force);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode)
{
    if (!Accepts(torque))
        return;
    if (DependsOnMass(mode))
        (ActsAtOnce(mode) ? m_Motion.TorqueImpulse : m_Motion.Torque) += torque;
    else
        (ActsAtOnce(mode) ? m_Motion.Spin : m_Motion.SpinAcceleration) += torque;
}

void Rigidbody::AddRelativeTorque(Vector3 torque, ForceMode mode)
{
    AddTorque(GetTransform().TransformDirection(torque), mode);
}

void Rigidbody::AddExplosionForce(float force, Vector3 center, float radius, float upwardsModifier, ForceMode mode)
{
    Bounds bounds{CenterOfMass(), {}};
    for (const ColliderProxy* collider : m_Colliders)
        bounds.Encapsulate(collider->Owner.GetBounds());
    const Vector3 nearest = bounds.ClosestPoint(center);
    // With a radius of 10, a nearest point 4 away takes a share of 0.6, and one 10 or more away
    // takes none.
    const float share = radius > 0 ? 1 - glm::distance(nearest, center) / radius : 1;
    if (share <= 0)
        return;
    // Lowering the source adds lift: for a body at (3, 0, 0), a centre at the origin and a
    // modifier of 4, the push points along (0.6, 0.8, 0).
    const Vector3 away = Math::Normalized(CenterOfMass() - (center - Axis::Up * upwardsModifier));
    AddForceAtPosition(away * force * share, nearest, mode);
}

}  // namespace Thalor::Engine
