#pragma once

#include "engine/core/Geometry.h"

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace Thalor::Engine {
class Camera;
class RectTransform;
}  // namespace Thalor::Engine

namespace Thalor::Framework::MathHelper {

// Angles, in degrees

/// Yaw: 0 along +z, 90 along +x, in -180..180.
float HorizontalAngle(float x, float z);
inline float HorizontalAngle(Vector3 direction)
{
    return HorizontalAngle(direction.x, direction.z);
}
/// The unsigned angle between two directions as seen from above.
float HorizontalAngle(Vector3 a, Vector3 b);
/// Elevation: positive above the horizon, in -90..90.
float VerticalAngle(Vector3 direction);
/// The signed angle from one direction to another about an axis, in -180..180.
float AngleAroundAxis(Vector3 dirA, Vector3 dirB, Vector3 axis);
/// Takes whole turns off an angle outside -180..180; both ends are kept, so 540 gives 180.
float ClampAngle180(float angle);
/// The same for 0..360.
float ClampAngle360(float angle);

// The ground plane: y is ignored

inline Vector3 HorizontalDirection(Vector3 from, Vector3 to)
{
    return {to.x - from.x, 0, to.z - from.z};
}
/// Zero when one point is above the other.
Vector3 HorizontalDirectionNormalized(Vector3 from, Vector3 to);
inline float HorizontalSqrMagnitude(Vector3 v)
{
    return v.x * v.x + v.z * v.z;
}
inline float HorizontalMagnitude(Vector3 v)
{
    return std::sqrt(HorizontalSqrMagnitude(v));
}
inline float HorizontalSqrDistance(Vector3 a, Vector3 b)
{
    return HorizontalSqrMagnitude(a - b);
}
inline float HorizontalDistance(Vector3 a, Vector3 b)
{
    return HorizontalMagnitude(a - b);
}
/// Points on the unit circle, from +z towards +x. Throws std::invalid_argument for fewer than 3.
std::vector<Vector3> GetCirclePath(int resolution);

// Space

/// Normalises `v` and gives its former length; a length of 0.00001 or less gives zero for both.
float NormalizeAndMagnitude(Vector3& v);
Vector3 ProjectPointOnLine(Vector3 point, Vector3 lineStart, Vector3 lineDirection);
Vector3 ProjectPointOnPlane(const Plane& plane, Vector3 point);
/// To the ray's infinite line.
float DistanceToLine(const Ray& ray, Vector3 point);
Vector3 RotatePointAroundPivot(Vector3 point, Vector3 pivot, Vector3 angles);
Vector2 SmoothStep(Vector2 from, Vector2 to, float t);
Vector3 SmoothStep(Vector3 from, Vector3 to, float t);
inline Vector2 Abs(Vector2 v)
{
    return glm::abs(v);
}
inline Vector3 Abs(Vector3 v)
{
    return glm::abs(v);
}
inline Vector2 Divide(Vector2 divide, Vector2 divisor)
{
    return divide / divisor;
}
inline Vector3 Divide(Vector3 divide, Vector3 divisor)
{
    return divide / divisor;
}

// Cameras. A field of view is the vertical one.

/// The distance at which something of this height fills the view.
float FrameFrustumHeight(float fieldOfView, float frustumHeight);
float FrameFrustumHeight(const Camera& camera, float frustumHeight);
/// The distance at which something of this width fills the view.
float FrameFrustumWidth(float fieldOfView, float aspect, float frustumWidth);
float FrameFrustumWidth(const Camera& camera, float frustumWidth);
float FrustumHeightAtDistance(float fieldOfView, float distance);
float FrustumHeightAtDistance(const Camera& camera, float distance);
float FrustumWidthAtDistance(float fieldOfView, float aspect, float distance);
float FrustumWidthAtDistance(const Camera& camera, float distance);
float OrthographicWidth(float orthographicSize, float screenWidth, float screenHeight);
float OrthographicWidth(const Camera& camera);
/// A canvas element's rectangle in screen pixels, from the top left with y down. The element knows its canvas.
Rect GetScreenRect(const RectTransform& rectTransform);

// The plane

/// Of two infinite lines. On false, `intersection` is `line1Start`.
bool LineLineIntersection(Vector2 line1Start, Vector2 line1End, Vector2 line2Start, Vector2 line2End,
                          Vector2& intersection);
/// Of two segments; those that share an end point do not count as crossing.
bool LineLineSegmentIntersection(Vector2 line1Start, Vector2 line1End, Vector2 line2Start, Vector2 line2End,
                                 Vector2& intersection);
/// Twice the area of the triangle, positive when its corners run counter-clockwise.
float Sign(Vector2 p1, Vector2 p2, Vector2 p3);
bool IsPointInTriangle(Vector2 point, Vector2 a, Vector2 b, Vector2 c);
/// The weights of a, b and c that give p; not finite for a triangle without area.
void Barycentric(Vector2 p, Vector2 a, Vector2 b, Vector2 c, float& u, float& v, float& w);
/// Where the ray from the rectangle's centre through the point leaves the rectangle.
Vector2 IntersectRectWithRayFromCenter(const Rect& rect, Vector2 pointOnRay);
/// 0 inside and on the border.
float DistancePointToRectangle(Vector2 point, const Rect& rect);
/// All zero unless the two overlap; touching is not enough.
Rect Intersect(const Rect& rect1, const Rect& rect2);
Rect Union(const Rect& rect1, const Rect& rect2);

// Numbers

constexpr float MPS_To_KPH(float mps)
{
    return mps * 3.6f;
}
uint32_t GetLayerMask(std::span<const int> layerIndices);
inline uint32_t GetLayerMask(std::initializer_list<int> layerIndices)
{
    return GetLayerMask(std::span(layerIndices));
}
/// A number of bytes for people: "1.5 KB". Throws std::invalid_argument for a negative one.
std::string SizeSuffix(int64_t value, int decimalPlaces = 0);
/// Maps the values onto the range. The span that is mapped reaches up to at least the range's lower bound, and down
/// to at least its upper one; when it is empty, each value gets an equal share of the range.
void Normalize(std::span<float> values, float minNormalizedValue, float maxNormalizedValue);

}  // namespace Thalor::Framework::MathHelper
