#pragma once

// For the files of the glTF reader only.

#include "engine/animation/Model.h"

#include <tiny_gltf.h>

#include <cstring>

namespace Thalor::Engine::Gltf {

/// The entry that a file names by its index; throws when there is none.
template <class T>
const T& At(const std::vector<T>& list, int index)
{
    if (index < 0 || index >= std::ssize(list))
        throw std::runtime_error("an index points at nothing");
    return list[index];
}

/// The bytes of a buffer view; throws when it reaches outside its buffer.
std::span<const std::uint8_t> ViewBytes(const tinygltf::Model& file, int view);

/// The elements of an accessor with `width` numbers each; a missing fourth number is 1. Throws for a number that is not
/// finite and for data outside its buffer.
std::vector<float> ReadNumbers(const tinygltf::Model& file, int accessor, int width);

/// T is a float, or a vector or matrix of floats.
template <class T>
std::vector<T> Read(const tinygltf::Model& file, int accessor)
{
    constexpr int Width = sizeof(T) / sizeof(float);
    const std::vector<float> numbers = ReadNumbers(file, accessor, Width);
    std::vector<T> elements(numbers.size() / Width);
    std::memcpy(static_cast<void*>(elements.data()), numbers.data(), numbers.size() * sizeof(float));
    return elements;
}

// From glTF's space to the engine's.
inline Vector3 Mirrored(Vector3 point)
{
    return {-point.x, point.y, point.z};
}
inline Quaternion MirroredRotation(Vector4 xyzw)
{
    return glm::normalize(Quaternion(xyzw.w, xyzw.x, -xyzw.y, -xyzw.z));
}
Matrix4 Mirrored(const Matrix4& matrix);

/// All triangles of a mesh, a sub-mesh for each primitive. `skin` is -1 for a rigid one.
std::shared_ptr<Mesh> ReadMesh(const tinygltf::Model& file, int mesh, int skin);
/// One for each material of the file.
MaterialList ReadMaterials(const tinygltf::Model& file);
/// `nodeOf` gives the model's node for each node of the file.
std::shared_ptr<const AnimationClip> ReadClip(const tinygltf::Model& file, const tinygltf::Animation& animation,
                                              const std::vector<ModelNode>& nodes, const std::vector<int>& nodeOf);

}  // namespace Thalor::Engine::Gltf
