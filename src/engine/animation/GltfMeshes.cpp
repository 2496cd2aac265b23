/*
 * Builds meshes and materials from a glTF file, converted to the engine's space, winding, texture
 * coordinates and colours. ReadMesh reads the skin's bind poses first, then each primitive as a
 * complete MeshData of its own, and joins them as sub-meshes of one mesh. ReadMaterials decodes
 * the file's textures once and lets the materials share them by index. Indices, bones and pictures
 * that do not fit throw, so a damaged file gives no half-built result.
 */
#include "engine/animation/GltfAccess.h"
#include "engine/render/ColorSpace.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace Thalor::Engine::Gltf {

namespace {

/// One vertex attribute; empty when the primitive lacks it.
template <class T>
std::vector<T> ReadAttribute(const tinygltf::Model& file, const tinygltf::Primitive& primitive, const std::string& name)
{
    const auto found = primitive.attributes.find(name);
    return found == primitive.attributes.end() ? std::vector<T>() : Read<T>(file, found->second);
}

// Puts the strongest bones first, with equal weights in file order, and scales the positive
// weights to a sum of 1. Weights of 0.2, 0, 0.6 and 0 add up to 0.8 and give 0.75 for the third
// joint, then 0.25 for the first.
BoneWeight MakeBoneWeight(Vector4 joints, Vector4 weights, std::size_t boneCount)
{
    std::array<int, 4> order{0, 1, 2, 3};
    std::ranges::sort(order, [&](int a, int b) { return std::pair(-weights[a], a) < std::pair(-weights[b], b); });
    const Vector4 positive = glm::max(weights, Vector4(0));
    const float total = positive.x + positive.y + positive.z + positive.w;

    BoneWeight result;
    // Stops at the first weight that is not positive, as the rest are no larger. With no positive
    // weight the loop never runs, so nothing is divided by a total of 0. Joints without weight are
    // not checked, since their numbers go unused.
    for (int slot = 0; slot < 4 && weights[order[slot]] > 0; ++slot) {
        const float joint = joints[order[slot]];
        if (joint < 0 || joint >= static_cast<float>(boneCount))
            throw std::runtime_error("a vertex follows a bone that its skin lacks");
        // The bone count has passed the limit of Mesh::MaxBones in ReadBindPoses before a joint is
        // narrowed to a byte.
        result.Bones[slot] = static_cast<std::uint8_t>(joint);
        result.Weights[slot] = weights[order[slot]] / total;
    }
    return result;
}

/// Mirroring keeps a triangle's look, so glTF's counter-clockwise fronts are turned round.
std::vector<std::uint32_t> ReadTriangles(const tinygltf::Model& file, const tinygltf::Primitive& primitive,
                                         std::size_t vertexCount)
{
    std::vector<std::uint32_t> indices;
    // Without an index list the vertices form triangles in the order they are stored.
    if (primitive.indices < 0) {
        for (std::uint32_t index = 0; index < vertexCount; ++index)
            indices.push_back(index);
    } else {
        for (const float index : Read<float>(file, primitive.indices)) {
            if (index < 0 || index >= static_cast<float>(vertexCount))
                throw std::runtime_error("a triangle names a vertex that its mesh lacks");
            indices.push_back(static_cast<std::uint32_t>(index));
        }
    }
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES || indices.size() % 3 != 0)
        throw std::runtime_error("a mesh is not made of triangles");
    // Swapping the last two corners reverses the winding: 0, 1, 2 becomes 0, 2, 1.
    for (std::size_t first = 0; first < indices.size(); first += 3)
        std::swap(indices[first + 1], indices[first + 2]);
    return indices;
}

/// With every attribute filled in, so that primitives can be joined; `boneCount` is 0 for a rigid mesh.
MeshData ReadPrimitive(const tinygltf::Model& file, const tinygltf::Primitive& primitive, std::size_t boneCount)
{
    MeshData part;
    for (const Vector3& position : ReadAttribute<Vector3>(file, primitive, "POSITION"))
        part.Positions.push_back(Mirrored(position));
    // The positions set the vertex count; the other attributes are brought to it below.
    const std::size_t count = part.Positions.size();
    part.Indices = ReadTriangles(file, primitive, count);

    for (const Vector3& normal : ReadAttribute<Vector3>(file, primitive, "NORMAL"))
        part.Normals.push_back(Mirrored(normal));
    // Missing normals, or a number of them that does not match, are worked out anew. Positions and
    // indices are already in place for that.
    if (part.Normals.size() != count)
        part.CalculateNormals();
    // The vertical coordinate is flipped, as glTF counts it from the top of the picture: 0.25
    // becomes 0.75.
    for (const Vector2& uv : ReadAttribute<Vector2>(file, primitive, "TEXCOORD_0"))
        part.Uvs.emplace_back(uv.x, 1 - uv.y);
    part.Uvs.resize(count);
    part.Colors = ReadAttribute<Vector4>(file, primitive, "COLOR_0");
    // Vertices without a colour become white, which leaves a colour multiplied by it unchanged.
    part.Colors.resize(count, Vector4(1));

    // A rigid mesh keeps this list empty. For a skinned one the shorter of the two attributes
    // decides how many vertices are read, and the others get a default BoneWeight.
    if (boneCount > 0) {
        const auto joints = ReadAttribute<Vector4>(file, primitive, "JOINTS_0");
        const auto weights = ReadAttribute<Vector4>(file, primitive, "WEIGHTS_0");
        for (std::size_t vertex = 0; vertex < std::min(joints.size(), weights.size()); ++vertex)
            part.BoneWeights.push_back(MakeBoneWeight(joints[vertex], weights[vertex], boneCount));
        part.BoneWeights.resize(count);
    }
    return part;
}

void AppendSubMesh(MeshData& mesh, const MeshData& part)
{
    // Taken before the positions are appended, as it shifts the part's indices. Joining 3 vertices
    // to a mesh of 4 vertices and 6 indices turns 0, 1, 2 into 4, 5, 6, with a sub-mesh that
    // starts at index 6 and has 3.
    const auto firstVertex = static_cast<std::uint32_t>(mesh.Positions.size());
    mesh.SubMeshes.push_back(
        {static_cast<std::uint32_t>(mesh.Indices.size()), static_cast<std::uint32_t>(part.Indices.size())});
    for (const std::uint32_t index : part.Indices)
        mesh.Indices.push_back(firstVertex + index);

    const auto append = [](auto& all, const auto& more) { all.insert(all.end(), more.begin(), more.end()); };
    // The lists run in parallel, one entry per vertex. ReadPrimitive fills each to the same count,
    // or a later part's attributes would land on the wrong vertices.
    append(mesh.Positions, part.Positions);
    append(mesh.Normals, part.Normals);
    append(mesh.Uvs, part.Uvs);
    append(mesh.Colors, part.Colors);
    append(mesh.BoneWeights, part.BoneWeights);
}

std::vector<Matrix4> ReadBindPoses(const tinygltf::Model& file, const tinygltf::Skin& skin)
{
    if (std::ssize(skin.joints) > Mesh::MaxBones)
        throw std::runtime_error(fmt::format("a skin has more than {} bones", Mesh::MaxBones));
    std::vector<Matrix4> poses;
    if (skin.inverseBindMatrices >= 0) {
        for (const Matrix4& pose : Read<Matrix4>(file, skin.inverseBindMatrices))
            poses.push_back(Mirrored(pose));
    }
    // One pose for each joint: glTF takes absent matrices as identity, and surplus ones are cut
    // off. ReadMesh uses this size as its bone count.
    poses.resize(skin.joints.size(), Matrix4(1));
    return poses;
}

std::shared_ptr<Texture> ReadTexture(const tinygltf::Model& file, const tinygltf::Texture& source)
{
    // Only a view into the file's buffer, so the rereader below takes a copy that can outlive the
    // file.
    const ByteSpan encoded = ViewBytes(file, At(file.images, source.source).bufferView);
    auto texture = Texture::Decode(encoded);
    if (!texture)
        throw std::runtime_error("a picture is damaged");
    // The encoded picture is a fraction of its pixels' size, so it is what stays in memory once the GPU has those.
    texture->SetRereader(
        [kept = std::make_shared<const Bytes>(encoded.begin(), encoded.end())] { return Bitmap::Decode(*kept); });
    // The horizontal setting decides for the whole texture. Without a sampler it repeats, which is
    // glTF's default.
    const bool clamps =
        source.sampler >= 0 && At(file.samplers, source.sampler).wrapS == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE;
    texture->SetFilter(TextureFilter::Mipmapped);
    texture->SetWrap(clamps ? TextureWrap::Clamp : TextureWrap::Repeat);
    return texture;
}

/// glTF's factors are linear light; a material takes display colours.
Color DisplayColor(const std::vector<double>& linear, Color fallback)
{
    // Too short a list counts as not given. Three numbers, as for emission, get an alpha of 1.
    if (linear.size() < 3)
        return fallback;
    return ToDisplay(Vector4(linear[0], linear[1], linear[2], linear.size() > 3 ? linear[3] : 1));
}

std::shared_ptr<Material> ReadMaterial(const tinygltf::Material& source,
                                       const std::vector<std::shared_ptr<Texture>>& textures)
{
    const auto& surface = source.pbrMetallicRoughness;
    // Negative when the material has no picture, and then the colour stands alone.
    const int texture = surface.baseColorTexture.index;
    auto material = Material::Lit(DisplayColor(surface.baseColorFactor, Color::White),
                                  texture < 0 ? nullptr : At(textures, texture));
    material->Name = source.name;
    material->DoubleSided = source.doubleSided;
    material->SetColor("_EmissionColor", DisplayColor(source.emissiveFactor, Color::Black));
    // An opaque material keeps the blend that Material::Lit gave it. MASK becomes Cutout and other
    // modes become Alpha.
    if (source.alphaMode != "OPAQUE")
        material->Blend = source.alphaMode == "MASK" ? BlendMode::Cutout : BlendMode::Alpha;
    return material;
}

}  // namespace

std::shared_ptr<Mesh> ReadMesh(const tinygltf::Model& file, int meshIndex, int skin)
{
    const tinygltf::Mesh& source = At(file.meshes, meshIndex);
    MeshData data;
    // Must come before the primitives, since the number of bind poses tells them whether the mesh
    // is skinned and which joints exist. Without a skin it stays 0.
    if (skin >= 0)
        data.BindPoses = ReadBindPoses(file, At(file.skins, skin));
    for (const tinygltf::Primitive& primitive : source.primitives)
        AppendSubMesh(data, ReadPrimitive(file, primitive, data.BindPoses.size()));

    auto mesh = std::make_shared<Mesh>(std::move(data));
    mesh->Name = source.name;
    return mesh;
}

MaterialList ReadMaterials(const tinygltf::Model& file)
{
    // One entry for each texture of the file, in its order, because materials name them by index.
    // A damaged picture fails the whole list, even if no material uses it.
    std::vector<std::shared_ptr<Texture>> textures;
    for (const tinygltf::Texture& texture : file.textures)
        textures.push_back(ReadTexture(file, texture));

    MaterialList materials;
    for (const tinygltf::Material& material : file.materials)
        materials.push_back(ReadMaterial(material, textures));
    return materials;
}

}  // namespace Thalor::Engine::Gltf
