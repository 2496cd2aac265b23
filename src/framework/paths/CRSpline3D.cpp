/*
 * Runs a smooth curve through the keys. Rebuild completes keys and times and stores the control
 * points, one more than the keys at each end. To evaluate a time, ValidateTime wraps it,
 * ConvertToInterpolationTime turns it into a share u of the spline, and SectionAt picks the four
 * control points and the cubic for u. Moved keys therefore show only after a Rebuild, while
 * changed times count at once.
 */
#include "framework/paths/CRSpline3D.h"

#include "framework/core/math/MathHelper.h"
#include "framework/core/math/Nearness.h"

namespace Thalor::Framework {
namespace {

constexpr size_t PointsPerSection = 4;
constexpr float FinestStep = 0.00001f;

/// The cubic between two keys, and a place V on it.
struct Section {
    // Coefficients of twice the point, which is why Point and Slope halve them.
    Vector3 Cubic, Square, Linear, Constant;
    // Runs from 0 to 1 within the section, and leaves that range when u lies outside 0..1.
    float V;

    Vector3 Point() const { return 0.5f * (Cubic * (V * V * V) + Square * (V * V) + Linear * V + Constant); }
    // The derivative of Point by V, so its unit is length per section.
    Vector3 Slope() const { return 0.5f * Linear + Square * V + 1.5f * Cubic * (V * V); }
};

// The curve spans only the middle two of each four points, so n points make n - 3 sections. With 6
// points and u = 0.5, place is 1.5: section 1 uses points 1 to 4 and V = 0.5 lies between points 2
// and 3.
Section SectionAt(std::span<const Vector3> points, float u)
{
    if (points.size() < PointsPerSection)
        throw std::invalid_argument("lenght of points must be at least 4");
    const int sections = int(points.size() - PointsPerSection) + 1;
    const float place = u * float(sections);
    // At u = 1 the floor equals the number of sections. The clamp keeps the last section, where V
    // is then 1.
    const size_t k = size_t(Math::Clamp(Math::FloorToInt(place), 0, sections - 1));
    const Vector3 a = points[k], b = points[k + 1], c = points[k + 2], d = points[k + 3];
    return {-a + 3.0f * b - 3.0f * c + d, 2.0f * a - 5.0f * b + 4.0f * c - d, c - a, 2.0f * b, place - float(k)};
}

}  // namespace

void CRSpline3D::Rebuild()
{
    if (Keys.empty())
        Keys.push_back(GetTransform().Position());
    // Two keys are the least that GeneratorPathControlPoints accepts. Keys are completed before
    // the times, which are counted against them.
    if (Keys.size() == 1)
        Keys.push_back(Keys.front() + Axis::Forward);
    if (Times.empty())
        Times.push_back(0);
    // Given times stay as they are: {0, 2.5} with four keys becomes {0, 2.5, 3.5, 4.5}.
    while (Times.size() < Keys.size())
        Times.push_back(Times.back() + 1);
    m_PathControlPoints = GeneratorPathControlPoints(Keys);
}

Vector3 CRSpline3D::GetDirection01(float u, float deltaTime) const
{
    u = Math::Clamp01(u);
    // At u = 1 the second sample lies beyond the end, on the prolonged last cubic, so there is
    // still a direction.
    Vector3 direction = Evaluate01(u + (deltaTime < MinDeltaTime ? FinestStep : deltaTime)) - Evaluate01(u);
    MathHelper::NormalizeAndMagnitude(direction);
    return direction;
}

Vector3 CRSpline3D::GetVelocity01(float u) const
{
    return SectionAt(m_PathControlPoints, Math::Clamp01(u)).Slope();
}

float CRSpline3D::ValidateTime(float time) const
{
    const float end = TimeLength();
    // Without a length there is no range to wrap into.
    if (end <= 0)
        return 0;
    if (time >= 0 && time <= end)
        return time;

    const bool isBefore = time < 0;
    // How far the time lies outside, less whole lengths. Under Loop and a length of 10, -3 becomes
    // 7 and 13 becomes 3.
    const float overshoot = Math::Repeat(std::abs(time), end);
    switch (isBefore ? PreWrapMode : PostWrapMode) {
    case WrapMode::Loop: return isBefore ? end - overshoot : overshoot;
    case WrapMode::PingPong: return isBefore ? overshoot : end - overshoot;
    default: return isBefore ? 0 : end;
    }
}

float CRSpline3D::ConvertToInterpolationTime(float time) const
{
    // Both lists are public and may differ in size, so only times that have a key count.
    const auto times = std::span(Times).first(std::min(Times.size(), Keys.size()));
    if (times.size() < 2)
        return 0;
    time = ValidateTime(time);
    // Searches the inner times only, so from[1] exists even at the very end; the times must be
    // rising. For times {0, 1, 3} and time 2, from is index 1, halfway to the next, and the result
    // is 1.5 / 2 = 0.75.
    const auto from = std::lower_bound(times.begin() + 1, times.end() - 1, time) - 1;
    return (float(from - times.begin()) + Math::InverseLerp(from[0], from[1], time)) / float(times.size() - 1);
}

float CRSpline3D::GetPathLength(std::span<const Vector3> waypoints)
{
    float length = 0;
    for (size_t i = 1; i < waypoints.size(); ++i)
        length += glm::distance(waypoints[i - 1], waypoints[i]);
    return length;
}

std::vector<Vector3> CRSpline3D::SmoothCurve(std::span<const Vector3> pathToCurve, int interpolations)
{
    std::vector<Vector3> samples(pathToCurve.size() * size_t(std::max(interpolations, 1)));
    std::vector<Vector3> points;
    for (size_t i = 0; i < samples.size(); ++i) {
        const float t = Math::InverseLerp(0, float(samples.size() - 1), float(i));
        // Refilled for each sample, because the blending below overwrites it.
        points.assign(pathToCurve.begin(), pathToCurve.end());
        // De Casteljau's scheme: each pass blends neighbours and leaves one point fewer, until the
        // first is the result. At t = 0.5, the values 0, 4, 8 become 2, 6 and then 4. The work for
        // the whole curve grows with the cube of the number of points.
        for (size_t left = points.size() - 1; left > 0; --left)
            for (size_t q = 0; q < left; ++q)
                points[q] = (1 - t) * points[q] + t * points[q + 1];
        samples[i] = points.front();
    }
    return samples;
}

Vector3 CRSpline3D::Interpolate(std::span<const Vector3> points, float u)
{
    return SectionAt(points, u).Point();
}

std::vector<Vector3> CRSpline3D::GeneratorPathControlPoints(std::span<const Vector3> pathPoints)
{
    if (pathPoints.size() < 2)
        throw std::invalid_argument("A spline needs at least 2 points");
    const Vector3 first = pathPoints.front(), second = pathPoints[1];
    const Vector3 last = pathPoints.back(), lastButOne = pathPoints[pathPoints.size() - 2];
    const bool isLoop = HasArrived(last, first);

    std::vector<Vector3> points(pathPoints.size() + 2);
    std::ranges::copy(pathPoints, points.begin() + 1);
    // On a closed path the outer points are the neighbours across the joint, so the slope is the
    // same on both sides of it. On an open one the neighbour is mirrored: keys at 0 and 2 put the
    // outer point at -2.
    points.front() = isLoop ? lastButOne : first + (first - second);
    points.back() = isLoop ? second : last + (last - lastButOne);
    return points;
}

}  // namespace Thalor::Framework
