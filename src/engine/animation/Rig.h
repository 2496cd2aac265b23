#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Pose.h"
#include "engine/core/Ref.h"

#include <memory>

namespace Thalor::Engine {

class SceneObject;
class Transform;

/// The transforms under one object that a set of clips moves, and the link from each clip's tracks to them.
class Rig {
public:
    /// Finds the clip's bones at and below `root` and returns the clip's number in this rig. A track without a bone is
    /// skipped, so one clip can serve bodies that lack a tail or a cape.
    int Bind(SceneObject& root, std::shared_ptr<const AnimationClip> clip);

    const AnimationClip& Clip(int clip) const { return *m_Clips[clip].Clip; }
    /// Where the bones were when they were first bound.
    const Pose& RestPose() const { return m_RestPose; }
    /// For each bone, whether it is one of these or below one.
    std::vector<bool> Mask(SceneObject& root, std::span<const std::string> branches) const;

    /// Overwrites what the clip has keys for.
    void Sample(int clip, float time, Pose& pose) const;
    /// Whether the clip has keys for everything that Apply writes, so that sampling it leaves nothing of the pose
    /// that it was sampled over in the transforms.
    bool Covers(int clip) const;
    /// Writes whatever any bound clip has keys for into the transforms.
    void Apply(const Pose& pose) const;

private:
    static constexpr int NoBone = -1;

    /// What posing reads every frame; the names, which only binding needs, are kept apart.
    struct Bone {
        Ref<Transform> Target;
        bool Moves = false;
        bool Turns = false;
        bool Scales = false;
    };

    struct BoundClip {
        std::shared_ptr<const AnimationClip> Clip;
        std::vector<int> Bones;  ///< For each track.
        bool Covers = false;
    };

    int BindTrack(SceneObject& root, const BoneTrack& track, std::size_t likelyBone);
    /// Binding a clip may give bones more to be written, so each clip is looked at again.
    void UpdateCoverage();

    std::vector<Bone> m_Bones;
    std::vector<std::string> m_BoneNames;  ///< For each bone.
    Pose m_RestPose;
    std::vector<BoundClip> m_Clips;
};

}  // namespace Thalor::Engine
