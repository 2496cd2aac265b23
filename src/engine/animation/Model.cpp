#include "engine/animation/Model.h"

#include "engine/animation/GltfReader.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/storage/Files.h"

namespace Thalor::Engine {

namespace {

// Null both when the key is missing and when it holds another type, so the getters treat the two
// cases alike.
template <class T>
const T* FindExtra(const NodeExtras& extras, std::string_view key)
{
    const auto found = extras.Values.find(key);
    return found == extras.Values.end() ? nullptr : std::get_if<T>(&found->second);
}

// There is one such node for the whole program, and Instantiate recognises it by its address.
const ModelNode& StandInNode()
{
    static const ModelNode box = [] {
        ModelNode node;
        node.Name = "StandIn";
        node.Local.Position.y = 0.5f;
        node.SharedMesh = MeshShapes::Cube();
        node.Materials = {Material::Missing()};
        return node;
    }();
    return box;
}

void Place(SceneObject& object, const ModelNode& node)
{
    object.GetTransform().SetLocalPose(node.Local.Position, node.Local.Rotation, node.Local.Scale);
}

/// `objects` holds the instance of each node, or null. A skinned mesh that lacks one of its bones is drawn rigid.
void AddRenderer(SceneObject& object, const ModelNode& node, std::span<SceneObject* const> objects)
{
    const auto configure = [&](MeshRenderer& renderer) {
        renderer.SharedMesh = node.SharedMesh;
        renderer.SetMaterials(node.Materials);
    };
    if (node.Bones.empty() || std::ranges::any_of(node.Bones, [&](int bone) { return !objects[bone]; })) {
        object.Add<MeshRenderer>(configure);
        return;
    }
    object.Add<SkinnedMeshRenderer>([&](SkinnedMeshRenderer& renderer) {
        configure(renderer);
        renderer.Bones.reserve(node.Bones.size());
        // The order must stay that of the node's list, since each entry belongs to the bind pose
        // of the same place.
        for (const int bone : node.Bones)
            renderer.Bones.emplace_back(objects[bone]->GetTransform());
    });
}

}  // namespace

float NodeExtras::Number(std::string_view key, float fallback) const
{
    const auto* number = FindExtra<float>(*this, key);
    return number ? *number : fallback;
}

std::span<const float> NodeExtras::Numbers(std::string_view key) const
{
    // The span looks into the extras and is valid only as long as they are left unchanged.
    const auto* numbers = FindExtra<std::vector<float>>(*this, key);
    return numbers ? *numbers : std::span<const float>();
}

Vector3 NodeExtras::Vector(std::string_view key, Vector3 fallback) const
{
    const auto numbers = Numbers(key);
    // A list of any other length gives the fallback instead of a partly filled vector.
    return numbers.size() == 3 ? Vector3(numbers[0], numbers[1], numbers[2]) : fallback;
}

std::string_view NodeExtras::Text(std::string_view key) const
{
    const auto* text = FindExtra<std::string>(*this, key);
    return text ? *text : std::string_view();
}

std::shared_ptr<Model> Model::Load(const std::filesystem::path& file)
{
    try {
        return ReadGltf(file.stem().string(), Files::ReadBytes(file));
    } catch (const std::exception& error) {
        Log::Error("Cannot load the model {}: {}", file.string(), error.what());
        auto standIn = std::make_shared<Model>(file.stem().string(), std::vector{StandInNode()}, decltype(m_Clips)());
        // Silences the later messages about missing nodes and clips, since the failure has just
        // been logged.
        standIn->m_IsStandIn = true;
        return standIn;
    }
}

Model::Model(std::string name, std::vector<ModelNode> nodes, std::vector<std::shared_ptr<const AnimationClip>> clips)
    : m_Name(std::move(name)), m_Nodes(std::move(nodes)), m_Clips(std::move(clips))
{
    // Instantiate takes node 0 as the top when there is a single root, so that node has to exist.
    if (m_Nodes.empty())
        throw std::invalid_argument("A model needs at least one node");
}

const ModelNode* Model::FindNode(std::string_view name) const
{
    const auto found = std::ranges::find(m_Nodes, name, &ModelNode::Name);
    return found == m_Nodes.end() ? nullptr : &*found;
}

const ModelNode& Model::Node(std::string_view name) const
{
    if (const ModelNode* node = FindNode(name))
        return *node;
    if (!m_IsStandIn)
        Log::Error("The model {} has no node {}", m_Name, name);
    return StandInNode();
}

// Climbs to the root by recursion, multiplying each parent's matrix on the left. It ends because a
// parent is always an earlier node. The node must belong to this model, as its Parent is an index
// into m_Nodes.
Matrix4 Model::NodeToModel(const ModelNode& node) const
{
    const Matrix4 local = Math::Compose(node.Local.Position, node.Local.Rotation, node.Local.Scale);
    return node.Parent == ModelNode::NoParent ? local : NodeToModel(m_Nodes[node.Parent]) * local;
}

std::shared_ptr<const AnimationClip> Model::FindClip(std::string_view name) const
{
    const auto found = std::ranges::find(m_Clips, name, &AnimationClip::Name);
    return found == m_Clips.end() ? nullptr : *found;
}

std::shared_ptr<const AnimationClip> Model::Clip(std::string_view name) const
{
    if (auto clip = FindClip(name))
        return clip;
    if (!m_IsStandIn)
        Log::Error("The model {} has no clip {}", m_Name, name);
    // Made anew at each call, so two requests for the same missing name give different clips.
    return std::make_shared<AnimationClip>(AnimationClip{.Name = std::string(name), .Length = 1});
}

SceneObject& Model::Instantiate(SceneObject& parent) const
{
    // In depth-first order a single root is node 0. With several roots, NoParent asks for a
    // holder.
    const bool hasOneRoot = std::ranges::count(m_Nodes, ModelNode::NoParent, &ModelNode::Parent) == 1;
    return InstantiateBranch(parent, hasOneRoot ? 0 : ModelNode::NoParent);
}

SceneObject& Model::Instantiate(SceneObject& parent, std::string_view name) const
{
    const ModelNode& node = Node(name);
    // Any other node lies in m_Nodes, so its distance from the first element is its index.
    if (&node != &StandInNode())
        return InstantiateBranch(parent, static_cast<int>(&node - m_Nodes.data()));

    return parent.AddChild(std::string(name), [&](SceneObject& box) {
        Place(box, node);
        AddRenderer(box, node, {});
    });
}

/// A `top` of NoParent stands for a holder of all the roots.
SceneObject& Model::InstantiateBranch(SceneObject& parent, int top) const
{
    const bool isHolder = top == ModelNode::NoParent;
    return parent.AddChild(isHolder ? m_Name : m_Nodes[top].Name, [&](SceneObject& topObject) {
        // Stays null for nodes outside the branch, which is how the later steps tell them apart.
        std::vector<SceneObject*> objects(m_Nodes.size());
        if (!isHolder)
            objects[top] = &topObject;

        // For a holder, `top` is -1 and the loop starts at node 0. With the parents -1, 0, 1, 0
        // and a `top` of 1, node 2 is added and node 3 ends the loop, as its parent 0 lies above.
        for (std::size_t index = top + 1; index < m_Nodes.size(); ++index) {
            const int nodeParent = m_Nodes[index].Parent;
            if (nodeParent < top)
                break;  // In depth-first order, the branch ends at the first node that hangs from above it.
            // A root under a holder has the parent -1, which must not be used as an index; the
            // comparison with `top` catches it.
            objects[index] = &(nodeParent == top ? topObject : *objects[nodeParent]).AddChild(m_Nodes[index].Name);
        }

        // A second pass, because a skinned mesh may come before its bones and its renderer needs
        // their objects to exist. Bones outside the branch are still null here, which makes
        // AddRenderer draw the mesh rigid.
        for (std::size_t index = 0; index < m_Nodes.size(); ++index) {
            if (!objects[index])
                continue;
            Place(*objects[index], m_Nodes[index]);
            if (m_Nodes[index].SharedMesh)
                AddRenderer(*objects[index], m_Nodes[index], objects);
        }
    });
}

}  // namespace Thalor::Engine
