#pragma once

#include "engine/physics/Rigidbody.h"
#include "framework/sequence/EventTrack.h"

namespace Thalor::Framework::Sequence {

class AddExplosionForce : public EventKey {
public:
    static constexpr CustomEventAttribute Attribute{"Explosion Force", "Physics"};

    Ref<Rigidbody> Body;
    Ref<Transform> Position;  ///< The centre of the explosion.
    float Strength = 0;
    float Radius = 0;
    float UpwardsModifier = 0;
    Engine::ForceMode ForceMode = Engine::ForceMode::Force;

    void FireEvent() override;
};

class AddForce : public EventKey {
public:
    static constexpr CustomEventAttribute Attribute{"Force", "Physics"};

    Ref<Rigidbody> Body;
    Ref<Transform> Position;  ///< Where it pushes; the centre of mass when empty.
    Vector3 Force{0};
    Engine::ForceMode ForceMode = Engine::ForceMode::Force;
    bool Relative = false;  ///< In the body's own axes, and always at its centre of mass.

    void FireEvent() override;
};

class AddTorque : public EventKey {
public:
    static constexpr CustomEventAttribute Attribute{"Torque", "Physics"};

    Ref<Rigidbody> Body;
    Vector3 Torque{0};
    Engine::ForceMode ForceMode = Engine::ForceMode::Force;
    bool Relative = false;  ///< In the body's own axes.

    void FireEvent() override;
};

}  // namespace Thalor::Framework::Sequence
