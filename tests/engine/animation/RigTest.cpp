/*
 * Binds several clips to one small body and checks which of them cover the pose, and that sampling
 * writes just what a clip has tracks for. Coverage is judged against the clips bound so far, so
 * the order of the Bind calls matters to the results.
 */
#include "engine/animation/Rig.h"

#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace Thalor {
namespace {

using RigTest = EngineTest;

std::shared_ptr<const AnimationClip> ClipOf(std::vector<BoneTrack> tracks)
{
    return std::make_shared<AnimationClip>(AnimationClip{.Name = "Clip", .Length = 1, .Tracks = std::move(tracks)});
}

TEST_F(RigTest, AClipCoversThePoseOnlyIfItKeysAllThatAnyBoundClipWrites)
{
    SceneObject& root = SceneObject::Create("Body");
    SceneObject& hips = root.AddChild("Hips");
    hips.AddChild("Spine");
    const Keyframes<Vector3> place{{0}, {Vector3(0, 1, 0)}};
    const Keyframes<Quaternion> turn{{0}, {Math::Euler(0, 30, 0)}};

    Rig rig;
    const int both = rig.Bind(root, ClipOf({{"Hips", place}, {"Spine", {}, turn}, {"Tail", place}}));
    const int hipsOnly = rig.Bind(root, ClipOf({{"Hips", place}}));
    EXPECT_TRUE(rig.Covers(both)) << "a track of a bone that the body lacks is no gap";
    EXPECT_FALSE(rig.Covers(hipsOnly)) << "it leaves the spine where the rest pose would have it";

    // A later clip that scales the hips leaves the others with a gap, and itself with one at the spine.
    const int grows = rig.Bind(root, ClipOf({{"Hips", place, {}, {{0}, {Vector3(2)}}}}));
    // This clip passed before the scaling clip was bound; an answer stored at its own Bind would
    // now be out of date.
    EXPECT_FALSE(rig.Covers(both));
    EXPECT_FALSE(rig.Covers(grows));

    Pose pose = rig.RestPose();
    // The pose has to start from the rest pose, since sampling this clip leaves the spine's entry
    // as it finds it.
    rig.Sample(hipsOnly, 0, pose);
    EXPECT_EQ(pose[1].Rotation, Quaternion(1, 0, 0, 0)) << "the spine's rest, which sampling left alone";
}

}  // namespace
}  // namespace Thalor
