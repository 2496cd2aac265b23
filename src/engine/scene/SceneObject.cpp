/*
 * Builds, links, moves and tears down the tree of objects, and decides when their components
 * react. Link and Unlink are where an object gains or loses its owner, whose list holds it by raw
 * pointer. Building, moving and switching an object end in Refresh, which first settles the active
 * and doomed flags of the subtree and then lets the components respond. Those responses may change
 * the tree, so the walks that run them read the list sizes afresh. A prototype has neither parent
 * nor scene, and so no sibling list.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Handling.h"
#include "engine/scene/World.h"

#include <array>
#include <cstddef>
#include <new>

namespace Thalor::Engine {
namespace {

constexpr int LayerCount = 32;

/// Only ever count up, so a facility of a later run that compares with them starts by looking, as it must.
std::array<uint64_t, StepCount> g_HandlingVersions{};

/// Steps may add, move and reorder children while their parent is walked. The walk starts again whenever the child
/// that it just visited is no longer in its place, so `visit` must be harmless to repeat.
template <class Visit>
void ForEachChild(const SceneObject& parent, Visit visit)
{
    for (int i = 0; i < parent.ChildCount();) {
        SceneObject& child = parent.Child(i);
        visit(child);
        // If visiting child 1 of 3 unlinks it, the former child 2 now stands at index 1, so the
        // walk returns to 0 and visits child 0 again. The bound is tested first because Child
        // throws beyond the end.
        i = i < parent.ChildCount() && &parent.Child(i) == &child ? i + 1 : 0;
    }
}

}  // namespace

uint64_t HandlingVersion(Step step)
{
    return g_HandlingVersions.at(size_t(step));
}

SceneObject::SceneObject(Passkey, std::string name) : Name(std::move(name)) {}

SceneObject::~SceneObject()
{
    // Each Unlink takes the child off this list and returns its owner, a temporary that deletes
    // the child and, in turn, its own children.
    while (!m_Children.empty())
        m_Children.back()->Unlink();
}

SceneObject& SceneObject::Create(std::string name, const ObjectBuilder& build)
{
    return World::Get().ActiveScene().Add(std::move(name), build);
}

SceneObject& SceneObject::AddChild(std::string name, const ObjectBuilder& build)
{
    return Build(std::move(name), this, nullptr, build);
}

SceneObject& SceneObject::Build(std::string name, SceneObject* parent, Scene* scene, const ObjectBuilder& build)
{
    // The object is linked before its builder runs, so the builder can already reach its parent
    // and scene. It stays inactive meanwhile because it is still dormant.
    SceneObject& object = Link(std::make_unique<SceneObject>(Passkey(), std::move(name)), parent, scene);
    if (parent)
        object.m_Layer = parent->m_Layer;

    try {
        if (build)
            build(object);
    } catch (...) {
        // The owner's list already holds the half-built object, so it leaves by the usual deferred
        // way. It is still dormant, so it never became active.
        object.Destroy();
        throw;
    }
    object.m_IsDormant = false;
    object.Refresh();
    return object;
}

SceneObject& SceneObject::OfTransform(const Transform& transform)
{
    // The transform is a member, never made on its own, so its object lies a fixed distance before it. The class has
    // no virtual base, which is what the offset of a member of a class that is not standard-layout depends on.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
    constexpr std::size_t Offset = offsetof(SceneObject, m_Transform);
#pragma GCC diagnostic pop
    const auto* at = reinterpret_cast<const std::byte*>(&transform) - Offset;
    return *std::launder(reinterpret_cast<SceneObject*>(const_cast<std::byte*>(at)));
}

SceneObject& SceneObject::Link(std::unique_ptr<SceneObject> owned, SceneObject* parent, Scene* scene)
{
    SceneObject& object = *owned;
    object.m_Parent = parent;
    // Only a root stores its scene; GetScene climbs to the root, so moving a subtree needs no
    // update further down.
    object.m_Scene = parent ? nullptr : scene;
    object.m_Transform.SetParent(parent ? &parent->m_Transform : nullptr);
    object.m_Transform.Invalidate();
    // Siblings chooses the list from m_Parent and m_Scene, so both must be set by now.
    object.Siblings()->push_back(owned.release());
    return object;
}

std::unique_ptr<SceneObject> SceneObject::Unlink()
{
    // The list has to be fetched before the parent and scene are cleared, since it is found
    // through them.
    std::vector<SceneObject*>& siblings = *Siblings();
    // Searching from the back makes it quick to remove the last entry, as the destructors do. A
    // reverse iterator's base lies one past its element: for a match at index 2 base gives 3,
    // hence the step back.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
    m_Parent = nullptr;
    m_Scene = nullptr;
    m_Transform.SetParent(nullptr);
    return std::unique_ptr<SceneObject>(this);
}

std::vector<SceneObject*>* SceneObject::Siblings() const
{
    if (m_Parent)
        return &m_Parent->m_Children;
    return m_Scene ? &m_Scene->m_Roots : nullptr;
}

void SceneObject::Attach(std::unique_ptr<Component> component, StepSet steps)
{
    component->m_Transform = &m_Transform;
    component->m_Steps = steps;
    // A component added to an object already waiting to be destroyed is doomed from the start.
    component->m_IsDoomed = m_IsDoomed;
    m_Steps.Add(steps);
    // Adds 1 for a step in the set and 0 for any other, so unrelated versions stay as they are.
    for (size_t step = 0; step < StepCount; ++step)
        g_HandlingVersions[step] += steps.Has(Step(step));
    m_Components.push_back(std::move(component));
}

void SceneObject::Destroy()
{
    // A prototype belongs to its template, and stays.
    if (!Siblings() || std::exchange(m_IsDestroyRequested, true))
        return;
    // Marks the whole subtree and its components as doomed at once, without running any
    // component's Refresh here.
    RefreshFlags();
    World::Get().Doom(*this);
}

void SceneObject::KeepAcrossLoads()
{
    MoveTo(nullptr, &World::Get().KeptScene(), KeepPose::World);
}

Scene* SceneObject::GetScene() const
{
    return m_Parent ? m_Parent->GetScene() : m_Scene;
}

void SceneObject::SetLayer(int layer)
{
    if (layer < 0 || layer >= LayerCount)
        throw std::out_of_range("A layer is a number from 0 to 31");
    m_Layer = uint8_t(layer);
}

void SceneObject::SetActive(bool active)
{
    if (std::exchange(m_IsActive, active) != active)
        Refresh();
}

SceneObject& SceneObject::Root()
{
    return m_Parent ? m_Parent->Root() : *this;
}

void SceneObject::SetParent(SceneObject* parent, KeepPose keep)
{
    if (parent && parent->IsWithin(*this))
        throw std::invalid_argument("An object cannot become its own descendant");
    if (parent != m_Parent)
        MoveTo(parent, GetScene(), keep);
}

void SceneObject::MoveTo(SceneObject* parent, Scene* scene, KeepPose keep)
{
    if (!Siblings() || (!parent && !scene))
        throw std::logic_error("A prototype cannot be moved or taken apart");

    // The world pose must be read before Unlink, which cuts the transform off from its old parent.
    const Vector3 position = m_Transform.Position();
    const Quaternion rotation = m_Transform.Rotation();
    const Vector3 scale = m_Transform.WorldScale();
    Link(Unlink(), parent, scene);

    if (keep == KeepPose::World) {
        const Vector3 parentScale = parent ? parent->m_Transform.WorldScale() : Vector3(1);
        m_Transform.SetPose(position, rotation);
        // The product is 0 as soon as one axis is, and then there is nothing to divide by, so the
        // local scale stays. Otherwise a world scale of 6 under a parent scale of 2 becomes a
        // local scale of 3.
        if (parentScale.x * parentScale.y * parentScale.z != 0)
            m_Transform.SetLocalScale(scale / parentScale);
    }
    // Comes last so that any step it sets off sees the final pose.
    Refresh();
}

int SceneObject::SiblingIndex() const
{
    const std::vector<SceneObject*>* siblings = Siblings();
    return siblings ? int(std::ranges::find(*siblings, this) - siblings->begin()) : 0;
}

void SceneObject::SetSiblingIndex(int index)
{
    if (std::vector<SceneObject*>* siblings = Siblings()) {
        std::erase(*siblings, this);
        // The size is taken after the erase: among 4 siblings, index 9 is clamped to 3, which is
        // the end of the remaining three.
        siblings->insert(siblings->begin() + std::clamp(index, 0, int(siblings->size())), this);
    }
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const
{
    return this == &ancestor || (m_Parent && m_Parent->IsWithin(ancestor));
}

SceneObject* SceneObject::FindChild(std::string_view path) const
{
    const size_t slash = path.find('/');
    const auto child = std::ranges::find(m_Children, path.substr(0, slash), &SceneObject::Name);
    if (child == m_Children.end())
        return nullptr;
    // For "Arm/Hand" the slash is at 3, so "Arm" is looked up here and "Hand" is passed on to it.
    // Only the first child called "Arm" is tried.
    return slash == std::string_view::npos ? *child : (*child)->FindChild(path.substr(slash + 1));
}

SceneObject* SceneObject::FindDescendant(std::string_view name)
{
    if (Name == name)
        return this;
    for (SceneObject* child : m_Children)
        if (SceneObject* found = child->FindDescendant(name))
            return found;
    return nullptr;
}

SceneObject& SceneObject::RequireDescendant(std::string_view name)
{
    SceneObject* found = FindDescendant(name);
    if (!found)
        throw std::runtime_error(fmt::format("\"{}\" has no descendant \"{}\"", Name, name));
    return *found;
}

bool SceneObject::Send(std::string_view method, const NamedValue& argument)
{
    bool wasTaken = false;
    // Every component gets the call, even after one has taken it. Indexing with a fresh size keeps
    // the loop valid if a call adds components.
    for (size_t i = 0; i < m_Components.size(); ++i)
        wasTaken |= m_Components[i]->Call(method, argument);
    return wasTaken;
}

void SceneObject::Refresh()
{
    // All flags first, so that the earliest step already sees the whole subtree as it will be.
    if (RefreshFlags())
        RefreshComponents();
}

bool SceneObject::RefreshFlags()
{
    // A root depends on its scene being awake. A prototype has no owner at all, so this is false
    // for it.
    const bool isUnderLiveOwner = m_Parent ? m_Parent->m_IsActiveInHierarchy : m_Scene && m_Scene->m_IsAwake;
    const bool isActive = m_IsActive && !m_IsDormant && isUnderLiveOwner;
    const bool isDoomed = m_IsDestroyRequested || (m_Parent && m_Parent->m_IsDoomed);
    // Children take only these two flags from their parent, so if neither changed, the subtree
    // below is still right and the walk can end.
    if (isActive == m_IsActiveInHierarchy && isDoomed == m_IsDoomed)
        return false;

    m_IsActiveInHierarchy = isActive;
    m_IsDoomed = isDoomed;
    for (const auto& component : m_Components)
        component->m_IsDoomed = isDoomed || component->m_IsDestroyRequested;
    for (SceneObject* child : m_Children)
        child->RefreshFlags();
    return true;
}

void SceneObject::RefreshComponents()
{
    for (size_t i = 0; i < m_Components.size(); ++i)
        m_Components[i]->Refresh();
    ForEachChild(*this, [](SceneObject& child) { child.RefreshComponents(); });
}

void SceneObject::ForEachComponentInTree(void (Component::*step)())
{
    for (size_t i = 0; i < m_Components.size(); ++i)
        (m_Components[i].get()->*step)();
    ForEachChild(*this, [step](SceneObject& child) { child.ForEachComponentInTree(step); });
}

void SceneObject::ExpireTree()
{
    Expire();
    m_Transform.Expire();
    for (const auto& component : m_Components)
        component->Expire();
    for (SceneObject* child : m_Children)
        child->ExpireTree();
}

void SceneObject::ThrowMissing(const std::type_info& type) const
{
    throw std::runtime_error(fmt::format("\"{}\" has no {}", Name, Log::TypeName(type)));
}

}  // namespace Thalor::Engine
