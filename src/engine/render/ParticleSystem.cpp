/*
 * Simulates particles on the CPU, frame by frame. Advance moves and expires the live ones first
 * and then, while playing, emits by time and distance and runs the cycle with its bursts. Births
 * of both kinds, and those asked for through Emit, go through Spawn, which enforces MaxParticles
 * and puts each particle into the simulation's space. Once stopped and without particles, Advance
 * returns false, and Play or Spawn has to wake the system.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/render/Graphics.h"
#include "engine/render/RenderScene.h"

namespace Thalor::Engine {
namespace {

constexpr Vector3 Gravity{0, -9.81f, 0};
// Keeps the loop in AdvanceCycle finite: with a Duration of 0 it would subtract nothing and never
// end.
constexpr float ShortestCycle = 0.01f;
/// What a bounce leaves of the speed along the floor and away from it.
constexpr Vector3 Rebound{0.55f, -0.35f, 0.55f};

float Pick(const RandomRange& range, RandomGenerator& random)
{
    return Math::Lerp(range.Min, range.Max, random.Value());
}

/// A place of birth and the direction in which the particle leaves it.
Ray Sample(const EmitterShape& shape, RandomGenerator& random)
{
    const float angle = shape.Angle * Math::DegToRad;
    switch (shape.Type) {
    case EmitterShape::Kind::Cone: {
        const Vector2 onDisc = random.InsideUnitCircle();
        // The distance from the centre sets the tilt, so the paths fan out: with an Angle of 25, a
        // start halfway to the rim leans 12.5 degrees.
        const float tilt = angle * glm::length(onDisc);
        return {Vector3(onDisc * shape.Radius, 0), Vector3(Math::Normalized(onDisc) * std::sin(tilt), std::cos(tilt))};
    }
    case EmitterShape::Kind::Sphere:
    case EmitterShape::Kind::Hemisphere: {
        Vector3 outwards = random.OnUnitSphere();
        if (shape.Type == EmitterShape::Kind::Hemisphere)
            outwards.z = std::abs(outwards.z);
        // Volume grows with the cube of the radius, so the cube root fills the ball evenly instead
        // of crowding its centre. A draw of 0.125 gives half the radius.
        return {outwards * (shape.Radius * std::cbrt(random.Value())), outwards};
    }
    case EmitterShape::Kind::Ring: {
        const float turn = random.Range(0.0f, 2 * Math::Pi);
        const Vector2 outwards(std::cos(turn), std::sin(turn));
        return {Vector3(outwards * shape.Radius, 0), Vector3(outwards * std::cos(angle), std::sin(angle))};
    }
    case EmitterShape::Kind::Box: break;
    }
    return {(Vector3{random.Value(), random.Value(), random.Value()} - 0.5f) * shape.Size};
}

// Walks the whole tree below the object, but skips the object's own components. Callers pass false
// for the children, or deeper systems would be reached again from each level.
template <class Action>
void ForEachSystemBelow(const SceneObject& object, const Action& action)
{
    for (const SceneObject* child : object.Children()) {
        for (const auto& component : child->Components())
            if (auto* system = dynamic_cast<ParticleSystem*>(component.get()))
                action(*system);
        ForEachSystemBelow(*child, action);
    }
}

}  // namespace

void ParticleSystem::Play(bool withChildren)
{
    m_IsPlaying = true;
    Wake();
    m_CycleTime = 0;
    m_Owed = 0;
    if (withChildren)
        ForEachSystemBelow(GetObject(), [](ParticleSystem& system) { system.Play(false); });
}

void ParticleSystem::Stop(bool withChildren)
{
    m_IsPlaying = false;
    if (withChildren)
        ForEachSystemBelow(GetObject(), [](ParticleSystem& system) { system.Stop(false); });
}

void ParticleSystem::Clear(bool withChildren)
{
    m_Particles.clear();
    // Without a last position the next Advance measures no travel, so moving the object after a
    // Clear leaves no trail across the jump.
    m_LastPosition.reset();
    if (withChildren)
        ForEachSystemBelow(GetObject(), [](ParticleSystem& system) { system.Clear(false); });
}

void ParticleSystem::Emit(int count, const EmitParams& params)
{
    for (int i = 0; i < count; ++i) {
        // The pointer holds only until the next Spawn, which may reallocate the vector. At the
        // limit the rest of the count is dropped.
        Particle* particle = Spawn();
        if (!particle)
            return;
        // Spawn has already applied the object's transform, so these values are taken as they are;
        // a given StartSize is not scaled by the object.
        particle->Position = params.Position.value_or(particle->Position);
        particle->Velocity = params.Velocity.value_or(particle->Velocity);
        particle->Size = params.StartSize.value_or(particle->Size);
        particle->Lifetime = params.StartLifetime.value_or(particle->Lifetime);
        particle->Tint = params.StartColor.value_or(particle->Tint);
        particle->Rotation = params.Rotation.value_or(particle->Rotation);
        particle->AngularVelocity = params.AngularVelocity.value_or(particle->AngularVelocity);
    }
}

void ParticleSystem::OnEnable()
{
    Renderer::OnEnable();
    if (PlayOnEnable)
        Play(false);
}

void ParticleSystem::OnDisable()
{
    Stop(false);
    Clear(false);
    Renderer::OnDisable();
}

bool ParticleSystem::Advance(float deltaTime)
{
    if (deltaTime > 0) {
        // Moving comes before the births, so that a newcomer does not also age by a whole frame.
        MoveParticles(deltaTime);
        if (m_IsPlaying) {
            const Vector3 position = GetTransform().Position();
            const Vector3 travel = position - std::exchange(m_LastPosition, position).value_or(position);
            if (EmissionEnabled)
                EmitContinuously(deltaTime, travel);
            AdvanceCycle(deltaTime);
        } else {
            // Forgets the place while stopped, or the next Play would emit for the distance
            // covered in between.
            m_LastPosition.reset();
        }
    }
    // Play and Spawn wake it again.
    return m_IsPlaying || !m_Particles.empty();
}

void ParticleSystem::MoveParticles(float deltaTime)
{
    if (m_Particles.empty())
        return;
    const Vector3 pull = Gravity * GravityScale + Acceleration;
    // The pull is given in world axes, so for particles that live in the object's space it is
    // turned into that space.
    const Vector3 gain = (WorldSpace ? pull : GetTransform().InverseTransformDirection(pull)) * deltaTime;
    // Exponential decay does not depend on the frame rate: a Drag of 1 leaves about 0.37 of the
    // speed after a second, in one step or in sixty.
    const float kept = std::exp(-Drag * deltaTime);
    const float floor = WorldSpace ? FloorHeight.value_or(-Math::Infinity) : -Math::Infinity;
    for (Particle& particle : m_Particles) {
        particle.Age += deltaTime;
        particle.Velocity = (particle.Velocity + gain) * kept;
        particle.Position += particle.Velocity * deltaTime;
        particle.Rotation += particle.AngularVelocity * deltaTime;
        // Only a falling particle bounces; one already on its way up would be turned back down by
        // Rebound's negative y. A velocity of (2, -4, 0) becomes (1.1, 1.4, 0).
        if (particle.Position.y < floor && particle.Velocity.y < 0) {
            particle.Position.y = floor;
            particle.Velocity *= Rebound;
            particle.AngularVelocity *= Rebound.x;
        }
    }
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
}

void ParticleSystem::EmitContinuously(float deltaTime, const Vector3& travel)
{
    m_Owed += std::max(EmissionRate * deltaTime + RateOverDistance * glm::length(travel), 0.0f);
    // Whole particles above MaxParticles are given up, not postponed, since only the fraction is
    // carried on. At 0.3 a frame, the fourth frame reaches 1.2, emits one and keeps 0.2.
    const int count = std::min(Math::FloorToInt(m_Owed), MaxParticles);
    m_Owed = glm::fract(m_Owed);
    for (int i = count - 1; i >= 0; --i) {
        Particle* particle = Spawn();
        if (!particle)
            return;
        // Each is born at its own moment of the frame, so a fast emitter leaves a stream and not a row of puffs.
        const float earlier = float(i) / float(count);
        particle->Age = earlier * deltaTime;
        // Spawn used the object's present position, so a world-space particle is set back along
        // the travel. Of four, the first is born three quarters of the way back and the last at
        // the present place.
        particle->Position += particle->Velocity * particle->Age - (WorldSpace ? travel * earlier : Vector3(0));
    }
}

void ParticleSystem::AdvanceCycle(float deltaTime)
{
    const float length = std::max(Duration, ShortestCycle);
    float from = m_CycleTime;
    m_CycleTime += deltaTime;
    while (true) {
        // The window includes its start and excludes its end, so consecutive frames do not fire a
        // burst twice. With a length of 1, going from 0.9 to 1.2 checks from 0.9 on, wraps to 0.2
        // and then checks 0 to 0.2.
        for (const ParticleBurst& burst : Bursts)
            if (EmissionEnabled && burst.Time >= from && burst.Time < m_CycleTime)
                Emit(burst.Count);
        if (m_CycleTime < length)
            return;
        if (!Loop)
            return Stop(false);
        m_CycleTime -= length;
        from = 0;
    }
}

Particle* ParticleSystem::Spawn()
{
    // A plain comparison would turn a negative MaxParticles into a huge unsigned number; this one
    // treats it as full.
    if (std::cmp_greater_equal(m_Particles.size(), MaxParticles))
        return nullptr;
    RandomGenerator& random = Graphics::Get().Contents().Randomness;
    const Ray start = Sample(Shape, random);
    Particle particle{.Position = start.Origin,
                      .Velocity = start.Direction * Pick(StartSpeed, random),
                      .Tint = StartColor.Evaluate(random.Value()),
                      .Size = Pick(StartSize, random),
                      .Rotation = Pick(StartRotation, random),
                      .AngularVelocity = Pick(AngularVelocity, random),
                      .Age = 0,
                      .Lifetime = Pick(StartLifetime, random),
                      .Seed = random.Value()};
    if (WorldSpace) {
        const Matrix4& toWorld = GetTransform().LocalToWorld();
        particle.Position = toWorld * Vector4(particle.Position, 1);
        // The 0 leaves out the object's position, but its rotation and scale still act on the
        // velocity.
        particle.Velocity = toWorld * Vector4(particle.Velocity, 0);
        particle.Size *= std::abs(GetTransform().WorldScale().x);
    }
    Wake();
    return &m_Particles.emplace_back(particle);
}

}  // namespace Thalor::Engine
