#pragma once

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/scene/Exposed.h"
#include "engine/scene/Step.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Coroutine.h"

#include <array>

namespace Thalor::Engine {

class Collider;
struct Collision;

/// Base of everything that sits on a scene object. Derive, add public fields, override the steps you need; a step
/// that is not overridden costs nothing. A component is default-constructed and must not be `final`. Its constructor
/// and destructor also run for prototypes and have no scene object to use: real work belongs in the steps.
class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& GetObject() const { return m_Transform->GetObject(); }
    Transform& GetTransform() const { return *m_Transform; }

    bool IsEnabled() const { return m_IsEnabled; }
    /// Runs OnEnable or OnDisable before it returns.
    void SetEnabled(bool enabled);
    /// Between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return m_IsRunning; }
    /// Whether OnCreate has run or is running.
    bool IsCreated() const { return m_IsCreated; }

    /// Removes this component alone, at the end of the frame.
    void DestroyComponent();

    /// Runs the task up to its first wait. It goes on while the component is disabled, and ends when the object is
    /// deactivated or destroyed. On an inactive object it does not start, with a warning.
    TaskId StartTask(Coroutine body);
    void StopTask(TaskId task);
    void StopAllTasks();

    /// Calls the method exposed under this name. False when there is none for this argument.
    bool Call(std::string_view method, const NamedValue& argument = {});
    std::optional<NamedProperty> FindProperty(std::string_view name);

    // Notices. The facilities send them; they reach disabled components too.

    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    /// For the renderer on the same object.
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    /// Round the drawing of the camera on the same object. Only enabled components get these two.
    virtual void OnBeforeRender() {}
    virtual void OnAfterRender() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    /// Once when the run ends, before anything is destroyed.
    virtual void OnApplicationQuit() {}

    /// One pass for each input event and one to repaint, while enabled.
    virtual void OnGui() {}

protected:
    /// Once, when the object is first active, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, while enabled, before any of the per-frame steps, and never inside the call that made the object.
    virtual void Start() {}
    virtual void PhysicsUpdate() {}
    virtual void Update() {}
    /// After animation has posed the bones.
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only where OnCreate ran.
    virtual void OnDestroy() {}

    /// Within a step, lower orders run first; equal ones in the order in which they were enabled.
    virtual int StepOrder() const { return 0; }
    /// Lists the members that messages, animation events and timelines can reach by name.
    virtual void Expose(Exposed&) {}

private:
    friend class SceneObject;
    friend class StepList;
    friend class TaskRunner;
    friend class World;

    template <class T>
    static constexpr StepSet StepsOf();

    /// Runs whichever of OnCreate, OnEnable and OnDisable the flags now call for.
    void Refresh();
    void Disable();
    void RunDestroyStep();
    bool TakesSteps() const { return m_IsStarted && !m_IsDoomed; }

    Transform* m_Transform = nullptr;
    std::array<uint32_t, ListedStepCount> m_ListSlots{};
    StepSet m_Steps;
    bool m_IsEnabled = true;
    bool m_IsCreated = false;
    bool m_IsCreating = false;
    bool m_IsRunning = false;
    bool m_IsStarted = false;
    bool m_IsDestroyRequested = false;
    bool m_IsDoomed = false;
    bool m_IsFinished = false;  ///< Past OnDestroy.
    bool m_HasTasks = false;
};

/// A step counts as overridden unless naming it through T still gives Component's own member.
template <class T>
constexpr StepSet Component::StepsOf()
{
#define THALOR_OVERRIDES(step)                                                                                         \
    !requires                                                                                                          \
    {                                                                                                                  \
        requires std::is_same_v<decltype(&T::step), decltype(&Component::step)>;                                       \
    }
    StepSet steps;
    steps.Add(Step::PhysicsUpdate, THALOR_OVERRIDES(PhysicsUpdate));
    steps.Add(Step::Update, THALOR_OVERRIDES(Update));
    steps.Add(Step::LateUpdate, THALOR_OVERRIDES(LateUpdate));
    steps.Add(Step::Gui, THALOR_OVERRIDES(OnGui));
    steps.Add(Step::Collision, THALOR_OVERRIDES(OnCollisionEnter) || THALOR_OVERRIDES(OnCollisionExit));
    steps.Add(Step::CollisionStay, THALOR_OVERRIDES(OnCollisionStay));
    steps.Add(Step::Trigger, THALOR_OVERRIDES(OnTriggerEnter) || THALOR_OVERRIDES(OnTriggerExit));
    steps.Add(Step::TriggerStay, THALOR_OVERRIDES(OnTriggerStay));
    steps.Add(Step::Render, THALOR_OVERRIDES(OnBeforeRender) || THALOR_OVERRIDES(OnAfterRender));
    steps.Add(Step::Visibility, THALOR_OVERRIDES(OnBecameVisible) || THALOR_OVERRIDES(OnBecameInvisible));
    return steps;
#undef THALOR_OVERRIDES
}

}  // namespace Thalor::Engine

// A component is of no use without its scene object, so either header brings the other.
#include "engine/scene/SceneObject.h"

namespace Thalor::Engine {

template <class T, class Configure>
T& SceneObject::Add(Configure&& configure)
{
    auto owned = std::make_unique<T>();
    T& component = *owned;
    Attach(std::move(owned), Component::StepsOf<T>());
    configure(component);
    static_cast<Component&>(component).Refresh();
    return component;
}

template <class T>
T* SceneObject::Get() const
{
    for (const auto& component : m_Components)
        if (T* match = dynamic_cast<T*>(component.get()))
            return match;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetAll() const
{
    std::vector<T*> found;
    for (const auto& component : m_Components)
        if (T* match = dynamic_cast<T*>(component.get()))
            found.push_back(match);
    return found;
}

template <class T>
T* SceneObject::GetInChildren(Search search) const
{
    if (T* found = Get<T>())
        return found;
    for (const SceneObject* child : m_Children)
        if (child->m_IsActive || search == Search::IncludeInactive)
            if (T* found = child->GetInChildren<T>(search))
                return found;
    return nullptr;
}

template <class T>
void SceneObject::CollectInChildren(std::vector<T*>& found, Search search) const
{
    for (const auto& component : m_Components)
        if (T* match = dynamic_cast<T*>(component.get()))
            found.push_back(match);
    for (const SceneObject* child : m_Children)
        if (child->m_IsActive || search == Search::IncludeInactive)
            child->CollectInChildren(found, search);
}

template <class Notice>
void SceneObject::Notify(Step step, Notice&& notice)
{
    if (!Handles(step))
        return;
    for (size_t i = 0; i < m_Components.size(); ++i) {
        Component& component = *m_Components[i];
        if (component.m_IsCreated && component.m_Steps.Has(step))
            Log::Guard([&] { notice(component); });
    }
}

}  // namespace Thalor::Engine
