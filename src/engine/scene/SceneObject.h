#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Exposed.h"
#include "engine/scene/Step.h"
#include "engine/scene/Transform.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

namespace Thalor::Engine {

class Component;
class Scene;
class SceneObject;

/// Fills an object with components and children. None of them runs a step before it has returned.
using ObjectBuilder = std::function<void(SceneObject&)>;

/// One bit for each of the 32 layers.
using LayerMask = uint32_t;
inline constexpr LayerMask AllLayers = ~0u;
constexpr LayerMask MaskOf(int layer)
{
    return 1u << (layer & 31);
}

/// Whether a search goes into children that are switched off.
enum class Search : uint8_t { ActiveOnly, IncludeInactive };
/// Which pose stays when an object gets a new parent.
enum class KeepPose : uint8_t { World, Local };

/// A named place in a scene that carries components. Its parent, or else its scene, owns it; keep a Ref to it.
class SceneObject final : public Object {
    struct Passkey {
        explicit Passkey() = default;
    };

public:
    std::string Name;
    std::string Tag;

    /// Objects come from Create, AddChild, a scene or a template.
    SceneObject(Passkey, std::string name);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject() override;

    /// A new root in the active scene.
    static SceneObject& Create(std::string name, const ObjectBuilder& build = {});

    /// Takes effect at the end of the frame, with all descendants; until then the object can be used, but runs no
    /// more steps. May be repeated.
    void Destroy();
    /// Whether it or an ancestor is waiting to be destroyed.
    bool IsDoomed() const { return m_IsDoomed; }
    /// Makes it a root that no scene load removes.
    void KeepAcrossLoads();
    /// Null for a template's prototype.
    Scene* GetScene() const;

    Transform& GetTransform() const { return m_Transform; }
    int Layer() const { return m_Layer; }
    void SetLayer(int layer);

    /// Its own flag.
    bool IsActive() const { return m_IsActive; }
    /// False also while it is being built, and for a prototype.
    bool IsActiveInHierarchy() const { return m_IsActiveInHierarchy; }
    /// Runs OnCreate, OnEnable or OnDisable before it returns.
    void SetActive(bool active);

    // Hierarchy

    SceneObject* Parent() const { return m_Parent; }
    SceneObject& Root();
    /// Stale after a child is added, moved or reordered: copy it before doing that in a loop.
    std::span<SceneObject* const> Children() const { return m_Children; }
    int ChildCount() const { return int(m_Children.size()); }
    /// Throws std::out_of_range.
    SceneObject& Child(int index) const { return *m_Children.at(size_t(index)); }
    /// The new child is last, on this object's layer, at its origin.
    SceneObject& AddChild(std::string name, const ObjectBuilder& build = {});
    /// Null makes it a root of its scene. Throws std::invalid_argument for itself or a descendant.
    void SetParent(SceneObject* parent, KeepPose keep = KeepPose::World);
    int SiblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);
    /// True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    /// A direct child by name, or a deeper one by a path such as "Arm/Hand"; inactive ones too.
    SceneObject* FindChild(std::string_view path) const;
    /// The first of that name at any depth, self and inactive ones included.
    SceneObject* FindDescendant(std::string_view name);
    /// As FindDescendant, but throws std::runtime_error when there is none.
    SceneObject& RequireDescendant(std::string_view name);

    // Components. T may be a base class or an interface.

    /// On a live object OnCreate and OnEnable run at once; under a builder they wait for its end.
    template <class T>
    T& Add()
    {
        return Add<T>([](T&) {});
    }
    /// Lets `configure` set the fields before any step runs.
    template <class T, class Configure>
    T& Add(Configure&& configure);
    template <class T>
    T& GetOrAdd()
    {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    /// The first one, or null.
    template <class T>
    T* Get() const;
    /// Throws std::runtime_error when there is none.
    template <class T>
    T& Require() const
    {
        T* found = Get<T>();
        if (!found)
            ThrowMissing(typeid(T));
        return *found;
    }
    template <class T>
    std::vector<T*> GetAll() const;
    /// Self first.
    template <class T>
    T* GetInParents() const
    {
        T* found = Get<T>();
        return found || !m_Parent ? found : m_Parent->GetInParents<T>();
    }
    /// Depth first, self included.
    template <class T>
    T* GetInChildren(Search search = Search::ActiveOnly) const;
    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) const
    {
        std::vector<T*> found;
        CollectInChildren(found, search);
        return found;
    }
    /// Appends to `found`, for callers that reuse a list.
    template <class T>
    void CollectInChildren(std::vector<T*>& found, Search search = Search::ActiveOnly) const;
    std::span<const std::unique_ptr<Component>> Components() const { return m_Components; }

    /// Calls the method that each component exposes under this name. False when none took it.
    bool Send(std::string_view method, const NamedValue& argument = {});

    /// Whether any component overrides the step.
    bool Handles(Step step) const { return m_Steps.Has(step); }
    /// For facilities: calls a notice on every created component that overrides it, enabled or not.
    /// `object.Notify(Step::Trigger, [&](Component& c) { c.OnTriggerEnter(other); })`.
    template <class Notice>
    void Notify(Step step, Notice&& notice);

private:
    friend class Component;
    friend class Scene;
    friend class Template;
    friend class Transform;
    friend class World;

    /// Makes an object under a parent or else in a scene, keeps it dormant while it is built, and then wakes it.
    static SceneObject& Build(std::string name, SceneObject* parent, Scene* scene, const ObjectBuilder& build);
    static SceneObject& Link(std::unique_ptr<SceneObject> object, SceneObject* parent, Scene* scene);
    /// The object that a transform is a part of.
    static SceneObject& OfTransform(const Transform& transform);
    std::unique_ptr<SceneObject> Unlink();
    void MoveTo(SceneObject* parent, Scene* scene, KeepPose keep);
    /// The list that owns this object; null for a prototype.
    std::vector<SceneObject*>* Siblings() const;
    void Attach(std::unique_ptr<Component> component, StepSet steps);

    /// Brings flags and then components of the whole subtree into line with what is above it.
    void Refresh();
    /// Whether anything changed.
    bool RefreshFlags();
    void RefreshComponents();
    void ForEachComponentInTree(void (Component::*step)());
    void ExpireTree();
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    std::vector<SceneObject*> m_Children;  ///< Owned.
    mutable Transform m_Transform;
    SceneObject* m_Parent = nullptr;
    Scene* m_Scene = nullptr;  ///< Set on roots only.
    std::vector<std::unique_ptr<Component>> m_Components;
    StepSet m_Steps;
    uint8_t m_Layer = 0;
    bool m_IsActive = true;
    bool m_IsActiveInHierarchy = false;
    bool m_IsDormant = true;  ///< Being built, or a prototype.
    bool m_IsDestroyRequested = false;
    bool m_IsDoomed = false;
};

}  // namespace Thalor::Engine

// The templates above are defined there, where both classes are complete.
#include "engine/scene/Component.h"
