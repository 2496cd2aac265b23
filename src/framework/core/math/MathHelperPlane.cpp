/*
 * Solves flat geometry: where lines and segments meet, how a point sits in a triangle, and how
 * points and rectangles relate. Both line tests build a Crossing, which turns the second line into
 * the first one's frame, so that meeting the first line simply means y = 0. The triangle functions
 * rest on the signed area from Sign.
 */
#include "framework/core/math/MathHelper.h"

namespace Thalor::Framework::MathHelper {
namespace {

/// A second line, in a frame where the first runs along x from the origin.
struct Crossing {
    // Must stay declared first: members are initialised in this order, and Turn reads it while
    // Start and End are set.
    Vector2 Direction;  ///< Of the first line.
    Vector2 Start;
    Vector2 End;

    // The first line needs a length to divide by; both callers rule out equal ends beforehand.
    Crossing(Vector2 line1Start, Vector2 line1End, Vector2 line2Start, Vector2 line2End)
        : Direction((line1End - line1Start) / glm::distance(line1Start, line1End)),
          Start(Turn(line2Start - line1Start)), End(Turn(line2End - line1Start))
    {}

    Vector2 Turn(Vector2 offset) const
    {
        return {glm::dot(offset, Direction), offset.y * Direction.x - offset.x * Direction.y};
    }
    /// How far along the first line the two meet.
    float Position() const { return End.x + End.y * (Start.x - End.x) / (End.y - Start.y); }
};

}  // namespace

bool LineLineIntersection(Vector2 line1Start, Vector2 line1End, Vector2 line2Start, Vector2 line2End,
                          Vector2& intersection)
{
    intersection = line1Start;
    if (line1Start == line1End || line2Start == line2End)
        return false;
    const Crossing crossing(line1Start, line1End, line2Start, line2End);
    if (crossing.Start.y == crossing.End.y)
        return false;
    // In that frame, a second line from (1, -1) to (3, 1) gives 3 + 1 * (1 - 3) / (1 + 1) = 2
    // units along the first.
    intersection += crossing.Direction * crossing.Position();
    return true;
}

bool LineLineSegmentIntersection(Vector2 line1Start, Vector2 line1End, Vector2 line2Start, Vector2 line2End,
                                 Vector2& intersection)
{
    intersection = line1Start;
    const bool shareAnEnd =
        line1Start == line2Start || line1Start == line2End || line1End == line2Start || line1End == line2End;
    if (line1Start == line1End || line2Start == line2End || shareAnEnd)
        return false;
    const Crossing crossing(line1Start, line1End, line2Start, line2End);
    // An end exactly on the first line counts with the positive side. Past this test the two y
    // values differ, so Position does not divide by zero.
    if ((crossing.Start.y < 0) == (crossing.End.y < 0))
        return false;
    const float position = crossing.Position();
    if (position < 0 || position > glm::distance(line1Start, line1End))
        return false;
    intersection += crossing.Direction * position;
    return true;
}

float Sign(Vector2 p1, Vector2 p2, Vector2 p3)
{
    return (p1.x - p3.x) * (p2.y - p3.y) - (p2.x - p3.x) * (p1.y - p3.y);
}

// Inside means that the three signs agree, so either winding works. A zero counts as not negative:
// the border belongs to a counter-clockwise triangle but not to a clockwise one.
bool IsPointInTriangle(Vector2 point, Vector2 a, Vector2 b, Vector2 c)
{
    const bool side = Sign(point, a, b) < 0;
    return side == (Sign(point, b, c) < 0) && side == (Sign(point, c, a) < 0);
}

void Barycentric(Vector2 p, Vector2 a, Vector2 b, Vector2 c, float& u, float& v, float& w)
{
    // A corner gets exact weights without dividing by the area.
    if (p == a || p == b || p == c) {
        v = p != a && p == b ? 1 : 0;
        w = p != a && p != b ? 1 : 0;
    } else {
        const float area = Sign(a, b, c);
        // The weight of b is the share of the area that p spans with the opposite side. For a (0,
        // 0), b (1, 0), c (0, 1) and p (0.25, 0.5), v is 0.25, w is 0.5 and u is 0.25.
        v = Sign(a, p, c) / area;
        w = Sign(a, b, p) / area;
    }
    u = 1 - v - w;
}

Vector2 IntersectRectWithRayFromCenter(const Rect& rect, Vector2 pointOnRay)
{
    const Vector2 center = rect.Center();
    const Vector2 direction = pointOnRay - center;
    // How many times the direction fits before it meets a vertical or a horizontal edge; the
    // smaller count is the edge met first. A 4 by 2 rectangle and direction (1, 1) give (2, 1), so
    // the ray leaves through a horizontal edge.
    const Vector2 reach = (rect.Max() - center) / glm::abs(direction);
    if (reach.x < reach.y)
        return {direction.x > 0 ? rect.XMax() : rect.X, direction.y * reach.x + center.y};
    return {direction.x * reach.y + center.x, direction.y > 0 ? rect.YMax() : rect.Y};
}

float DistancePointToRectangle(Vector2 point, const Rect& rect)
{
    const Vector2 nearest(Math::Clamp(point.x, rect.X, rect.XMax()), Math::Clamp(point.y, rect.Y, rect.YMax()));
    return glm::distance(point, nearest);
}

Rect Intersect(const Rect& rect1, const Rect& rect2)
{
    const Rect overlap = rect1.Intersection(rect2);
    return overlap.Width > 0 && overlap.Height > 0 ? overlap : Rect{};
}

Rect Union(const Rect& rect1, const Rect& rect2)
{
    // An all-zero rectangle is not skipped, so uniting with an empty result of Intersect stretches
    // the union to the origin.
    return Rect::FromCorners(glm::min(rect1.Min(), rect2.Min()), glm::max(rect1.Max(), rect2.Max()));
}

}  // namespace Thalor::Framework::MathHelper
