/*
 * Gathers behaviours, colliders and one body once, then switches them together as the renderer
 * enters and leaves the view. OnCreate collects them below Root and turns them off, so whatever is
 * added there later is not affected. The visibility callbacks go through Switch, and m_IsActivated
 * keeps a repeated callback from doing the work again.
 */
#include "framework/modules/ActiveOnVisible.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Thalor::Framework::Modules {

void ActiveOnVisible::OnCreate()
{
    StaticBehaviour::OnCreate();
    if (Root)
        Collect(Root->GetObject());
    Switch(false);
}

void ActiveOnVisible::OnDestroy()
{
    StaticBehaviour::OnDestroy();
    m_Behaviours.clear();
    m_Colliders.clear();
    m_Body = nullptr;
}

void ActiveOnVisible::OnBecameVisible()
{
    if (!m_IsActivated)
        Switch(true);
}

void ActiveOnVisible::OnBecameInvisible()
{
    if (m_IsActivated && Deactive)
        Switch(false);
}

void ActiveOnVisible::Collect(const SceneObject& root)
{
    for (StaticBehaviour* behaviour : root.GetAllInChildren<StaticBehaviour>()) {
        // This component may itself lie below Root, and must not be switched off with the rest.
        if (behaviour != this)
            m_Behaviours.emplace_back(behaviour);
    }
    for (Collider* collider : root.GetAllInChildren<Collider>())
        m_Colliders.emplace_back(collider);

    m_Body = root.GetInChildren<Rigidbody>();
    if (m_Body) {
        // Read before the first Switch(false) overwrites both settings.
        m_IsKinematic = m_Body->IsKinematic();
        m_UseGravity = m_Body->UseGravity;
    }
}

void ActiveOnVisible::Switch(bool on)
{
    m_IsActivated = on;
    for (const Ref<Collider>& collider : m_Colliders) {
        if (collider)
            collider->SetEnabled(on);
    }
    if (m_Body) {
        // A body that was kinematic from the start stays so when switched on.
        m_Body->SetKinematic(!on || m_IsKinematic);
        m_Body->UseGravity = on && m_UseGravity;
    }
    for (const Ref<StaticBehaviour>& behaviour : m_Behaviours) {
        if (behaviour && !behaviour->IsDestroyed())
            behaviour->SetEnabled(on);
    }
}

}  // namespace Thalor::Framework::Modules
