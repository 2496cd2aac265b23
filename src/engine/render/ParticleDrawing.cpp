/*
 * Turns live particles into triangles and works out the box they fill. Submit lists just a
 * material; WriteTriangles makes the geometry later, as sprites must know the view they turn to.
 * Particles are kept in simulation space, which is the world or the emitter's own space, and
 * SimulationToWorld bridges the two for the box, the sprites and the meshes alike. Size and tint
 * follow curves over the share of its life that a particle has spent.
 */
#include "engine/render/ColorSpace.h"
#include "engine/render/DrawList.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/View.h"

namespace Thalor::Engine {
namespace {

float LifeShare(const Particle& particle)
{
    // A lifetime of 0 takes the second branch, so it is never divided by.
    return particle.Age < particle.Lifetime ? particle.Age / particle.Lifetime : 1;
}

/// The directions of a sprite's right and up before it is turned.
std::pair<Vector3, Vector3> SpriteAxes(ParticleFacing facing, const View& view, const Transform& emitter)
{
    if (facing == ParticleFacing::Up)
        return {Axis::Right, Axis::Forward};
    if (facing == ParticleFacing::Emitter)
        return {-emitter.Right(), emitter.Up()};
    // Velocity starts from these axes too, and keeps them when WriteSprites finds no direction for
    // the streak.
    return {view.Right, view.Up};
}

/// The part of the texture that holds one tile; `share` runs through the sheet from its top left.
Rect SheetTile(int columns, int rows, float share)
{
    columns = std::max(columns, 1);
    rows = std::max(rows, 1);
    // A share of 1 would name a tile past the end, hence the limit. In a sheet of 4 columns and 2
    // rows, 0.5 gives tile 4, the first of the lower row. Rows count from the top but texture
    // coordinates from the bottom, so its corner is (0, 0) and its size 0.25 by 0.5.
    const int tile = std::min(int(share * float(columns * rows)), columns * rows - 1);
    const Vector2 size = 1.0f / Vector2(columns, rows);
    return {float(tile % columns) * size.x, float(rows - 1 - tile / columns) * size.y, size.x, size.y};
}

Vector3 SpinAxis(float seed)
{
    // The x and z parts are the sine and cosine of one angle, so the vector is at least 1 long and
    // can always be normalized. A seed always gives the same axis, which keeps a particle from
    // wobbling between frames.
    return glm::normalize(Vector3(std::sin(seed * 91), std::cos(seed * 57), std::cos(seed * 91)));
}

}  // namespace

Bounds ParticleSystem::WorldBounds() const
{
    // With no particles the corners below would stay infinite, so the box shrinks to the emitter's
    // position.
    if (m_Particles.empty())
        return {GetTransform().Position()};
    const float stretch = Facing == ParticleFacing::Velocity ? Stretch : 0;
    // With keys, the highest one scales the size; without a curve the size counts as it is.
    float growth = SizeOverLifetime.IsEmpty() ? 1.0f : 0.0f;
    for (const CurveKey& key : SizeOverLifetime.Keys())
        growth = std::max(growth, key.Value);

    Vector3 min(Math::Infinity);
    Vector3 max(-Math::Infinity);
    for (const Particle& particle : m_Particles) {
        // A full size is more than a turned sprite needs: at size 2 its corner lies 1.41 from the
        // centre. The stretch term covers the tail that WriteSprites draws behind the particle.
        const Vector3 reach = glm::abs(particle.Velocity) * stretch + std::abs(particle.Size) * growth;
        min = glm::min(min, particle.Position - reach);
        max = glm::max(max, particle.Position + reach);
    }
    return Bounds::FromCorners(min, max).Transformed(SimulationToWorld());
}

void ParticleSystem::Submit(DrawList& list) const
{
    list.AddStreamed(MaterialAt(0));
}

void ParticleSystem::WriteTriangles(TriangleStream& stream, const View& view) const
{
    if (ParticleMesh)
        WriteMeshes(stream);
    else
        WriteSprites(stream, view);
}

Matrix4 ParticleSystem::SimulationToWorld() const
{
    return WorldSpace ? Matrix4(1) : GetTransform().LocalToWorld();
}

float ParticleSystem::SizeOf(const Particle& particle) const
{
    return particle.Size * (SizeOverLifetime.IsEmpty() ? 1 : SizeOverLifetime.Evaluate(LifeShare(particle)));
}

Vector4 ParticleSystem::TintOf(const Particle& particle) const
{
    // The two colours are multiplied as display colours and converted afterwards; the other order
    // would give a different tint.
    return ToLinear(particle.Tint * ColorOverLifetime.Evaluate(LifeShare(particle)));
}

void ParticleSystem::WriteSprites(TriangleStream& stream, const View& view) const
{
    const Matrix4 toWorld = SimulationToWorld();
    // Sprites take their scale from the x axis alone, so uneven scaling does not distort them.
    const float halfScale = 0.5f * glm::length(Vector3(toWorld[0]));
    const auto [flatRight, flatUp] = SpriteAxes(Facing, view, GetTransform());
    for (const Particle& particle : m_Particles) {
        Vector3 center(toWorld * Vector4(particle.Position, 1));
        const float half = SizeOf(particle) * halfScale;
        const float angle = particle.Rotation * Math::DegToRad;
        const Vector2 turn = Vector2(std::cos(angle), std::sin(angle)) * half;
        // A rotation of 90 turns up into right and right into down, which is clockwise.
        Vector3 right = flatRight * turn.x - flatUp * turn.y;
        Vector3 up = flatUp * turn.x + flatRight * turn.y;

        if (Facing == ParticleFacing::Velocity) {
            const Vector3 streak(toWorld * Vector4(particle.Velocity * (0.5f * Stretch), 0));
            const Vector3 toEye = Math::Normalized(view.Eye - center);
            const Vector3 across = Math::Normalized(glm::cross(streak, toEye));
            // There is no such direction when the particle rests or flies straight along the line
            // of sight. It is then drawn as an ordinary sprite.
            if (across != Vector3(0)) {
                // The streak gets half a size more at both ends, and moving the centre back puts
                // its front at the particle. With a velocity of 10 along x, a Stretch of 0.2, size
                // 1 and no scaling, it runs from 2.5 behind the particle to 0.5 ahead.
                right = streak + glm::cross(toEye, across) * half;
                up = across * half;
                center -= streak;
            }
        }
        // An animated sheet plays once over the particle's life; otherwise the seed picks one tile
        // for good.
        const Rect tile = SheetTile(SheetColumns, SheetRows, AnimateSheet ? LifeShare(particle) : particle.Seed);
        stream.AddQuad(center, right, up, TintOf(particle), tile.Min(), tile.Max());
    }
}

void ParticleSystem::WriteMeshes(TriangleStream& stream) const
{
    const MeshData& shape = ParticleMesh->Data();
    const Matrix4 toWorld = SimulationToWorld();
    for (const Particle& particle : m_Particles) {
        const Quaternion spin = Math::AngleAxis(particle.Rotation, SpinAxis(particle.Seed));
        const Matrix4 placement = toWorld * Math::Compose(particle.Position, spin, Vector3(SizeOf(particle)));
        const Vector4 tint = TintOf(particle);
        // Read before the vertices are added, because the shape's indices count from 0 for each
        // copy. In an empty stream, the second copy of a 24-vertex shape starts at 24.
        const uint32_t first = stream.NextVertex();
        for (size_t i = 0; i < shape.Positions.size(); ++i) {
            const Vertex vertex = shape.VertexAt(i);
            stream.Vertices.push_back({placement * Vector4(vertex.Position, 1), placement * Vector4(vertex.Normal, 0),
                                       vertex.Tint * tint, vertex.Uv});
        }
        // All of the shape's sub-meshes go in together, under the one material that Submit lists.
        for (const uint32_t index : shape.Indices)
            stream.Indices.push_back(first + index);
    }
}

}  // namespace Thalor::Engine
