/*
 * Gives paths their directions, index wrapping, lengths and sample points, all drawn from the
 * virtual Evaluate, GetTime, Length and TimeLength. Lengths are sums of straight chords between
 * samples, so a bend comes out slightly short. CalcDistance measures one stretch,
 * CalcDeltaDistances calls it for each pair of neighbouring points, and CalcDistances adds those
 * results up.
 */
#include "framework/paths/Path3D.h"

#include "framework/core/math/MathHelper.h"

#include <numeric>

namespace Thalor::Framework {
namespace {

constexpr int MinStepsPerSegment = 10;

}  // namespace

void Path3D::OnCreate()
{
    StaticBehaviour::OnCreate();
    ShowPath = true;
    Rebuild();
}

Vector3 Path3D::GetDirection(float time, float deltaTime) const
{
    // The step is at least MinDeltaTime, since a step of 0 would give two equal points and no
    // direction.
    Vector3 direction = Evaluate(time + std::max(deltaTime, MinDeltaTime)) - Evaluate(time);
    MathHelper::NormalizeAndMagnitude(direction);
    return direction;
}

int Path3D::GetValidIndex(int pointIndex) const
{
    const int length = Length();
    // Keeps the remainder below from dividing by zero.
    if (length == 0)
        return 0;
    if (pointIndex >= 0 && pointIndex < length)
        return pointIndex;

    const bool isBefore = pointIndex < 0;
    const int last = length - 1;
    // Past the end of 4 points, index 5 leaves 1, which gives point 1 under Loop and point 2 under
    // PingPong.
    const int remainder = pointIndex % length;
    switch (isBefore ? PreWrapMode : PostWrapMode) {
    case WrapMode::Loop: return isBefore ? last + remainder : remainder;
    case WrapMode::PingPong: return isBefore ? -remainder : last - remainder;
    default: return isBefore ? 0 : last;
    }
}

float Path3D::CalcDistance(const Path3D& path, float startTime, float endTime, int precision)
{
    float distance = 0;
    float time = startTime;
    Vector3 previous = path.Evaluate(time);
    for (int i = 0; i < precision; ++i) {
        // The last step takes endTime itself, so rounding in the sum neither leaves a gap nor
        // overruns it.
        time = i + 1 < precision ? time + (endTime - startTime) / float(precision) : endTime;
        const Vector3 point = path.Evaluate(time);
        distance += glm::distance(previous, point);
        previous = point;
    }
    return distance;
}

std::vector<float> Path3D::CalcDistances(const Path3D* path, int precision)
{
    std::vector<float> distances = CalcDeltaDistances(path, precision);
    // Sums in place, from steps to distances from the start: 0, 2, 3 becomes 0, 2, 5.
    std::partial_sum(distances.begin(), distances.end(), distances.begin());
    return distances;
}

std::vector<float> Path3D::CalcDeltaDistances(const Path3D* path, int precision)
{
    if (!path)
        return {};
    const int steps = std::max(precision, MinStepsPerSegment);
    std::vector<float> distances;
    // The first point has nothing before it and gets 0, so entry i belongs to point i.
    for (int i = 0; i < path->Length(); ++i)
        distances.push_back(i == 0 ? 0 : CalcDistance(*path, path->GetTime(i - 1), path->GetTime(i), steps));
    return distances;
}

std::vector<Vector3> Path3D::CalcPoints(const Path3D& path, int count)
{
    if (count < 2)
        throw std::invalid_argument("Invalid resolution");
    // Both ends are included, so 5 points on a path of 2 s lie 0.5 s apart. A count of 1 would
    // divide by zero, hence the check.
    const float step = path.TimeLength() / float(count - 1);
    std::vector<Vector3> points;
    float time = 0;
    for (int i = 0; i < count; ++i) {
        points.push_back(path.Evaluate(time));
        // Rounding must not carry the last point past the end, where a looping path starts over.
        time = std::min(time + step, path.TimeLength());
    }
    return points;
}

}  // namespace Thalor::Framework
