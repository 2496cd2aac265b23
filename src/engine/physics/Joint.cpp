/*
 * Stores the limb's rest pose in the connected body's space and marks both bodies as jointed.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/Rigidbody.h"

namespace Thalor::Engine {

void Joint::Connect(Rigidbody& body)
{
    m_Connected = body;
    body.m_IsJointed = true;
    const Transform& base = body.GetTransform();
    m_RestPosition = base.InverseTransformPoint(GetTransform().Position());
    // The conjugate undoes the base's turn, so equal rotations give the identity.
    m_RestRotation = glm::conjugate(base.Rotation()) * GetTransform().Rotation();
}

void Joint::OnEnable()
{
    Rigidbody& body = GetObject().Require<Rigidbody>();
    body.m_IsJointed = true;
    body.m_IsShapeStale = true;
}

}  // namespace Thalor::Engine
