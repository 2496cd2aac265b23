#pragma once

#include "framework/sequence/EventTrack.h"

namespace Thalor::Engine {
class ParticleSystem;
}

namespace Thalor::Framework::Sequence {

class Emit : public EventKey {
public:
    static constexpr CustomEventAttribute Attribute{"Emit", "Particle"};

    Ref<ParticleSystem> Particle;
    int Count = 0;
    bool ClearParticles = false;  ///< Removes the live ones first.

    void FireEvent() override;
};

/// Emits one particle with values of its own.
class EmitSingle : public EventKey {
public:
    static constexpr CustomEventAttribute Attribute{"Emit Single", "Particle"};

    Ref<ParticleSystem> Particle;
    Ref<Transform> Position;
    Vector3 Velocity{0, 1, 0};
    float Size = 0;
    float Energy = 0;  ///< Its lifetime, in seconds.
    Engine::Color Color = Engine::Color::Clear;
    bool UseRotation = false;  ///< Whether the two below apply.
    float Rotation = 0;
    float AngularVelocity = 0;

    void FireEvent() override;
};

/// Live particles go on.
class StartStopEmitter : public EventKey {
public:
    static constexpr CustomEventAttribute Attribute{"StartStop Emitter", "Particle"};

    std::vector<Ref<ParticleSystem>> Particles;
    bool Emission = true;

    void FireEvent() override;
};

}  // namespace Thalor::Framework::Sequence
