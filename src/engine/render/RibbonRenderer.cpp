/*
 * Turns a row of points into a strip of quads that faces the eye. Submit() only promises the
 * triangles; WriteRibbon() makes them for one view, two vertices for each point, and BoundsOf()
 * gives a box with room for the strip's width.
 */
#include "engine/render/RibbonRenderer.h"

#include "engine/render/ColorSpace.h"
#include "engine/render/DrawList.h"
#include "engine/render/View.h"

namespace Thalor::Engine {

void RibbonRenderer::Submit(DrawList& list) const
{
    list.AddStreamed(MaterialAt(0));
}

Bounds RibbonRenderer::BoundsOf(std::span<const Vector3> points, const Matrix4& toWorld) const
{
    if (points.empty())
        return {GetTransform().Position()};
    Bounds box{points.front()};
    for (const Vector3& point : points)
        box.Encapsulate(point);
    box = box.Transformed(toWorld);
    // Added after the transform, because widths are in metres whatever the scale. Widths 1 and 3
    // with a multiplier of 2 add 0.5 * 2 * 3 = 3.
    box.Extents += 0.5f * WidthMultiplier * std::max(StartWidth, EndWidth);
    return box;
}

void RibbonRenderer::WriteRibbon(TriangleStream& stream, const View& view, std::span<const Vector3> points,
                                 const Matrix4& toWorld) const
{
    const auto pointAt = [&](size_t i) {
        return Vector3(toWorld * Vector4(points[std::min(i, points.size() - 1)], 1));
    };
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i)
        length += glm::distance(pointAt(i - 1), pointAt(i));
    // Also stops an empty list, before pointAt(0) could index it, and a NaN length, before
    // anything is divided by it.
    if (!(length > 0))
        return;

    float covered = 0;
    // Starting on the first point makes its step 0 long and its direction that of the first
    // segment.
    Vector3 previous = pointAt(0);
    Vector3 side = view.Up;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vector3 point = pointAt(i);
        const Vector3 toEye = Math::Normalized(view.Eye - point);
        // Where the strip heads straight at the eye, or two points coincide, it keeps the side it had.
        const Vector3 across = Math::Normalized(glm::cross(Math::Normalized(pointAt(i + 1) - previous), toEye));
        if (across != Vector3(0))
            side = across;
        covered += glm::distance(previous, point);
        previous = point;

        const float share = covered / length;
        const Vector3 reach = side * (0.5f * WidthMultiplier * Math::Lerp(StartWidth, EndWidth, share));
        const Vector4 tint = ToLinear(Colors.Evaluate(share));
        // With a TileLength of 2, a point 5 metres along gets u = 2.5.
        const float u = TileLength > 0 ? covered / TileLength : share;
        const uint32_t first = stream.NextVertex();
        stream.Vertices.push_back({point - reach, toEye, tint, {u, 0}});
        stream.Vertices.push_back({point + reach, toEye, tint, {u, 1}});
        // Joins this pair to the one before: with first = 6 the quad is 4, 5, 7, 6.
        if (i > 0)
            stream.IndexQuad(first - 2, first - 1, first + 1, first);
    }
}

}  // namespace Thalor::Engine
