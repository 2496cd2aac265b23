/*
 * Turns the bytes of a binary glTF file into a Model. The bytes are parsed first, then TreeReader
 * walks the file's scene depth first and gives each node it reaches a number, its place in Nodes.
 * Meshes, materials and bones are filled in only after that walk, and the clips last, since both
 * refer to nodes by these numbers. Damage found on the way is thrown as an exception, so the
 * caller gets a whole model or none.
 */
#include "engine/animation/GltfReader.h"

#include "engine/animation/GltfAccess.h"

#include <glm/gtc/type_ptr.hpp>

namespace Thalor::Engine {

namespace {

using namespace Gltf;

// Marks a node of the file that the walk has not reached. After the walk it means that the node is
// not part of the scene.
constexpr int Unread = -1;
// ReadBranch calls itself once per level, so this bounds the stack that a long chain of nodes can
// use.
constexpr int MaxDepth = 256;

tinygltf::Model Parse(ByteSpan bytes)
{
    tinygltf::TinyGLTF loader;
    // Pictures are decoded later, by the engine's own decoder, and a model may not pull in other files.
    loader.SetImageLoader([](auto...) { return true; }, nullptr);
    loader.SetFsCallbacks({});

    tinygltf::Model file;
    std::string error;
    std::string warning;
    // Only the first line of the loader's error is kept, so that the message fits on one line of a
    // log.
    if (!loader.LoadBinaryFromMemory(&file, &error, &warning, bytes.data(), static_cast<unsigned>(bytes.size())))
        throw std::runtime_error(error.empty() ? "not a binary glTF file" : error.substr(0, error.find('\n')));
    return file;
}

// Splits a matrix into position, rotation and scale. A rotation cannot express a reflection, so a
// negative determinant goes into the sign of the x scale: axes of (-2, 0, 0), (0, 3, 0) and (0, 0,
// 4) give the scale (-2, 3, 4). The rotation is built from the z and y axes alone and so does not
// see the flip.
BonePose Decompose(const Matrix4& matrix)
{
    const glm::mat3 axes(matrix);
    const Vector3 scale(glm::length(axes[0]) * Math::Sign(glm::determinant(axes)), glm::length(axes[1]),
                        glm::length(axes[2]));
    return {Vector3(matrix[3]), Math::LookRotation(axes[2], axes[1]), scale};
}

BonePose ReadLocalPose(const tinygltf::Node& node)
{
    // A matrix takes the place of the three separate parts, which are then not looked at.
    if (node.matrix.size() == 16)
        return Decompose(Mirrored(Matrix4(glm::make_mat4(node.matrix.data()))));

    BonePose pose;
    if (node.translation.size() == 3)
        pose.Position = Mirrored(Vector3(glm::make_vec3(node.translation.data())));
    if (node.rotation.size() == 4)
        pose.Rotation = MirroredRotation(Vector4(glm::make_vec4(node.rotation.data())));
    // Scale needs no mirroring, as it acts along the axes and flipping x leaves its factors as
    // they are.
    if (node.scale.size() == 3)
        pose.Scale = Vector3(glm::make_vec3(node.scale.data()));
    return pose;
}

// Stores each value as the type that the getters of NodeExtras look for. Nested objects and nulls
// match no branch and are dropped.
NodeExtras ReadExtras(const tinygltf::Value& source)
{
    NodeExtras extras;
    for (const auto& [key, value] : source.Get<tinygltf::Value::Object>()) {
        if (value.IsNumber()) {
            extras.Values[key] = static_cast<float>(value.GetNumberAsDouble());
        } else if (value.IsBool()) {
            extras.Values[key] = value.Get<bool>() ? 1.0f : 0.0f;
        } else if (value.IsString()) {
            extras.Values[key] = value.Get<std::string>();
        } else if (value.IsArray()) {
            std::vector<float> numbers;
            for (const tinygltf::Value& element : value.Get<tinygltf::Value::Array>())
                numbers.push_back(static_cast<float>(element.GetNumberAsDouble()));
            extras.Values[key] = std::move(numbers);
        }
    }
    return extras;
}

/// Turns the file's scene into a model's depth-first list of nodes.
class TreeReader {
public:
    std::vector<ModelNode> Nodes;
    std::vector<int> NodeOf;  ///< For each node of the file, its place in Nodes.

    explicit TreeReader(const tinygltf::Model& file)
        : NodeOf(file.nodes.size(), Unread), m_File(file), m_Materials(ReadMaterials(file))
    {
        // The default scene is negative when the file names none; the first scene then serves.
        for (const int root : At(file.scenes, std::max(file.defaultScene, 0)).nodes)
            ReadBranch(root, ModelNode::NoParent, 0);
        // A skin may name joints that come later in the walk, so surfaces wait until NodeOf is
        // complete. Nodes no longer grows here, which keeps the reference passed to ReadSurface
        // valid.
        for (std::size_t index = 0; index < file.nodes.size(); ++index)
            if (NodeOf[index] != Unread && file.nodes[index].mesh >= 0)
                ReadSurface(file.nodes[index], Nodes[NodeOf[index]]);
    }

private:
    // Numbers a node before its children, so that parents come before children and each branch is
    // one unbroken run. A root A with the children B and D, where B has the child C, gives A 0, B
    // 1, C 2, D 3 with the parents -1, 0, 1, 0.
    void ReadBranch(int index, int parent, int depth)
    {
        const tinygltf::Node& source = At(m_File.nodes, index);
        // A node met a second time has two parents or closes a circle.
        if (NodeOf[index] != Unread || depth > MaxDepth)
            throw std::runtime_error("the nodes do not form a tree");
        NodeOf[index] = static_cast<int>(Nodes.size());

        // Reading a child can reallocate Nodes and leave this reference dangling, so the node is
        // filled in completely before the loop, which uses NodeOf instead.
        ModelNode& node = Nodes.emplace_back();
        node.Name = source.name;
        node.Parent = parent;
        node.Local = ReadLocalPose(source);
        node.Extras = ReadExtras(source.extras);
        for (const int child : source.children)
            ReadBranch(child, NodeOf[index], depth + 1);
    }

    void ReadSurface(const tinygltf::Node& source, ModelNode& node)
    {
        // Nodes with the same mesh and skin share one Mesh; the same mesh under another skin is
        // read separately.
        auto& mesh = m_Meshes[{source.mesh, source.skin}];
        if (!mesh)
            mesh = ReadMesh(m_File, source.mesh, source.skin);
        node.SharedMesh = mesh;

        for (const tinygltf::Primitive& primitive : m_File.meshes[source.mesh].primitives)
            node.Materials.push_back(primitive.material < 0 ? m_PlainMaterial : At(m_Materials, primitive.material));
        if (source.skin < 0)
            return;
        // The order of the joints is kept, because the vertices refer to their bones by place in
        // this list.
        for (const int joint : m_File.skins[source.skin].joints) {
            if (At(NodeOf, joint) == Unread)
                throw std::runtime_error("a bone is not in the scene");
            node.Bones.push_back(NodeOf[joint]);
        }
    }

    const tinygltf::Model& m_File;
    MaterialList m_Materials;
    std::shared_ptr<Material> m_PlainMaterial = Material::Lit();
    std::map<std::pair<int, int>, std::shared_ptr<Mesh>> m_Meshes;  ///< By mesh and skin.
};

}  // namespace

std::shared_ptr<Model> ReadGltf(std::string name, ByteSpan bytes)
{
    const tinygltf::Model file = Parse(bytes);
    TreeReader tree(file);

    std::vector<std::shared_ptr<const AnimationClip>> clips;
    // The clips need the nodes and their numbering, so they are read before the nodes are moved
    // into the model.
    for (const tinygltf::Animation& animation : file.animations)
        clips.push_back(ReadClip(file, animation, tree.Nodes, tree.NodeOf));
    return std::make_shared<Model>(std::move(name), std::move(tree.Nodes), std::move(clips));
}

}  // namespace Thalor::Engine
