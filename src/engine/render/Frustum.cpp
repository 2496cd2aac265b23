/*
 * Culls boxes against six planes taken from a projection matrix, each with its normal pointing
 * into the volume.
 */
#include "engine/render/Frustum.h"

namespace Thalor::Engine {

Frustum::Frustum(const Matrix4& worldToClip)
{
    const Matrix4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        m_Planes[size_t(2 * axis)] = rows[3] + rows[axis];
        m_Planes[size_t(2 * axis + 1)] = rows[3] - rows[axis];
    }
}

bool Frustum::Intersects(const Bounds& box) const
{
    return std::ranges::all_of(m_Planes, [&](const Vector4& plane) {
        const Vector3 normal(plane);
        // Tests the box corner farthest along the normal; if even that is negative, the box lies
        // wholly outside.
        return glm::dot(normal, box.Center) + glm::dot(glm::abs(normal), box.Extents) + plane.w >= 0;
    });
}

}  // namespace Thalor::Engine
