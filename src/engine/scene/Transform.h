#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Prefetch.h"

namespace Thalor::Engine {

class SceneObject;

/// Hears of a transform's moves, for a facility that has too many objects to ask each one for its version.
class TransformWatcher {
public:
    /// The world pose is being written for the first time since it was last read. Must not touch any transform.
    virtual void OnMoved() = 0;

protected:
    ~TransformWatcher() = default;

private:
    friend class Transform;
    TransformWatcher* m_Next = nullptr;
};

/// Where a scene object is. The local pose is stored; the world pose is worked out when it is asked for.
class alignas(CacheLine) Transform final : public Object {
public:
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& GetObject() const;
    /// Null for a root. The hierarchy itself belongs to the scene object.
    Transform* Parent() const { return m_Parent; }

    Vector3 LocalPosition() const { return m_LocalPosition; }
    Quaternion LocalRotation() const { return m_LocalRotation; }
    Vector3 LocalScale() const { return m_LocalScale; }
    Vector3 LocalEulerAngles() const { return Math::EulerAngles(m_LocalRotation); }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalScale(Vector3 scale);
    void SetLocalEulerAngles(Vector3 angles) { SetLocalRotation(Math::Euler(angles)); }
    void SetLocalPose(Vector3 position, Quaternion rotation);
    void SetLocalPose(Vector3 position, Quaternion rotation, Vector3 scale);

    Vector3 Position() const { return Vector3(LocalToWorld()[3]); }
    Quaternion Rotation() const { return Refreshed().m_WorldRotation; }
    Vector3 EulerAngles() const { return Math::EulerAngles(Rotation()); }
    /// The product of the scales down from the root; exact unless a turned child has an unevenly scaled parent.
    Vector3 WorldScale() const { return Refreshed().m_WorldScale; }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 angles) { SetRotation(Math::Euler(angles)); }
    void SetPose(Vector3 position, Quaternion rotation);

    Vector3 Right() const { return Rotation() * Axis::Right; }
    Vector3 Up() const { return Rotation() * Axis::Up; }
    Vector3 Forward() const { return Rotation() * Axis::Forward; }

    /// Does nothing when the point is the position itself.
    void LookAt(Vector3 point, Vector3 up = Axis::Up);
    /// Turns about the object's own axes.
    void Rotate(Quaternion turn) { SetLocalRotation(glm::normalize(m_LocalRotation * turn)); }

    const Matrix4& LocalToWorld() const { return Refreshed().m_LocalToWorld; }
    Matrix4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }
    Vector3 TransformPoint(Vector3 local) const { return Vector3(LocalToWorld() * Vector4(local, 1)); }
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return glm::conjugate(Rotation()) * world; }

    /// Set by every move of this transform or of a parent, and by a resize, until someone clears it. Writing the local
    /// pose that it already has is no move.
    bool HasChanged() const { return m_HasChanged; }
    void SetHasChanged(bool changed);
    /// Differs from an earlier reading when the world pose was written in between. Unlike HasChanged it serves any
    /// number of watchers. Never 0.
    uint32_t Version() const { return Refreshed().m_Version; }
    /// A watcher watches one transform, and is removed before either goes.
    void AddWatcher(TransformWatcher& watcher);
    void RemoveWatcher(TransformWatcher& watcher);

private:
    friend class SceneObject;

    /// Made only as a part of a scene object, which is how GetObject finds it.
    Transform() = default;

    const Transform& Refreshed() const
    {
        if (m_IsStale)
            Refresh();
        return *this;
    }
    void Refresh() const;
    void Invalidate();

    /// Puts this transform under another, or under none. The scene object keeps the order of its children; these
    /// links are only for a move to run down the tree.
    void SetParent(Transform* parent);

    // A move runs through every transform below, and reads no more of each than the fields of the first line of the
    // cache, so each transform that it passes costs a single trip to memory. The rest fill two more lines and no
    // more, which is also why the scene object is found from where the transform lies and not kept in a field.
    Transform* m_Parent = nullptr;
    Transform* m_FirstChild = nullptr;
    Transform* m_NextSibling = nullptr;
    TransformWatcher* m_FirstWatcher = nullptr;
    Vector3 m_LocalScale{1};
    mutable bool m_IsStale = true;  ///< When set, it is set on every descendant too, and so is m_HasChanged.
    bool m_HasChanged = true;

    mutable uint32_t m_Version = 0;
    Vector3 m_LocalPosition;
    Quaternion m_LocalRotation;
    mutable Matrix4 m_LocalToWorld;
    mutable Quaternion m_WorldRotation;
    mutable Vector3 m_WorldScale{1};
};

static_assert(sizeof(Transform) <= 3 * CacheLine);

}  // namespace Thalor::Engine
