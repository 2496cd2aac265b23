#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Pose.h"
#include "engine/render/Material.h"

#include <filesystem>
#include <map>
#include <variant>

namespace Thalor::Engine {

class Mesh;
class SceneObject;

/// What the artist noted on a node: numbers, lists of numbers and texts, by name. True and false read as 1 and 0.
struct NodeExtras {
    std::map<std::string, std::variant<float, std::vector<float>, std::string>, std::less<>> Values;

    bool Has(std::string_view key) const { return Values.contains(key); }
    // Each gives the fallback, or nothing, when the key is missing or holds another kind of value.
    float Number(std::string_view key, float fallback = 0) const;
    std::span<const float> Numbers(std::string_view key) const;
    Vector3 Vector(std::string_view key, Vector3 fallback = Vector3(0)) const;
    std::string_view Text(std::string_view key) const;
};

/// One node of a model, in the engine's space.
struct ModelNode {
    static constexpr int NoParent = -1;

    std::string Name;
    int Parent = NoParent;  ///< Always an earlier node.
    BonePose Local;
    std::shared_ptr<Mesh> SharedMesh;  ///< Null for a bone or a mount point.
    MaterialList Materials;            ///< One for each sub-mesh.
    std::vector<int> Bones;            ///< For a skinned mesh, the node of each bind pose.
    NodeExtras Extras;
};

/// A glTF file: a tree of nodes with meshes, materials and extras, and the clips that move it. All instances share its
/// meshes, materials and clips.
///
///     const auto model = Assets::Load<Model>("models/enemies/Soldier1.glb");
///     model->Instantiate(soldier);
///     SceneObject& hand = soldier.RequireDescendant("RightHand");
///
/// A file that cannot be read gives a stand-in: a magenta box that answers for every node and clip asked of it, so that
/// the game goes on.
class Model {
public:
    /// For Assets::Load: reads a .glb file. A missing or damaged one is logged and gives the stand-in.
    static std::shared_ptr<Model> Load(const std::filesystem::path& file);

    Model(std::string name, std::vector<ModelNode> nodes, std::vector<std::shared_ptr<const AnimationClip>> clips);

    const std::string& Name() const { return m_Name; }
    bool IsStandIn() const { return m_IsStandIn; }

    /// Depth first.
    const std::vector<ModelNode>& Nodes() const { return m_Nodes; }
    /// The first of that name, or null.
    const ModelNode* FindNode(std::string_view name) const;
    /// A missing node is logged and gives the stand-in's box.
    const ModelNode& Node(std::string_view name) const;
    /// From the node's space to the model's, in the pose of the file.
    Matrix4 NodeToModel(const ModelNode& node) const;

    const std::vector<std::shared_ptr<const AnimationClip>>& Clips() const { return m_Clips; }
    /// Null when there is none.
    std::shared_ptr<const AnimationClip> FindClip(std::string_view name) const;
    /// A missing clip is logged and gives one that stands still for a second.
    std::shared_ptr<const AnimationClip> Clip(std::string_view name) const;

    /// Builds the whole tree below `parent`, an object for each node and a renderer for each mesh, and returns its top:
    /// the file's root node, or an object named after the model that holds the roots when there are several.
    SceneObject& Instantiate(SceneObject& parent) const;
    /// Builds one node and what is below it, with its pose in its own parent as its local pose.
    /// A missing node is logged and gives the stand-in's box.
    SceneObject& Instantiate(SceneObject& parent, std::string_view node) const;

private:
    SceneObject& InstantiateBranch(SceneObject& parent, int top) const;

    std::string m_Name;
    std::vector<ModelNode> m_Nodes;
    std::vector<std::shared_ptr<const AnimationClip>> m_Clips;
    bool m_IsStandIn = false;
};

}  // namespace Thalor::Engine
