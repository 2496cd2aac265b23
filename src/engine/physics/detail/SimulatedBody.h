#pragma once

#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletShape.h"

#include <btBulletDynamicsCommon.h>

#include <deque>
#include <optional>

namespace Thalor::Engine {

class BulletWorld;
class ColliderIndex;
class ContactTracker;
class Joint;

/// The Bullet side of a dynamic Rigidbody. It joins Bullet's world at its first step, when its colliders are known.
class SimulatedBody {
public:
    explicit SimulatedBody(Rigidbody& owner) : m_Owner(owner) {}

    /// Forgets its last life; the next step starts from the transform.
    void Restart();
    void Leave(BulletWorld& world);
    /// How many objects are above it in the hierarchy.
    int Depth() const { return m_Depth; }

    void BeginStep(BulletWorld& world, float stepLength);
    void UpdateJoint(BulletWorld& world);
    void EndStep(ColliderIndex& colliders, ContactTracker& contacts);
    /// Writes the pose at that share of the last step into the transform.
    void Present(float share);

    /// The space in which it can touch something during a step.
    Bounds Reach(float stepLength) const;
    bool MayTouch(const ColliderProxy& other) const;

private:
    struct Part {
        ColliderProxy* Source = nullptr;
        btTransform Offset;  ///< From the centre of mass.
        float CoreRadius = 0;
        BulletShape Shape;
    };

    btTransform TransformPose() const;
    bool NeedsRebuilding() const;
    void Rebuild(BulletWorld& world);
    void GatherParts();
    btCollisionShape& CombineParts();
    void AdoptOutsideMove();
    void MoveTo(const btTransform& objectPose);
    void ApplyMotion(float stepLength);
    void Untie(BulletWorld& world);

    template <class Visit>
    void Sweep(ColliderIndex& colliders, bool forTriggers, Visit&& visit) const;
    void StopAtFirstHit(ColliderIndex& colliders, ContactTracker& contacts);
    void KeepCenterBeforeMeshes(ColliderIndex& colliders);

    Rigidbody& m_Owner;
    int m_Depth = 0;

    btRigidBody m_Body{1, nullptr, nullptr};
    btTransform m_Offset;  ///< From the object's origin to the centre of mass.
    btTransform m_StepStart;
    std::deque<Part> m_PartStore;  ///< Only grows, and never moves a part.
    std::vector<Part*> m_Parts;
    btEmptyShape m_NoShape;
    std::optional<btCompoundShape> m_Compound;
    float m_BuiltMass = 0;
    Vector3 m_BuiltScale{};

    /// What was last written into the transform. Anything else found there was written from outside.
    Vector3 m_ShownPosition{};
    Quaternion m_ShownRotation{1, 0, 0, 0};
    uint32_t m_RestingVersion = 0;  ///< The transform's version if it shows the body at rest, else 0.

    Ref<Joint> m_Joint;
    std::optional<btGeneric6DofSpring2Constraint> m_Constraint;
};

}  // namespace Thalor::Engine
