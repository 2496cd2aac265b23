#pragma once

#include "engine/core/AnimationCurve.h"
#include "engine/render/Gradient.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include <optional>

namespace Thalor::Engine {

/// A value drawn evenly between two bounds; a single number is that value always.
struct RandomRange {
    float Min;
    float Max;

    constexpr RandomRange(float value = 0) : Min(value), Max(value) {}
    constexpr RandomRange(float min, float max) : Min(min), Max(max) {}
};

/// Where particles are born and which way they leave, in the object's space.
struct EmitterShape {
    enum class Kind : uint8_t {
        Cone,        ///< From a disc, along +z and up to Angle away from it.
        Sphere,      ///< From a ball, outwards.
        Hemisphere,  ///< From the +z half of a ball, outwards.
        Ring,        ///< From a circle round z, outwards and Angle towards +z.
        Box,         ///< From a box, along +z.
    };

    Kind Type = Kind::Cone;
    float Radius = 0;
    float Angle = 25;  ///< Degrees.
    Vector3 Size{1};   ///< Of the box.
};

struct ParticleBurst {
    float Time = 0;  ///< Seconds into each cycle.
    int Count = 0;
};

enum class ParticleFacing : uint8_t {
    Camera,
    Velocity,  ///< Stretched along its motion, the texture's u leading: sparks, rain.
    Up,        ///< Lying flat: shock rings on the ground.
    Emitter,   ///< Across the object's forward direction: marks on a wall.
};

/// Values that replace the system's own for particles emitted by hand. They are in the simulation's space.
struct EmitParams {
    std::optional<Vector3> Position{};
    std::optional<Vector3> Velocity{};
    std::optional<float> StartSize{};
    std::optional<float> StartLifetime{};
    std::optional<Color> StartColor{};
    std::optional<float> Rotation{};
    std::optional<float> AngularVelocity{};
};

struct Particle {
    Vector3 Position;
    Vector3 Velocity;
    Color Tint;
    float Size;
    float Rotation;
    float AngularVelocity;
    float Age;
    float Lifetime;
    float Seed;  ///< 0 to 1; picks its tile of the sheet and its axis of spin.
};

/// Emits, moves and draws particles in game time. Systems with the same material are drawn together.
/// The object's scale scales the whole effect. Disabling it removes its particles.
class ParticleSystem : public Renderer {
public:
    // Emission.
    bool PlayOnEnable = true;
    bool Loop = true;
    float Duration = 1;  ///< Seconds of one cycle.
    bool EmissionEnabled = true;
    float EmissionRate = 10;     ///< Particles a second.
    float RateOverDistance = 0;  ///< Particles for each metre that the object moves.
    std::vector<ParticleBurst> Bursts;
    EmitterShape Shape;
    int MaxParticles = 300;

    // Birth.
    RandomRange StartLifetime = 1;
    RandomRange StartSpeed = 1;
    RandomRange StartSize = 1;        ///< Metres across.
    RandomRange StartRotation = 0;    ///< Degrees.
    RandomRange AngularVelocity = 0;  ///< Degrees a second.
    Gradient StartColor;              ///< Each particle takes a random point of it.

    // Life.
    bool WorldSpace = true;  ///< False: the particles move with the object.
    float GravityScale = 0;
    Vector3 Acceleration{0};           ///< In the world, such as wind.
    float Drag = 0;                    ///< The share of its speed that a particle loses each second.
    std::optional<float> FloorHeight;  ///< World-space particles bounce on this level.
    Gradient ColorOverLifetime;
    AnimationCurve SizeOverLifetime;  ///< A factor over 0 to 1, when it has keys.

    // Drawing.
    ParticleFacing Facing = ParticleFacing::Camera;
    float Stretch = 0.05f;  ///< Seconds of motion that a velocity-facing particle spans.
    int SheetColumns = 1;   ///< The texture may be a sheet of tiles, read from its top left.
    int SheetRows = 1;
    bool AnimateSheet = false;           ///< Plays the tiles over a lifetime, instead of picking one.
    std::shared_ptr<Mesh> ParticleMesh;  ///< Draws each particle as this small mesh, tumbling: shells, debris.

    /// Starts a cycle. These three also reach the systems below this object, unless told not to.
    void Play(bool withChildren = true);
    /// Ends the emission; live particles go on.
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    bool IsPlaying() const { return m_IsPlaying; }

    /// Emits at once, even while stopped or with the emission off.
    void Emit(int count, const EmitParams& params = {});
    std::span<const Particle> Particles() const { return m_Particles; }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;
    void WriteTriangles(TriangleStream& stream, const View& view) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool Advance(float deltaTime) override;
    bool IsEmpty() const override { return m_Particles.empty(); }

private:
    void MoveParticles(float deltaTime);
    void EmitContinuously(float deltaTime, const Vector3& travel);
    void AdvanceCycle(float deltaTime);
    Particle* Spawn();
    Matrix4 SimulationToWorld() const;
    float SizeOf(const Particle& particle) const;
    Vector4 TintOf(const Particle& particle) const;
    void WriteSprites(TriangleStream& stream, const View& view) const;
    void WriteMeshes(TriangleStream& stream) const;

    std::vector<Particle> m_Particles;
    std::optional<Vector3> m_LastPosition;
    float m_CycleTime = 0;
    float m_Owed = 0;  ///< The fraction of a particle left over from earlier frames.
    bool m_IsPlaying = false;
};

}  // namespace Thalor::Engine
