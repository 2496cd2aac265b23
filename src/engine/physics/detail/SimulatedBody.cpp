/*
 * Keeps a Bullet body in step with its Rigidbody. BeginStep takes in outside moves, rebuilds the
 * shape where needed and hands over settings and motion; once the world has advanced, EndStep
 * looks for things a fast body passed through and takes the speeds back. Present blends the poses
 * at the two ends of the step into the transform. Bullet's pose is that of the centre of mass: the
 * object's pose times m_Offset gives it, and the inverse of m_Offset leads back. Sweeping and
 * blending both start from m_StepStart.
 */
#include "engine/physics/detail/SimulatedBody.h"

#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/detail/BulletWorld.h"
#include "engine/physics/detail/ColliderIndex.h"
#include "engine/physics/detail/ContactTracker.h"

#include <algorithm>

namespace Thalor::Engine {
namespace {

constexpr float MaxSpin = 15;  ///< Radians per second.
constexpr float SleepSpeed = 0.25f;
constexpr float SleepSpin = 0.9f;
constexpr float ScaleTolerance = 1e-3f;
/// A fast body is swept as a sphere well inside each collider, so that sliding along a surface is not a hit, and so
/// that where the sphere stops the collider is sure to touch.
constexpr float CoreShare = 0.8f;
/// Thin limbs have so little inertia that joints would shake them about.
constexpr float LimbInertiaFactor = 4;
constexpr float LimbAngularDrag = 2;
constexpr float MaxTwistLimit = 85;

/// Bullet's damping is the share that is lost in one second.
float Damping(float drag)
{
    // A drag of 0 loses nothing and a drag of 1 about 0.63. However large the drag, the result
    // stays within the range of 0 to 1 that Bullet accepts.
    return 1 - std::exp(-drag);
}

bool IsSolid(const ColliderProxy& collider)
{
    return !collider.Owner.IsTrigger();
}

}  // namespace

void SimulatedBody::Restart()
{
    m_Owner.m_IsShapeStale = true;
    m_Depth = 0;
    // An object at the root has depth 0 and its grandchild 2, so a parent's number is below those
    // of its descendants.
    for (const SceneObject* above = m_Owner.GetObject().Parent(); above; above = above->Parent())
        ++m_Depth;
}

void SimulatedBody::Leave(BulletWorld& world)
{
    if (!m_Body.isInWorld())
        return;
    // Body A of a joint is the limb that owns it, so this also releases limbs that hang from this
    // body. Each Untie takes one reference off the body, which is what ends the loop. Bullet must
    // not keep a joint to a body that has left.
    while (m_Body.getNumConstraintRefs() > 0)
        static_cast<SimulatedBody*>(m_Body.getConstraintRef(0)->getRigidBodyA().getUserPointer())->Untie(world);
    // Without this, a sleeping body that rested on this one would stay hanging in the air.
    world.WakeNeighbours(m_Body);
    world.Remove(m_Body);
}

btTransform SimulatedBody::TransformPose() const
{
    const Transform& transform = m_Owner.GetTransform();
    return ToBullet(transform.Position(), transform.Rotation());
}

bool SimulatedBody::NeedsRebuilding() const
{
    return !m_Body.isInWorld() || m_Owner.m_IsShapeStale || m_Owner.SafeMass() != m_BuiltMass ||
           glm::distance(m_Owner.GetTransform().WorldScale(), m_BuiltScale) > ScaleTolerance;
}

void SimulatedBody::Rebuild(BulletWorld& world)
{
    // Read before CombineParts replaces m_Offset, since the body's present pose was built with the
    // old one. A body in the world is asked itself, because the transform shows a blended pose
    // that trails it.
    const btTransform objectPose =
        m_Body.isInWorld() ? m_Body.getWorldTransform() * m_Offset.inverse() : TransformPose();
    Leave(world);
    m_Owner.m_IsShapeStale = false;
    m_BuiltMass = m_Owner.SafeMass();
    m_BuiltScale = m_Owner.GetTransform().WorldScale();
    m_Joint = m_Owner.GetObject().Get<Joint>();

    GatherParts();
    btCollisionShape& shape = CombineParts();
    // A body without a solid part has no shape to work inertia out from, so each axis gets the
    // mass as its number: a mass of 2 gives (2, 2, 2).
    btVector3 inertia = ToBullet(Vector3(m_BuiltMass));
    if (&shape != &m_NoShape)
        shape.calculateLocalInertia(m_BuiltMass, inertia);
    m_Body.setCollisionShape(&shape);
    m_Body.setMassProps(m_BuiltMass, m_Owner.m_IsJointed ? inertia * LimbInertiaFactor : inertia);
    m_Body.setUserPointer(this);
    MoveTo(objectPose);
    // If the world is full the body stays outside, and NeedsRebuilding makes the next step try
    // again.
    world.Add(m_Body);
}

/// Leaves each part's offset in world space.
void SimulatedBody::GatherParts()
{
    m_Parts.clear();
    for (ColliderProxy* collider : m_Owner.m_Colliders) {
        // Triggers become parts too. They never join the body's shape, but Sweep needs them to
        // find what a fast trigger passed through.
        const Solid solid = collider->Owner.GetSolid();
        // Bullet moves convex shapes and compounds of them; a triangle mesh has no volume to give
        // it inertia.
        if (solid.Kind == Solid::Form::Mesh)
            continue;
        if (m_Parts.size() == m_PartStore.size())
            m_PartStore.emplace_back();
        Part& part = *m_Parts.emplace_back(&m_PartStore[m_Parts.size()]);
        part.Source = collider;
        part.Offset = PoseOf(solid);
        part.CoreRadius = CoreShare * std::min({solid.Extents.x, solid.Extents.y, solid.Extents.z});
        part.Shape.Assign(solid);
        part.Shape.Get().setUserPointer(collider);
    }
}

btCollisionShape& SimulatedBody::CombineParts()
{
    const auto isSolid = [](const Part* part) { return IsSolid(*part->Source); };
    const auto solidCount = std::ranges::count_if(m_Parts, isSolid);
    Part* only = solidCount == 1 ? *std::ranges::find_if(m_Parts, isSolid) : nullptr;

    // A single solid part serves as the body's shape without a compound, which works only if the
    // body's centre and axes are those of the part. The component's CenterOfMass counts only when
    // there are no solid parts or several.
    const btTransform center =
        only ? only->Offset : ToBullet(m_Owner.CenterOfMass(), m_Owner.GetTransform().Rotation());
    // Both poses come from the transform as it is now, so their difference holds wherever the body
    // itself has got to.
    m_Offset = TransformPose().inverseTimes(center);
    // Turns the world offsets into offsets from the centre: without rotation, a part at x = 7 and
    // a centre at x = 5 leave 2.
    for (Part* part : m_Parts)
        part->Offset = center.inverseTimes(part->Offset);

    if (solidCount <= 1)
        return only ? only->Shape.Get() : m_NoShape;
    m_Compound.emplace(/*enableDynamicAabbTree=*/false);
    for (Part* part : m_Parts)
        if (isSolid(part))
            m_Compound->addChildShape(part->Offset, &part->Shape.Get());
    return *m_Compound;
}

void SimulatedBody::MoveTo(const btTransform& objectPose)
{
    // Start and end of the step become the same pose, so a jump is neither swept for hits nor
    // blended on screen.
    m_StepStart = objectPose * m_Offset;
    m_Body.setCenterOfMassTransform(m_StepStart);
    m_Body.activate(true);
    // Noting the transform's pose here keeps AdoptOutsideMove from taking the same move in twice.
    m_ShownPosition = m_Owner.GetTransform().LocalPosition();
    m_ShownRotation = m_Owner.GetTransform().LocalRotation();
}

void SimulatedBody::AdoptOutsideMove()
{
    const Transform& transform = m_Owner.GetTransform();
    // Compared in local space, so that a moving parent does not count as a move of this object.
    // Exact comparison works because the noted values were read back from the transform itself.
    const bool moved = transform.LocalPosition() != m_ShownPosition;
    if (!m_Body.isInWorld() || (!moved && transform.LocalRotation() == m_ShownRotation))
        return;
    if (moved)
        return MoveTo(TransformPose());

    // Only turned: the transform trails the body by part of a step, and that ground must not be lost.
    const auto turn = [&, basis = TransformPose().getBasis()](const btTransform& center) {
        // The object's origin stays where the body has it and only the axes come from the
        // transform. Turning about the centre of mass instead would shift an object whose centre
        // lies off its origin.
        return btTransform(basis, (center * m_Offset.inverse()).getOrigin());
    };
    // Worked out first, because MoveTo overwrites m_StepStart. It is put back afterwards so that
    // blending goes on over the same stretch.
    const btTransform start = turn(m_StepStart) * m_Offset;
    MoveTo(turn(m_Body.getWorldTransform()));
    m_StepStart = start;
}

void SimulatedBody::BeginStep(BulletWorld& world, float stepLength)
{
    AdoptOutsideMove();
    if (NeedsRebuilding())
        Rebuild(world);
    m_StepStart = m_Body.getWorldTransform();

    const float drowsiness = m_Owner.UseGravity ? 1 : 0;
    // No speed is below a threshold of 0, so a body without gravity never falls asleep.
    m_Body.setSleepingThresholds(SleepSpeed * drowsiness, SleepSpin * drowsiness);
    // Has to follow Rebuild: adding a body to the world gives it the world's gravity, and Bullet
    // stores the pull multiplied by the mass.
    m_Body.setGravity(ToBullet(m_Owner.UseGravity ? Physics::Gravity : Vector3(0)));
    m_Body.setDamping(Damping(m_Owner.Drag),
                      Damping(m_Owner.AngularDrag + (m_Owner.m_IsJointed ? LimbAngularDrag : 0)));
    m_Body.setFriction(m_Owner.Friction);
    m_Body.setRestitution(m_Owner.Bounciness);
    ApplyMotion(stepLength);
}

void SimulatedBody::ApplyMotion(float stepLength)
{
    const Rigidbody::Motion& motion = m_Owner.m_Motion;
    if (motion.WasPushed)
        m_Body.activate(true);
    // Torque acts over the whole step and an impulse all at once. Both pass through the inertia,
    // whereas SpinAcceleration below ignores it.
    const btVector3 twist =
        m_Body.getInvInertiaTensorWorld() * ToBullet(motion.TorqueImpulse + motion.Torque * stepLength);
    const Vector3 spin = motion.Spin + motion.SpinAcceleration * stepLength + FromBullet(twist);
    // With a step of 0.02, a spin of 14 and an acceleration of 100 about the same axis come to 16
    // and are cut to 15.
    m_Body.setAngularVelocity(ToBullet(Math::ClampLength(spin, MaxSpin)));
    m_Body.setLinearVelocity(ToBullet(motion.Velocity + motion.Acceleration * stepLength));
}

void SimulatedBody::Untie(BulletWorld& world)
{
    if (!m_Constraint)
        return;
    // The world holds a bare pointer to the joint, so it must let go before the joint is
    // destroyed.
    world.Remove(*m_Constraint);
    m_Constraint.reset();
}

// Makes, keeps or drops the joint to the connected body. It needs the m_Offset of both bodies, so
// they must have been rebuilt first.
void SimulatedBody::UpdateJoint(BulletWorld& world)
{
    const Rigidbody* base = m_Joint && m_Joint->IsActiveAndEnabled() ? m_Joint->ConnectedBody() : nullptr;
    if (!base || !m_Body.isInWorld())
        return Untie(world);

    // A base that physics does not move holds the limb to a point of the world.
    const bool isFree = base->IsDynamic() && base->m_Simulated->m_Body.isInWorld();
    btRigidBody& other = isFree ? base->m_Simulated->m_Body : btTypedConstraint::getFixedBody();
    // Only a joint to a simulated base can stay as it is. One tied to the world is made anew in
    // each call, because its anchor comes from where the base is now.
    if (isFree && m_Constraint && &m_Constraint->getRigidBodyB() == &other)
        return;
    Untie(world);

    const Joint& joint = *m_Joint;
    // The bend axis is made square to the twist axis, so the joint's frame has bend along x, twist
    // along y and swing along z. The limits below are given in that order.
    const Vector3 bendAxis = Math::Normalized(Math::ProjectOnPlane(joint.BendAxis, Math::Normalized(joint.TwistAxis)));
    const Quaternion axes = Math::LookRotation(glm::cross(bendAxis, joint.TwistAxis), joint.TwistAxis);
    const Transform& baseTransform = base->GetTransform();
    const btTransform rest = ToBullet(joint.m_RestPosition * baseTransform.WorldScale(), joint.m_RestRotation * axes);
    // Bullet measures a joint's frames from each body's centre of mass, hence the inverse offset.
    // The fixed body stands at the world's origin, so there the base's world pose takes its place.
    const btTransform toOther =
        isFree ? base->m_Simulated->m_Offset.inverse() : ToBullet(baseTransform.Position(), baseTransform.Rotation());
    m_Constraint.emplace(m_Body, other, m_Offset.inverse() * ToBullet({}, axes), toOther * rest);

    // Twist is the middle one of three angles, which become ambiguous at 90 degrees. A MaxTwist of
    // 120 therefore acts as 85.
    const float twist = std::min(joint.MaxTwist, MaxTwistLimit);
    m_Constraint->setAngularLowerLimit(ToBullet(glm::radians(Vector3(joint.MinBend, -twist, -joint.MaxSwing))));
    m_Constraint->setAngularUpperLimit(ToBullet(glm::radians(Vector3(joint.MaxBend, twist, joint.MaxSwing))));
    world.Add(*m_Constraint);
}

Bounds SimulatedBody::Reach(float stepLength) const
{
    btVector3 min;
    btVector3 max;
    m_Body.getAabb(min, max);
    Bounds reach = Bounds::FromCorners(FromBullet(min), FromBullet(max));
    // Whatever is farther ahead than its own size is left to the sweep.
    reach.Extents += glm::min(glm::abs(FromBullet(m_Body.getLinearVelocity())) * stepLength, reach.Extents);
    return reach;
}

bool SimulatedBody::MayTouch(const ColliderProxy& other) const
{
    return std::ranges::any_of(
        m_Parts, [&](const Part* part) { return IsSolid(*part->Source) && part->Source->MayTouch(other); });
}

/// Visits what the cores of the fast parts met during the last step: triggers, or else solid colliders.
template <class Visit>
void SimulatedBody::Sweep(ColliderIndex& colliders, bool forTriggers, Visit&& visit) const
{
    const Vector3 travel = FromBullet(m_Body.getWorldTransform().getOrigin() - m_StepStart.getOrigin());
    for (const Part* part : m_Parts) {
        // A part that moved less than its core's radius is left to the ordinary contacts and
        // overlap tests.
        if (glm::length(travel) < part->CoreRadius)
            continue;
        const Vector3 from = FromBullet(m_StepStart * part->Offset.getOrigin());
        const Bounds path{from + travel / 2.0f, glm::abs(travel) / 2.0f + part->CoreRadius};
        colliders.ForEachIn(path, [&](const ColliderProxy& other) {
            // A pair counts as solid only if both colliders are. The sweep for triggers skips such
            // pairs, and the other sweep skips all the rest.
            if ((IsSolid(*part->Source) && IsSolid(other)) == forTriggers || !part->Source->MayTouch(other))
                return;
            if (const auto hit = other.Shape.SweepSphere(from, from + travel, part->CoreRadius))
                visit(*part, other, *hit);
        });
    }
}

/// Takes the body back to the first thing it flew into. It keeps its speed, and the next step works out the bounce.
void SimulatedBody::StopAtFirstHit(ColliderIndex& colliders, ContactTracker& contacts)
{
    btTransform pose = m_Body.getWorldTransform();
    const Vector3 travel = FromBullet(pose.getOrigin() - m_StepStart.getOrigin());
    const Vector3 direction = Math::Normalized(travel);

    SurfaceHit first;
    const ColliderProxy* own = nullptr;
    const ColliderProxy* struck = nullptr;
    Sweep(colliders, false, [&](const Part& part, const ColliderProxy& other, const SurfaceHit& hit) {
        // The index has other bodies where they were before the step, so one that is itself fast is no longer there.
        if (other.IsDynamic() && glm::length(other.Body->Velocity()) * Time::PhysicsStep() > glm::length(travel) / 2)
            return;
        // How far the core would have gone in behind the surface. A straight fall of 1 that hits
        // the ground after 0.4 gives 0.6, while a glancing path gives little and is left to the
        // contacts.
        const float depth = -glm::dot(travel - direction * hit.Distance, hit.Normal);
        if (depth < part.CoreRadius / 2 || (m_Owner.m_IsJointed && other.IsDynamic()))
            return;
        // The index visits in no fixed order, so equal distances are settled by serial to make
        // every run pick the same collider.
        if (!struck || std::pair(hit.Distance, other.Serial) < std::pair(first.Distance, struck->Serial))
            std::tie(first, own, struck) = std::tuple(hit, part.Source, &other);
    });
    if (!struck)
        return;
    // Only the position goes back; the body keeps the rotation it had at the end of the step.
    pose.setOrigin(m_StepStart.getOrigin() + ToBullet(direction * first.Distance));
    m_Body.setCenterOfMassTransform(pose);
    // The depth of 0 lets a deeper point that Bullet found for the same pair be the one reported.
    contacts.AddCollision(*own, *struck, first.Point, first.Normal, 0);
}

/// A long or flat body that lands on one end can spin on into a mesh. Once its centre is through, the contacts would
/// push it out on the far side.
void SimulatedBody::KeepCenterBeforeMeshes(ColliderIndex& colliders)
{
    const Vector3 from = FromBullet(m_StepStart.getOrigin());
    const Vector3 travel = FromBullet(m_Body.getWorldTransform().getOrigin()) - from;
    // Without travel there is no direction to normalise for the ray.
    if (travel == Vector3(0))
        return;
    colliders.ForEachIn(Bounds{from + travel / 2.0f, glm::abs(travel) / 2.0f}, [&](const ColliderProxy& other) {
        if (other.Shape.Kind != Solid::Form::Mesh || !IsSolid(other) || !MayTouch(other))
            return;
        if (const auto hit = other.Shape.Raycast({from, Math::Normalized(travel)}, glm::length(travel))) {
            // The centre returns to where the step began, with the new rotation kept. Dropping the
            // speed into the surface leaves the part along it, so the body can slide on.
            m_Body.setCenterOfMassTransform(btTransform(m_Body.getWorldTransform().getBasis(), ToBullet(from)));
            m_Body.setLinearVelocity(
                ToBullet(Math::ProjectOnPlane(FromBullet(m_Body.getLinearVelocity()), hit->Normal)));
        }
    });
}

// The order matters. The centre is checked along the path that StopAtFirstHit has already
// shortened, and triggers come last, so one that lies behind the wall which stopped the body is
// not reported.
void SimulatedBody::EndStep(ColliderIndex& colliders, ContactTracker& contacts)
{
    StopAtFirstHit(colliders, contacts);
    KeepCenterBeforeMeshes(colliders);
    Sweep(colliders, true, [&](const Part& part, const ColliderProxy& other, const SurfaceHit&) {
        contacts.AddOverlap(*part.Source, other);
    });
    // Only the two speeds are carried over. Accelerations, torques and the push mark return to
    // their defaults, so what was asked for acts in one step alone.
    m_Owner.m_Motion = {FromBullet(m_Body.getLinearVelocity()), FromBullet(m_Body.getAngularVelocity())};
}

void SimulatedBody::Present(float share)
{
    if (!m_Body.isInWorld())
        return;
    AdoptOutsideMove();
    Transform& transform = m_Owner.GetTransform();
    const bool isAtRest = !m_Body.isActive();
    // A sleeping body is written once. After that it costs nothing until something else changes
    // the transform.
    if (isAtRest && transform.Version() == m_RestingVersion)
        return;

    const btTransform& end = m_Body.getWorldTransform();
    const btTransform& start = isAtRest ? end : m_StepStart;
    const Quaternion rotation = Math::Lerp(FromBullet(start.getRotation()), FromBullet(end.getRotation()), share);
    // The blend follows the centre of mass, and the object's pose is derived from it. A share of 0
    // shows the start of the step and 1 its end, so a spinning body turns about its centre.
    const btTransform pose =
        ToBullet(FromBullet(start.getOrigin().lerp(end.getOrigin(), share)), rotation) * m_Offset.inverse();
    transform.SetPose(FromBullet(pose.getOrigin()), FromBullet(pose.getRotation()));
    // Read back instead of kept from the pose above, because the conversion to the parent's space
    // may round, and a difference would look like an outside move.
    m_ShownPosition = transform.LocalPosition();
    m_ShownRotation = transform.LocalRotation();
    // Taken after the write, so that the write itself does not count as a change.
    m_RestingVersion = isAtRest ? transform.Version() : 0;
}

}  // namespace Thalor::Engine
