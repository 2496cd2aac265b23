/*
 * Builds the vertex data of a few simple shapes and keeps one shared mesh of each. The flat shapes
 * and the cube are put together from AddFace squares, while the sphere is a bent grid. Each
 * accessor builds its mesh on the first call and returns the same pointer from then on, so a
 * change made through it shows wherever the shape is used.
 */
#include "engine/render/MeshShapes.h"

namespace Thalor::Engine::MeshShapes {
namespace {

/// Adds a unit square that faces along `normal`, `distance` out from the origin.
void AddFace(MeshData& data, const Vector3& normal, const Vector3& up, float distance)
{
    // `normal` and `up` must be unit vectors at right angles, or the square is skewed. A normal of
    // (0, 0, -1) with an up of (0, 1, 0) gives a right of (1, 0, 0).
    const Vector3 right = glm::cross(normal, up);
    const auto first = uint32_t(data.Positions.size());
    for (const Vector2& corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        data.Positions.push_back(normal * distance + right * (corner.x - 0.5f) + up * (corner.y - 0.5f));
        data.Normals.push_back(normal);
        data.Uvs.push_back(corner);
    }
    // Each face has four vertices of its own, as neighbours at an edge differ in normal and
    // texture coordinates.
    data.Indices.insert(data.Indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

MeshData Square(const Vector3& normal, const Vector3& up)
{
    MeshData data;
    AddFace(data, normal, up, 0);
    return data;
}

MeshData CubeData()
{
    MeshData data;
    for (const float side : {-1.0f, 1.0f}) {
        AddFace(data, Axis::Right * side, Axis::Up, 0.5f);
        AddFace(data, Axis::Forward * side, Axis::Up, 0.5f);
        // Up would be parallel to this normal and make the cross product zero, so Forward takes
        // its place.
        AddFace(data, Axis::Up * side, Axis::Forward, 0.5f);
    }
    return data;
}

MeshData SphereData()
{
    constexpr uint32_t rings = 10;
    constexpr uint32_t segments = 16;
    MeshData data;
    // Both loops include their end. The last segment repeats the first one's positions with u = 1
    // instead of 0, without which the texture would run backwards across the seam. That makes 11 *
    // 17 = 187 vertices.
    for (uint32_t ring = 0; ring <= rings; ++ring) {
        for (uint32_t segment = 0; segment <= segments; ++segment) {
            const Vector2 uv(float(segment) / segments, float(ring) / rings);
            // The pitch runs from 90 at the first ring through 0 at ring 5 to -90 at the last,
            // from pole to pole.
            const Vector3 normal = Math::Euler(90 - 180 * uv.y, -360 * uv.x, 0) * Axis::Forward;
            const auto here = uint32_t(data.Positions.size());
            const uint32_t above = here + segments + 1;
            data.Positions.push_back(normal * 0.5f);
            data.Normals.push_back(normal);
            data.Uvs.push_back(uv);
            // The last ring and the last segment start no cell. The first cell joins vertices 0,
            // 17, 18 and 0, 18, 1.
            if (ring < rings && segment < segments)
                data.Indices.insert(data.Indices.end(), {here, above, above + 1, here, above + 1, here + 1});
        }
    }
    return data;
}

}  // namespace

const std::shared_ptr<Mesh>& Quad()
{
    static const auto mesh = std::make_shared<Mesh>(Square(-Axis::Forward, Axis::Up));
    return mesh;
}

const std::shared_ptr<Mesh>& Plane()
{
    static const auto mesh = std::make_shared<Mesh>(Square(Axis::Up, Axis::Forward));
    return mesh;
}

const std::shared_ptr<Mesh>& Cube()
{
    static const auto mesh = std::make_shared<Mesh>(CubeData());
    return mesh;
}

const std::shared_ptr<Mesh>& Sphere()
{
    static const auto mesh = std::make_shared<Mesh>(SphereData());
    return mesh;
}

}  // namespace Thalor::Engine::MeshShapes
