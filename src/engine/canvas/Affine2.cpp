/*
 * Builds maps that keep a pivot in place, and derives bounds and inverses from the axes and
 * origin.
 */
#include "engine/canvas/Affine2.h"

namespace Thalor::Engine {

Affine2 Affine2::Scaling(Vector2 scale, Vector2 pivot)
{
    // The pivot maps to itself: pivot 10 and scale 2 give origin -10, and 10 * 2 - 10 is 10 again.
    return {{scale.x, 0}, {0, scale.y}, pivot - pivot * scale};
}

Affine2 Affine2::Turning(float degrees, Vector2 pivot)
{
    const float sine = std::sin(degrees * Math::DegToRad);
    const float cosine = std::cos(degrees * Math::DegToRad);
    return Affine2{{cosine, sine}, {-sine, cosine}, pivot} * Moving(-pivot);
}

Rect Affine2::BoundsOf(const Rect& rect) const
{
    const Vector2 corner = Apply(rect.Min());
    const Vector2 across = AxisX * rect.Width;
    const Vector2 up = AxisY * rect.Height;
    // The mapped rectangle is a parallelogram, so each edge vector widens the bounds on the side
    // to which it points.
    return Rect::FromCorners(corner + glm::min(across, 0.0f) + glm::min(up, 0.0f),
                             corner + glm::max(across, 0.0f) + glm::max(up, 0.0f));
}

std::optional<Affine2> Affine2::Inverse() const
{
    const float determinant = AxisX.x * AxisY.y - AxisX.y * AxisY.x;
    // Also turns away subnormal, infinite and NaN determinants, whose division would give useless
    // axes.
    if (!std::isnormal(determinant))
        return std::nullopt;
    Affine2 inverse{Vector2(AxisY.y, -AxisX.y) / determinant, Vector2(-AxisY.x, AxisX.x) / determinant};
    inverse.Origin = -inverse.ApplyToDirection(Origin);
    return inverse;
}

}  // namespace Thalor::Engine
