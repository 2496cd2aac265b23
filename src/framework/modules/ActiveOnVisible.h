#pragma once

#include "framework/core/StaticBehaviour.h"

namespace Thalor::Framework::Modules {

/// Keeps the behaviours, colliders and first body under `Root` switched off until this object's renderer is in view.
class ActiveOnVisible : public StaticBehaviour {
public:
    Ref<Transform> Root;
    bool Deactive = true;  ///< Switches them off again when the renderer leaves the view.

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;

private:
    void Collect(const SceneObject& root);
    void Switch(bool on);

    std::vector<Ref<StaticBehaviour>> m_Behaviours;
    std::vector<Ref<Collider>> m_Colliders;
    Ref<Rigidbody> m_Body;
    bool m_IsActivated = false;

    // How the body is while it is switched on
    bool m_IsKinematic = false;
    bool m_UseGravity = false;
};

}  // namespace Thalor::Framework::Modules
