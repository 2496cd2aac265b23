/*
 * Stateless helpers for angles, directions, projections, layer masks and number scaling. Both
 * angle clamps rest on WrapAngle, while AngleAroundAxis and ProjectPointOnLine rest on Project, so
 * a change to either helper reaches its callers' edge cases too.
 */
#include "framework/core/math/MathHelper.h"

#include "engine/core/Strings.h"
#include "engine/scene/SceneObject.h"

namespace Thalor::Framework::MathHelper {
namespace {

constexpr float FullTurn = 360;

/// Into `low`..`low` + 360, as adding or subtracting whole turns until it fits would.
float WrapAngle(float angle, float low)
{
    const float high = low + FullTurn;
    // Both ends count as inside, so -180 and 180 each stay as they are. NaN and infinities are
    // returned unchanged.
    if (!std::isfinite(angle) || (angle >= low && angle <= high))
        return angle;
    const float rest = std::fmod(angle, FullTurn) + 0.0f;  // Adding 0 turns -0 into 0.
    // Repeated subtraction would stop at the upper end, hence the case for `low`: from 0, 720
    // leaves 0 and returns 360. From -180, 550 leaves 190, which is too high, and returns -170.
    if (angle > high)
        return rest > high ? rest - FullTurn : (rest == low ? high : rest);
    // The remainder keeps the angle's sign: from 0, -450 leaves -90 and returns 270.
    return rest < low ? rest + FullTurn : rest;
}

/// Zero for a zero direction.
Vector3 Project(Vector3 v, Vector3 direction)
{
    const float squaredLength = Math::SquaredLength(direction);
    // Dividing by the squared length lets `direction` have any length: (3, 4, 0) on (2, 0, 0)
    // gives 2 * 6 / 4 = 3 along x.
    return squaredLength > 0 ? direction * glm::dot(v, direction) / squaredLength : Vector3(0);
}

}  // namespace

float HorizontalAngle(float x, float z)
{
    // With x as the first argument, 0 points along +z and 90 along +x.
    return std::atan2(x, z) * Math::RadToDeg;
}

float HorizontalAngle(Vector3 a, Vector3 b)
{
    return Math::Angle(Vector2(a.x, a.z), Vector2(b.x, b.z));
}

float VerticalAngle(Vector3 direction)
{
    return std::atan2(direction.y, HorizontalMagnitude(direction)) * Math::RadToDeg;
}

float AngleAroundAxis(Vector3 dirA, Vector3 dirB, Vector3 axis)
{
    // Taking out the parts along the axis leaves only the turn around it. The cross product then
    // gives the sign: around +y, from +z to +x is positive.
    const Vector3 a = dirA - Project(dirA, axis);
    const Vector3 b = dirB - Project(dirB, axis);
    return Math::Angle(a, b) * Math::Sign(glm::dot(axis, glm::cross(a, b)));
}

float ClampAngle180(float angle)
{
    return WrapAngle(angle, -FullTurn / 2);
}

float ClampAngle360(float angle)
{
    return WrapAngle(angle, 0);
}

Vector3 HorizontalDirectionNormalized(Vector3 from, Vector3 to)
{
    Vector3 direction = HorizontalDirection(from, to);
    NormalizeAndMagnitude(direction);
    return direction;
}

std::vector<Vector3> GetCirclePath(int resolution)
{
    // Checked before the vector is sized, where a negative count would become a huge one.
    if (resolution < 3)
        throw std::invalid_argument("Invalid resolution - must be at least 3");
    const float step = 2 * Math::Pi / float(resolution);
    std::vector<Vector3> points(resolution);
    float angle = 0;
    for (Vector3& point : points) {
        // Starts at +z and turns towards +x. The first point is not repeated at the end, so a
        // closed outline must join the last to the first.
        point = {std::sin(angle), 0, std::cos(angle)};
        angle += step;
    }
    return points;
}

float NormalizeAndMagnitude(Vector3& v)
{
    constexpr float ShortestLength = 1e-5f;
    const float length = glm::length(v);
    // A vector of length 1e-5 or less becomes zero and reports 0, which avoids dividing by almost
    // nothing. (3, 0, 4) becomes (0.6, 0, 0.8) and reports 5.
    const bool hasDirection = length > ShortestLength;
    v = hasDirection ? v * (1 / length) : Vector3(0);
    return hasDirection ? length : 0;
}

Vector3 ProjectPointOnLine(Vector3 point, Vector3 lineStart, Vector3 lineDirection)
{
    return lineStart + Project(point - lineStart, lineDirection);
}

Vector3 ProjectPointOnPlane(const Plane& plane, Vector3 point)
{
    return point - plane.Normal * plane.SignedDistance(point);
}

float DistanceToLine(const Ray& ray, Vector3 point)
{
    // This is the distance only for a direction of length 1. The line runs both ways, so points
    // behind the origin are measured as well.
    return glm::length(glm::cross(ray.Direction, point - ray.Origin));
}

Vector3 RotatePointAroundPivot(Vector3 point, Vector3 pivot, Vector3 angles)
{
    return pivot + Math::Euler(angles) * (point - pivot);
}

Vector2 SmoothStep(Vector2 from, Vector2 to, float t)
{
    return glm::mix(from, to, Math::SmoothStep(0, 1, t));
}

Vector3 SmoothStep(Vector3 from, Vector3 to, float t)
{
    return glm::mix(from, to, Math::SmoothStep(0, 1, t));
}

uint32_t GetLayerMask(std::span<const int> layerIndices)
{
    LayerMask mask = 0;
    for (const int layer : layerIndices)
        mask |= MaskOf(layer);
    return mask;
}

std::string SizeSuffix(int64_t value, int decimalPlaces)
{
    constexpr std::array SizeSuffixes = {"bytes", "KB", "MB", "GB", "TB", "PB", "EB", "ZB", "YB"};
    constexpr double UnitStep = 1024;
    if (value < 0)
        throw std::invalid_argument("value: Bytes should not be negative");
    double amount = double(value);
    size_t unit = 0;
    // The largest int64_t is about 8 EB, so `unit` stops at 6, inside the table.
    for (; amount >= UnitStep; ++unit)
        amount /= UnitStep;
    // Under the default rounding mode halves go to the even digit: 1280 bytes are 1.25 KB, and one
    // decimal gives 12.5, then 12, then 1.2.
    const double scale = std::pow(10.0, std::clamp(decimalPlaces, 0, std::numeric_limits<double>::digits10));
    return fmt::format("{} {}", Strings::ToString(std::nearbyint(amount * scale) / scale), SizeSuffixes[unit]);
}

void Normalize(std::span<float> values, float minNormalizedValue, float maxNormalizedValue)
{
    if (values.empty())
        return;
    // Both bounds are taken before the loop, which overwrites the values they come from.
    const float high = std::max(minNormalizedValue, std::ranges::max(values));
    const float low = std::min(maxNormalizedValue, std::ranges::min(values));
    const float range = maxNormalizedValue - minNormalizedValue;
    // Without a spread the division would be by zero, so each value gets an equal share of the
    // range: four values of 0.5, scaled to 0..1, become 0.25 each.
    for (float& value : values)
        value = (high > low ? range * (value - low) / (high - low) : range * (1 / float(values.size()))) +
                minNormalizedValue;
}

}  // namespace Thalor::Framework::MathHelper
