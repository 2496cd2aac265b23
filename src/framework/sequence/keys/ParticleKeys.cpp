/*
 * Sequence events that drive particle systems: a burst, a single particle with explicit values, or
 * a switch of emission on a list of systems. Each does all its work inside FireEvent and keeps
 * nothing between firings. An empty system reference is skipped, with a warning only from the
 * single-particle event.
 */
#include "framework/sequence/keys/ParticleKeys.h"

#include "engine/render/ParticleSystem.h"

namespace Thalor::Framework::Sequence {

namespace {

// Clamps each channel to 0..1 and snaps it to a multiple of 1/255: 0.25 gives 63.75, so 64/255,
// and 1.7 gives 1.
Color ToEightBits(Color color)
{
    constexpr float Steps = 255;
    const auto round = [](float channel) { return float(Math::RoundToInt(Math::Clamp01(channel) * Steps)) / Steps; };
    return {round(color.R), round(color.G), round(color.B), round(color.A)};
}

}  // namespace

void Emit::FireEvent()
{
    if (!Particle)
        return;
    if (ClearParticles)
        Particle->Clear();
    Particle->Emit(Count);
}

void EmitSingle::FireEvent()
{
    if (!Particle)
        return Log::Warning("You must set a valid particle emitter for EmitSingle event");
    if (!Position)
        return Log::Warning("You must set a valid Position for EmitSingle event");

    const Vector3 place = Position->Position();
    // The transform holds a world position, so a system that simulates in its own space needs it
    // converted first.
    EmitParams params{.Position = Particle->WorldSpace ? place : Particle->GetTransform().InverseTransformPoint(place),
                      .Velocity = Velocity,
                      .StartSize = Size,
                      .StartLifetime = Energy,
                      .StartColor = ToEightBits(Color)};
    if (UseRotation) {
        params.Rotation = Rotation;
        params.AngularVelocity = AngularVelocity;
    }
    Particle->Emit(1, params);
}

void StartStopEmitter::FireEvent()
{
    for (const Ref<ParticleSystem>& system : Particles) {
        if (system)
            system->EmissionEnabled = Emission;
    }
}

}  // namespace Thalor::Framework::Sequence
