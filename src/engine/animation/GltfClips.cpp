/*
 * Builds an AnimationClip from a glTF animation. ReadClip starts with one track per model node,
 * with rest poses for the bones of skins, and lets each channel overwrite its part of a track
 * through ReadKeys. Tracks that stay empty are then removed. The extras, which carry looping,
 * ground speed and events, come last because events are clamped to the clip's length.
 */
#include "engine/animation/GltfAccess.h"

namespace Thalor::Engine::Gltf {

namespace {

/// Reads a sampler as straight lines: a spline keeps only its points, and a step gets a second key at each jump.
/// A value that never changes keeps one key, which costs next to nothing to play.
template <class Stored, class Convert>
auto ReadKeys(const tinygltf::Model& file, const tinygltf::AnimationSampler& sampler, Convert convert)
{
    // Read throws for an empty accessor, so there is a first key to look at below.
    const auto times = Read<float>(file, sampler.input);
    const auto values = Read<Stored>(file, sampler.output);
    // A cubic spline stores three values for each key: the tangent in, the point and the tangent
    // out. The index below therefore picks key * 3 + 1, and plain key for the other kinds.
    const std::size_t valuesPerKey = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
    if (values.size() != times.size() * valuesPerKey || times.front() < 0 || !std::ranges::is_sorted(times))
        throw std::runtime_error("the keys of a clip do not match their times");

    Keyframes<decltype(convert(values.front()))> keys;
    for (std::size_t key = 0; key < times.size(); ++key) {
        // Keys A at 0 and B at 1 become A at 0, A at 1 and B at 1, so a straight line between
        // neighbours holds A until the jump. This needs two keys to be allowed at the same time.
        if (key > 0 && sampler.interpolation == "STEP") {
            keys.Times.push_back(times[key]);
            keys.Values.push_back(keys.Values.back());
        }
        keys.Times.push_back(times[key]);
        keys.Values.push_back(convert(values[key * valuesPerKey + valuesPerKey / 2]));
    }
    if (std::ranges::count(keys.Values, keys.Values.front()) == std::ssize(keys.Values))
        keys = {{0}, {keys.Values.front()}};
    return keys;
}

// Replaces a whole part of the track, including its rest key. Another path, such as glTF's morph
// weights, leaves the track alone, though ReadClip still counts its times towards the clip's
// length.
void ReadChannel(const tinygltf::Model& file, const tinygltf::AnimationSampler& sampler, std::string_view path,
                 BoneTrack& track)
{
    if (path == "translation")
        track.Position = ReadKeys<Vector3>(file, sampler, [](Vector3 position) { return Mirrored(position); });
    else if (path == "rotation")
        track.Rotation = ReadKeys<Vector4>(file, sampler, MirroredRotation);
    else if (path == "scale")
        track.Scale = ReadKeys<Vector3>(file, sampler, [](Vector3 scale) { return scale; });
}

/// A track for each node. Every bone of a skin starts with its rest pose, so that any clip rewrites the whole skeleton,
/// wherever a ragdoll or a script has left it.
std::vector<BoneTrack> RestTracks(const std::vector<ModelNode>& nodes)
{
    // Made for all nodes first, because a skin's bones are indices into this list and may come
    // after the skin's own node. Scale gets no rest key.
    std::vector<BoneTrack> tracks;
    for (const ModelNode& node : nodes)
        tracks.push_back({node.Name});
    for (const ModelNode& node : nodes) {
        for (const int bone : node.Bones) {
            tracks[bone].Position = {{0}, {nodes[bone].Local.Position}};
            tracks[bone].Rotation = {{0}, {nodes[bone].Local.Rotation}};
        }
    }
    return tracks;
}

const tinygltf::Value& Member(const tinygltf::Value& object, const std::string& key)
{
    // Static, since the function returns a reference to it. An empty value reads as false, an
    // empty text or an empty list, so absent extras need no checks by the callers.
    static const tinygltf::Value none;
    return object.Has(key) ? object.Get(key) : none;
}

float NumberOf(const tinygltf::Value& value)
{
    return value.IsNumber() ? static_cast<float>(value.GetNumberAsDouble()) : 0;
}

AnimationEvent ReadEvent(const tinygltf::Value& source, float clipLength)
{
    // Clamped into the clip, or playback might never reach it: at a length of 2, a time of 2.5
    // becomes 2.
    AnimationEvent event{std::clamp(NumberOf(Member(source, "time")), 0.0f, clipLength),
                         Member(source, "name").Get<std::string>()};
    // The first kind found wins, in this order. Without one the argument keeps its default.
    if (source.Has("int"))
        event.Argument = Math::RoundToInt(NumberOf(source.Get("int")));
    else if (source.Has("float"))
        event.Argument = NumberOf(source.Get("float"));
    else if (source.Has("string"))
        event.Argument = source.Get("string").Get<std::string>();
    return event;
}

void ReadExtras(const tinygltf::Value& extras, AnimationClip& clip)
{
    clip.Loop = Member(extras, "loop").Get<bool>();
    clip.GroundSpeed = NumberOf(Member(extras, "speed"));
    for (const tinygltf::Value& event : Member(extras, "events").Get<tinygltf::Value::Array>())
        clip.Events.push_back(ReadEvent(event, clip.Length));
    // Stable, so events at the same time keep the order of the file.
    std::ranges::stable_sort(clip.Events, {}, &AnimationEvent::Time);
}

}  // namespace

std::shared_ptr<const AnimationClip> ReadClip(const tinygltf::Model& file, const tinygltf::Animation& animation,
                                              const std::vector<ModelNode>& nodes, const std::vector<int>& nodeOf)
{
    auto clip = std::make_shared<AnimationClip>();
    clip->Name = animation.name;
    clip->Tracks = RestTracks(nodes);
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
        const tinygltf::AnimationSampler& sampler = At(animation.samplers, channel.sampler);
        // Tracks are still indexed by model node here, which is why the empty ones are erased only
        // after the loop.
        ReadChannel(file, sampler, channel.target_path, clip->Tracks.at(At(nodeOf, channel.target_node)));
        clip->Length = std::max(clip->Length, Read<float>(file, sampler.input).back());
    }
    std::erase_if(clip->Tracks, [](const BoneTrack& track) {
        return track.Position.IsEmpty() && track.Rotation.IsEmpty() && track.Scale.IsEmpty();
    });
    ReadExtras(animation.extras, *clip);
    return clip;
}

}  // namespace Thalor::Engine::Gltf
