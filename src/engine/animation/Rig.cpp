/*
 * Ties the tracks of animation clips to the transforms under one object and carries poses between
 * them. Binding fills three parallel lists (target, name, rest pose), and a bone's index in them
 * is also its index in a Pose. Sample then writes a clip's keys into a pose, and Apply writes the
 * pose into the transforms. A clip has to be bound before its number means anything to the other
 * methods.
 */
#include "engine/animation/Rig.h"

#include "engine/core/Prefetch.h"
#include "engine/scene/SceneObject.h"

namespace Thalor::Engine {

int Rig::Bind(SceneObject& root, std::shared_ptr<const AnimationClip> clip)
{
    // The same clip object gets its first number back, so binding it twice adds nothing.
    const auto known = std::ranges::find(m_Clips, clip, &BoundClip::Clip);
    if (known != m_Clips.end())
        return static_cast<int>(known - m_Clips.begin());

    std::vector<int> bones;
    bones.reserve(clip->Tracks.size());
    for (const BoneTrack& track : clip->Tracks)
        bones.push_back(BindTrack(root, track, bones.size()));
    m_Clips.push_back({std::move(clip), std::move(bones)});
    UpdateCoverage();
    return static_cast<int>(m_Clips.size()) - 1;
}

/// The clips of one model list their bones in the same order, which spares the search.
int Rig::BindTrack(SceneObject& root, const BoneTrack& track, std::size_t likelyBone)
{
    std::size_t index = likelyBone;
    // When the name is not found, the search ends at the size of the list, which is the index the
    // new bone will get.
    if (index >= m_BoneNames.size() || m_BoneNames[index] != track.Bone)
        index = static_cast<std::size_t>(std::ranges::find(m_BoneNames, track.Bone) - m_BoneNames.begin());

    if (index == m_Bones.size()) {
        const SceneObject* object = root.FindDescendant(track.Bone);
        if (!object)
            return NoBone;
        Transform& transform = object->GetTransform();
        m_Bones.push_back({transform});
        m_BoneNames.push_back(track.Bone);
        m_RestPose.push_back({transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()});
    }

    Bone& bone = m_Bones[index];
    // The flags gather over all clips: if one keys only a bone's rotation and another only its
    // position, both Turns and Moves end up set.
    bone.Moves |= !track.Position.IsEmpty();
    bone.Turns |= !track.Rotation.IsEmpty();
    bone.Scales |= !track.Scale.IsEmpty();
    return static_cast<int>(index);
}

std::vector<bool> Rig::Mask(SceneObject& root, std::span<const std::string> branches) const
{
    std::vector<bool> mask(m_Bones.size());
    for (const std::string& name : branches) {
        const SceneObject* branch = root.FindDescendant(name);
        for (std::size_t bone = 0; branch && bone < m_Bones.size(); ++bone)
            if (m_Bones[bone].Target->GetObject().IsWithin(*branch))
                mask[bone] = true;
    }
    return mask;
}

void Rig::Sample(int clip, float time, Pose& pose) const
{
    const BoundClip& bound = m_Clips[clip];
    for (std::size_t index = 0; index < bound.Bones.size(); ++index) {
        if (bound.Bones[index] == NoBone)
            continue;
        const BoneTrack& track = bound.Clip->Tracks[index];
        BonePose& bone = pose[bound.Bones[index]];
        // A channel without keys keeps what the pose held, so the pose needs an entry for each
        // bone and sensible values beforehand.
        if (!track.Position.IsEmpty())
            bone.Position = track.Position.Sample(time);
        if (!track.Rotation.IsEmpty())
            bone.Rotation = track.Rotation.Sample(time);
        if (!track.Scale.IsEmpty())
            bone.Scale = track.Scale.Sample(time);
    }
}

void Rig::UpdateCoverage()
{
    for (BoundClip& bound : m_Clips) {
        std::vector<Bone> keyed(m_Bones.size());
        for (std::size_t index = 0; index < bound.Bones.size(); ++index) {
            if (bound.Bones[index] == NoBone)
                continue;
            const BoneTrack& track = bound.Clip->Tracks[index];
            Bone& bone = keyed[bound.Bones[index]];
            bone.Moves |= !track.Position.IsEmpty();
            bone.Turns |= !track.Rotation.IsEmpty();
            bone.Scales |= !track.Scale.IsEmpty();
        }
        // Each channel that some clip writes must be keyed by this one too. Once a second clip
        // keys the position of a bone that the first only turns, the first no longer covers the
        // rig.
        bound.Covers = std::ranges::equal(m_Bones, keyed, [](const Bone& written, const Bone& sampled) {
            return (!written.Moves || sampled.Moves) && (!written.Turns || sampled.Turns) &&
                   (!written.Scales || sampled.Scales);
        });
    }
}

bool Rig::Covers(int clip) const
{
    return m_Clips[clip].Covers;
}

void Rig::Apply(const Pose& pose) const
{
    // The bones lie apart in memory: asking for those a few places on lets the trips there overlap.
    constexpr std::size_t Ahead = 4;
    constexpr std::size_t LocalPose = 2 * CacheLine;
    for (std::size_t index = 0; index < m_Bones.size(); ++index) {
        if (index + Ahead < m_Bones.size())
            m_Bones[index + Ahead].Target.Prefetch(LocalPose);
        const Bone& bone = m_Bones[index];
        // A transform that is gone is passed over. Channels that no clip keys get their own
        // current value back, so other code can still set them.
        if (Transform* target = bone.Target.Get())
            target->SetLocalPose(bone.Moves ? pose[index].Position : target->LocalPosition(),
                                 bone.Turns ? pose[index].Rotation : target->LocalRotation(),
                                 bone.Scales ? pose[index].Scale : target->LocalScale());
    }
}

}  // namespace Thalor::Engine
