/*
 * Builds ready-made physics objects for tests: boxes, a floor, balls and a jointed figure. The
 * simple props start from MakeObjectAt and then gain their collider, while AddSkeleton hangs a
 * tree of bones under an object that the caller supplies.
 */
#pragma once

#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "support/Matchers.h"

#include <gtest/gtest.h>

namespace Thalor {

inline SceneObject& MakeObjectAt(Vector3 position)
{
    return SceneObject::Create("Prop", [&](SceneObject& prop) { prop.GetTransform().SetPosition(position); });
}

inline BoxCollider& MakeBox(Vector3 position, Vector3 size = Vector3(1))
{
    return MakeObjectAt(position).Add<BoxCollider>([&](BoxCollider& box) { box.SetSize(size); });
}

/// Its top is at height 0.
inline BoxCollider& MakeFloor()
{
    // A box 1 high centred at -0.5 reaches from -1 to 0.
    return MakeBox({0, -0.5f, 0}, {200, 1, 200});
}

inline Rigidbody& MakeBall(Vector3 position, float radius = 0.5f)
{
    SceneObject& ball = MakeObjectAt(position);
    ball.Add<SphereCollider>().SetRadius(radius);
    return ball.Add<Rigidbody>();
}

/// Gives a character the kinematic bones Hips, Spine, Head and, left and right, Thigh, Shin, Toes, Arm and Forearm.
/// It stands 1.8 m tall on its origin. Returns the hips.
inline SceneObject& AddSkeleton(SceneObject& character)
{
    // `reach` runs from the bone's own origin to its far end, so the capsule is centred halfway
    // along it.
    const auto addBone = [](SceneObject& parent, std::string name, Vector3 position, Vector3 reach,
                            float radius) -> SceneObject& {
        SceneObject& bone = parent.AddChild(std::move(name));
        bone.GetTransform().SetLocalPosition(position);
        auto& collider = bone.Add<CapsuleCollider>();
        collider.SetShape(radius, glm::length(reach), reach);
        collider.SetCenter(reach / 2.0f);
        bone.Add<Rigidbody>([&](Rigidbody& body) {
            // Mass follows thickness: the hips, with radius 0.16, weigh 8.
            body.Mass = radius * 50;
            body.SetKinematic(true);
        });
        // The hips get a joint only if the character itself has a Rigidbody; the other bones find
        // their parent's.
        if (auto* base = parent.Get<Rigidbody>())
            bone.Add<Joint>().Connect(*base);
        return bone;
    };

    // Going up, 0.95 + 0.2 + 0.4 + 0.25 gives 1.8 at the far end of the head.
    SceneObject& hips = addBone(character, "Hips", {0, 0.95f, 0}, {0, 0.2f, 0}, 0.16f);
    SceneObject& spine = addBone(hips, "Spine", {0, 0.2f, 0}, {0, 0.4f, 0}, 0.17f);
    addBone(spine, "Head", {0, 0.4f, 0}, {0, 0.25f, 0}, 0.12f);
    for (const auto& [side, x] : {std::pair<std::string, float>("Left", -1), {"Right", 1}}) {
        SceneObject& thigh = addBone(hips, side + "Thigh", {0.1f * x, 0, 0}, {0, -0.47f, 0}, 0.08f);
        SceneObject& shin = addBone(thigh, side + "Shin", {0, -0.47f, 0}, {0, -0.47f, 0}, 0.07f);
        // The toes are a bare child without collider or body, at 0.95 - 0.47 - 0.47 = 0.01 above
        // the character's origin.
        shin.AddChild(side + "Toes").GetTransform().SetLocalPosition({0, -0.47f, 0.1f});
        SceneObject& arm = addBone(spine, side + "Arm", {0.24f * x, 0.35f, 0}, {0, -0.3f, 0}, 0.06f);
        addBone(arm, side + "Forearm", {0, -0.3f, 0}, {0, -0.3f, 0}, 0.05f);
    }
    return hips;
}

}  // namespace Thalor
