#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace Thalor::Engine {

/// A vertex as the GPU reads it.
struct Vertex {
    Vector3 Position;
    Vector3 Normal;
    Vector4 Tint;
    Vector2 Uv;
};

/// Triangles that are built anew for every picture.
struct TriangleStream {
    std::vector<Vertex> Vertices;
    std::vector<uint32_t> Indices;

    uint32_t NextVertex() const { return static_cast<uint32_t>(Vertices.size()); }

    /// Adds the two triangles of a quad whose corners go round clockwise.
    void IndexQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d)
    {
        Indices.insert(Indices.end(), {a, b, c, a, c, d});
    }

    /// Adds a quad that reaches `right` and `up` from its centre and shows the texture between two coordinates.
    void AddQuad(const Vector3& center, const Vector3& right, const Vector3& up, const Vector4& tint,
                 const Vector2& uvMin = {0, 0}, const Vector2& uvMax = {1, 1})
    {
        constexpr Vector3 normal{0, 1, 0};
        const uint32_t first = NextVertex();
        Vertices.push_back({center - right - up, normal, tint, uvMin});
        Vertices.push_back({center - right + up, normal, tint, {uvMin.x, uvMax.y}});
        Vertices.push_back({center + right + up, normal, tint, uvMax});
        Vertices.push_back({center + right - up, normal, tint, {uvMax.x, uvMin.y}});
        IndexQuad(first, first + 1, first + 2, first + 3);
    }

    void Clear()
    {
        Vertices.clear();
        Indices.clear();
    }
};

}  // namespace Thalor::Engine
