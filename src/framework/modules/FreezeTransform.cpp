/*
 * Records the local pose when enabled and writes it back in LateUpdate, which undoes changes made
 * earlier in the frame while a moving parent still carries the object along.
 */
#include "framework/modules/FreezeTransform.h"

namespace Thalor::Framework::Modules {

void FreezeTransform::OnEnable()
{
    const Transform& transform = GetTransform();
    m_Position = transform.LocalPosition();
    m_Rotation = transform.LocalRotation();
    m_Scale = transform.LocalScale();
}

void FreezeTransform::LateUpdate()
{
    GetTransform().SetLocalPose(m_Position, m_Rotation, m_Scale);
}

}  // namespace Thalor::Framework::Modules
