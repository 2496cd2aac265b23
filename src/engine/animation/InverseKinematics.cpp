/*
 * Adjusts a pose that is already in place, working on world positions and rotations of the bones.
 * The gaze comes first, from the spine to the eyes, then each hand or foot with some weight is
 * pulled to its goal. That order matters: turning the spine carries along whatever hangs from it,
 * so a hand placed earlier would be moved off its goal again. Nothing is stored between calls.
 */
#include "engine/animation/InverseKinematics.h"

#include "engine/scene/SceneObject.h"

namespace Thalor::Engine {

namespace {

// In the order of IkGoal, whose values also index Goals.
constexpr std::array<std::string_view, 4> GoalBones{"LeftFoot", "RightFoot", "LeftHand", "RightHand"};
constexpr float HalfTurn = 180;
/// Metres; below this a length has no direction to speak of.
constexpr float Tiny = 1e-4f;

/// Turns the bone so that `from`, a point that it carries, comes to lie towards `to`.
void Swing(Transform& bone, Vector3 from, Vector3 to)
{
    const Vector3 origin = bone.Position();
    bone.SetRotation(Math::FromToRotation(from - origin, to - origin) * bone.Rotation());
}

/// The two-bone solution that keeps the joint on the side to which it already bends.
void Reach(Transform& upper, Transform& lower, const Transform& end, Vector3 goal)
{
    const Vector3 root = upper.Position();
    const float upperLength = glm::distance(root, lower.Position());
    const float lowerLength = glm::distance(lower.Position(), end.Position());
    // A goal out of reach counts as lying at full stretch, which straightens the limb towards it.
    const float distance = std::min(glm::distance(root, goal), upperLength + lowerLength);
    if (std::min({upperLength, lowerLength, distance}) < Tiny)
        return;

    const Vector3 along = Math::Normalized(goal - root);
    Vector3 bend = Math::ProjectOnPlane(lower.Position() - root, along);
    // A straight limb shows no side to bend to, so one at right angles to the goal's direction is
    // picked.
    if (glm::length(bend) < Tiny)
        bend = Math::LookRotation(along) * Axis::Up;

    // The law of cosines gives how far along the line to the goal the joint lies, and Pythagoras
    // how far beside it. Lengths of 3 and 4 with a distance of 5 give (25 + 9 - 16) / 10 = 1.8
    // along and 2.4 aside.
    const float jointAlong =
        (distance * distance + upperLength * upperLength - lowerLength * lowerLength) / (2 * distance);
    // The difference drops below zero through rounding or when the goal is too near for the limb
    // to fold to it; the square root would then be NaN.
    const float jointAside = std::sqrt(std::max(upperLength * upperLength - jointAlong * jointAlong, 0.0f));
    Swing(upper, lower.Position(), root + along * jointAlong + Math::Normalized(bend) * jointAside);
    // The first swing has carried the end along, so its position is read afresh here.
    Swing(lower, end.Position(), goal);
}

void ApplyGoal(const InverseKinematics::Target& goal, Transform& end)
{
    if (goal.PositionWeight > 0 && end.Parent() && end.Parent()->Parent())
        Reach(*end.Parent()->Parent(), *end.Parent(), end,
              Math::Lerp(end.Position(), goal.Position, goal.PositionWeight));
    // Comes after the reach, which turns the end together with its parents.
    if (goal.RotationWeight > 0)
        end.SetRotation(Math::Slerp(end.Rotation(), goal.Rotation, goal.RotationWeight));
}

void TurnTowards(const InverseKinematics::Gaze& gaze, const SceneObject* object, float weight)
{
    if (!object || weight <= 0)
        return;
    Transform& bone = object->GetTransform();
    // The full turn to the point is limited first and weighted afterwards. A ClampWeight of 0.75
    // allows 180 * 0.25 = 45 degrees, of which a total weight of 0.5 then takes half.
    const Quaternion facing = Math::FromToRotation(bone.Forward(), gaze.Position - bone.Position()) * bone.Rotation();
    const Quaternion allowed =
        Math::RotateTowards(bone.Rotation(), facing, HalfTurn * (1 - Math::Clamp01(gaze.ClampWeight)));
    bone.SetRotation(Math::Slerp(bone.Rotation(), allowed, weight * gaze.Weight));
}

}  // namespace

void InverseKinematics::Apply(SceneObject& body) const
{
    if (LookAt.Weight > 0) {
        TurnTowards(LookAt, body.FindDescendant("Spine"), LookAt.BodyWeight);
        TurnTowards(LookAt, body.FindDescendant("Head"), LookAt.HeadWeight);
        TurnTowards(LookAt, body.FindDescendant("LeftEye"), LookAt.EyesWeight);
        TurnTowards(LookAt, body.FindDescendant("RightEye"), LookAt.EyesWeight);
    }
    for (std::size_t index = 0; index < Goals.size(); ++index) {
        const Target& goal = Goals[index];
        if (goal.PositionWeight <= 0 && goal.RotationWeight <= 0)
            continue;
        if (const SceneObject* end = body.FindDescendant(GoalBones[index]))
            ApplyGoal(goal, end->GetTransform());
    }
}

}  // namespace Thalor::Engine
