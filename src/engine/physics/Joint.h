#pragma once

#include "engine/scene/Component.h"

namespace Thalor::Engine {

class Rigidbody;

/// Ties the origin of a ragdoll's limb to another body, and limits how far the limb turns there. It needs a Rigidbody
/// on its own object, and acts while that is dynamic. The bodies of a ragdoll never collide with the colliders of
/// objects above them in the hierarchy, such as the character's own capsule.
///
/// Axes are in the limb's own space; angles are degrees from the pose in which Connect was called.
class Joint : public Component {
public:
    Vector3 TwistAxis = Axis::Up;    ///< Along the limb.
    Vector3 BendAxis = Axis::Right;  ///< The hinge of a knee. A positive bend turns as Math::AngleAxis does.
    float MinBend = -45;
    float MaxBend = 45;
    float MaxSwing = 30;  ///< To either side, about the third axis.
    float MaxTwist = 20;  ///< Either way; below 90.

    /// Call it while the two are in their rest pose.
    void Connect(Rigidbody& body);
    Rigidbody* ConnectedBody() const { return m_Connected.Get(); }

protected:
    void OnEnable() override;

private:
    friend class SimulatedBody;

    Ref<Rigidbody> m_Connected;
    /// The limb's rest pose in the space of the connected body.
    Vector3 m_RestPosition{};
    Quaternion m_RestRotation{1, 0, 0, 0};
};

}  // namespace Thalor::Engine
