#include "engine/scene/Transform.h"

#include "engine/core/Prefetch.h"
#include "engine/scene/SceneObject.h"

namespace Thalor::Engine {

SceneObject& Transform::GetObject() const
{
    return SceneObject::OfTransform(*this);
}

void Transform::SetLocalPosition(Vector3 position)
{
    SetLocalPose(position, m_LocalRotation, m_LocalScale);
}

void Transform::SetLocalRotation(Quaternion rotation)
{
    SetLocalPose(m_LocalPosition, rotation, m_LocalScale);
}

void Transform::SetLocalScale(Vector3 scale)
{
    SetLocalPose(m_LocalPosition, m_LocalRotation, scale);
}

void Transform::SetLocalPose(Vector3 position, Quaternion rotation)
{
    SetLocalPose(position, rotation, m_LocalScale);
}

void Transform::SetLocalPose(Vector3 position, Quaternion rotation, Vector3 scale)
{
    // Much is put back where it already was every frame: a bar that keeps its size, a face already turned to the
    // player. Telling the whole subtree and its watchers of a move that is none would cost as much as a real one.
    if (position == m_LocalPosition && rotation == m_LocalRotation && scale == m_LocalScale)
        return;
    m_LocalPosition = position;
    m_LocalRotation = rotation;
    m_LocalScale = scale;
    Invalidate();
}

void Transform::SetPosition(Vector3 position)
{
    SetLocalPosition(m_Parent ? m_Parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation)
{
    SetLocalRotation(glm::normalize(m_Parent ? glm::conjugate(m_Parent->Rotation()) * rotation : rotation));
}

void Transform::SetPose(Vector3 position, Quaternion rotation)
{
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::LookAt(Vector3 point, Vector3 up)
{
    const Vector3 direction = Math::Normalized(point - Position());
    if (direction != Vector3(0))
        SetRotation(Math::LookRotation(direction, up));
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const
{
    // A frame that is scaled to nothing has no inverse; its origin is the one answer that is not NaN.
    const glm::mat3 axes(LocalToWorld());
    return glm::determinant(axes) == 0 ? Vector3(0) : glm::inverse(axes) * (world - Position());
}

void Transform::SetHasChanged(bool changed)
{
    // Refreshing first lets the next move of a parent reach this transform again.
    if (!changed)
        Refreshed();
    m_HasChanged = changed;
}

void Transform::Refresh() const
{
    m_LocalToWorld = Math::Compose(m_LocalPosition, m_LocalRotation, m_LocalScale);
    m_WorldRotation = m_LocalRotation;
    m_WorldScale = m_LocalScale;
    if (m_Parent) {
        const Transform& parent = m_Parent->Refreshed();
        m_LocalToWorld = parent.m_LocalToWorld * m_LocalToWorld;
        m_WorldRotation = parent.m_WorldRotation * m_LocalRotation;
        m_WorldScale *= parent.m_WorldScale;
    }
    m_Version = std::max(m_Version + 1, 1u);
    m_IsStale = false;
}

void Transform::AddWatcher(TransformWatcher& watcher)
{
    watcher.m_Next = std::exchange(m_FirstWatcher, &watcher);
}

void Transform::RemoveWatcher(TransformWatcher& watcher)
{
    TransformWatcher** link = &m_FirstWatcher;
    while (*link && *link != &watcher)
        link = &(*link)->m_Next;
    if (*link)
        *link = watcher.m_Next;
}

void Transform::Invalidate()
{
    if (m_IsStale)
        return;
    m_IsStale = m_HasChanged = true;
    // The watchers, the children and the next sibling lie elsewhere in memory. Asking for the first child overlaps the
    // trips to the watchers, and asking for the sibling now lets it arrive while this whole branch is walked: a
    // skeleton then costs about one trip for each level of depth rather than one for each bone.
    Prefetch(m_FirstChild);
    Prefetch(m_NextSibling);
    for (TransformWatcher* watcher = m_FirstWatcher; watcher; watcher = watcher->m_Next)
        watcher->OnMoved();
    for (Transform* child = m_FirstChild; child; child = child->m_NextSibling)
        child->Invalidate();
}

void Transform::SetParent(Transform* parent)
{
    if (m_Parent) {
        Transform** link = &m_Parent->m_FirstChild;
        while (*link != this)
            link = &(*link)->m_NextSibling;
        *link = m_NextSibling;
        m_NextSibling = nullptr;
    }
    m_Parent = parent;
    if (parent)
        m_NextSibling = std::exchange(parent->m_FirstChild, this);
}

}  // namespace Thalor::Engine
