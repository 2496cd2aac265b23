/*
 * Implements the scalar, vector and rotation helpers on top of a few templates and functions
 * private to this file. Degenerate input such as a zero vector, an empty range or NaN is caught
 * before it reaches a division or conversion that could not handle it. Vector directions pass
 * through Normalized, whose exact zero result callers test for, and degrees become radians only at
 * the calls to GLM and the standard library.
 */
#include "engine/core/Math.h"

namespace Thalor::Engine::Math {
namespace {

/// Below this a vector has no usable direction.
constexpr float TinyLength = 1e-5f;

template <class Vector>
Vector NormalizedOrZero(Vector v)
{
    const float length = glm::length(v);
    return length > TinyLength ? v / length : Vector(0);
}

template <class Vector>
Vector Shortened(Vector v, float maxLength)
{
    const float length = glm::length(v);
    return length > maxLength && length > 0 ? v / length * maxLength : v;
}

// Steps the exact solution of a critically damped spring, so the result stays stable for long
// frames. The offset is cut to maxSpeed * smoothTime, which limits the speed: from 0 to 100 with
// speed 10 and time 0.5, the spring aims at 5 for this step.
template <class Value>
Value Spring(Value current, Value target, Value& velocity, float smoothTime, float maxSpeed, float deltaTime)
{
    if (deltaTime <= 0)
        return current;

    smoothTime = std::max(smoothTime, 1e-4f);
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * deltaTime);
    const Value offset = Shortened(current - target, maxSpeed * smoothTime);
    const Value drift = (velocity + offset * stiffness) * deltaTime;
    const Value next = current - offset + (offset + drift) * decay;
    velocity = (velocity - drift * stiffness) * decay;

    // Positive when next lies beyond the target as seen from current; the value then lands on the
    // target and the velocity is dropped, so it cannot swing back.
    const bool overshot = glm::dot(target - current, next - target) > 0;
    if (!overshot)
        return next;
    velocity = Value(0);
    return target;
}

Vector3 AnyPerpendicular(Vector3 unit)
{
    // Forward replaces Up when unit is nearly vertical, since the cross product of near-parallel
    // vectors is close to zero.
    return glm::normalize(glm::cross(std::abs(unit.y) < 0.9f ? Axis::Up : Axis::Forward, unit));
}

float PositiveDegrees(float radians)
{
    const float degrees = radians * RadToDeg;
    // Rounding noise just below zero must read as 0, not as 360.
    return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

float InverseLerp(float from, float to, float value)
{
    // Also works on a descending range: from 10 to 0, the value 2.5 gives 0.75.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float SmoothStep(float from, float to, float t)
{
    t = Clamp01(t);
    return Lerp(from, to, t * t * (3 - 2 * t));
}

bool Approximately(float a, float b)
{
    // The tolerance scales with the larger operand, so only zero itself is approximately equal to
    // zero.
    return std::abs(b - a) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

int32_t TruncateToInt(double value)
{
    using Limits = std::numeric_limits<int32_t>;
    // Clamping happens in double, which holds both limits exactly; casting NaN or an out-of-range
    // value would be undefined.
    return std::isnan(value) ? 0 : int32_t(Clamp(value, Limits::min(), Limits::max()));
}

int32_t FloorToInt(double value)
{
    return TruncateToInt(std::floor(value));
}

int32_t CeilToInt(double value)
{
    return TruncateToInt(std::ceil(value));
}

int32_t RoundToInt(double value)
{
    return TruncateToInt(std::nearbyint(value));
}

float Repeat(float value, float length)
{
    // floor makes negative values wrap upwards: -30 in 360 gives 330. The clamp catches rounding
    // at the ends.
    return length > 0 ? Clamp(value - std::floor(value / length) * length, 0, length) : 0;
}

float PingPong(float value, float length)
{
    // A triangle wave with period 2 * length: value 7 with length 5 gives 5 - |7 - 5| = 3.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float from, float to)
{
    // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t)
{
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowards(float current, float target, float maxStep)
{
    // A negative maxStep moves away from the target.
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep)
{
    const float distance = glm::distance(current, target);
    return distance <= maxStep || distance == 0 ? target : current + (target - current) / distance * maxStep;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime)
{
    return Spring(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

Vector2 Normalized(Vector2 v)
{
    return NormalizedOrZero(v);
}

Vector3 Normalized(Vector3 v)
{
    return NormalizedOrZero(v);
}

Vector2 ClampLength(Vector2 v, float maxLength)
{
    return Shortened(v, maxLength);
}

Vector3 ClampLength(Vector3 v, float maxLength)
{
    return Shortened(v, maxLength);
}

Vector3 ProjectOnPlane(Vector3 v, Vector3 normal)
{
    const Vector3 unit = Normalized(normal);
    return v - unit * glm::dot(v, unit);
}

// atan2 keeps its precision near 0 and 180 degrees, where acos loses it, and needs no unit
// vectors.
float Angle(Vector3 a, Vector3 b)
{
    // Adding zero turns a dot product of -0 into 0, which atan2 would otherwise read as a half turn.
    return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b) + 0.0f) * RadToDeg;
}

float Angle(Vector2 a, Vector2 b)
{
    return Angle(Vector3(a, 0), Vector3(b, 0));
}

Quaternion Euler(float pitch, float yaw, float roll)
{
    // Quaternion products act from right to left, so the first turn, roll, stands last.
    return glm::angleAxis(yaw * DegToRad, Axis::Up) * glm::angleAxis(pitch * DegToRad, Axis::Right) *
           glm::angleAxis(roll * DegToRad, Axis::Forward);
}

Vector3 EulerAngles(Quaternion rotation)
{
    const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
    const Vector3 right = axes[0];
    const Vector3 up = axes[1];
    const Vector3 forward = axes[2];

    // Never negative, so pitch stays within 90 degrees of the horizon: looking 30 degrees up reads
    // as 330.
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = PositiveDegrees(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll turn about the same axis: all of it counts as yaw.
    if (level < 1e-4f)
        return {pitch, PositiveDegrees(std::atan2(-right.z, right.x)), 0};
    return {pitch, PositiveDegrees(std::atan2(forward.x, forward.z)), PositiveDegrees(std::atan2(right.y, up.y))};
}

Quaternion AngleAxis(float angle, Vector3 axis)
{
    const Vector3 unit = Normalized(axis);
    return unit == Vector3(0) ? Quaternion() : glm::angleAxis(angle * DegToRad, unit);
}

Quaternion LookRotation(Vector3 forward, Vector3 up)
{
    const Vector3 z = Normalized(forward);
    if (z == Vector3(0))
        return {};
    // The order of the operands matters: Up cross Forward is Right.
    const Vector3 x = Normalized(glm::cross(up, z));
    // Forward is parallel to up or up is zero, so roll is undefined and the shortest turn serves
    // instead.
    if (x == Vector3(0))
        return FromToRotation(Axis::Forward, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quaternion FromToRotation(Vector3 from, Vector3 to)
{
    from = Normalized(from);
    to = Normalized(to);
    const float cosine = glm::dot(from, to);
    // For opposite directions both parts of the quaternion below vanish, so any perpendicular axis
    // serves for the half turn.
    if (cosine < -0.999999f)
        return AngleAxis(180, AnyPerpendicular(from));
    // 1 + cosine and the cross product are in the ratio of the half angle's cosine and sine, so
    // normalizing suffices. A zero input gives the identity.
    return glm::normalize(Quaternion(1 + cosine, glm::cross(from, to)));
}

Quaternion Lerp(Quaternion from, Quaternion to, float t)
{
    t = Clamp01(t);
    // q and -q are the same rotation; flipping the sign when the dot product is negative takes the
    // shorter arc.
    return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Quaternion Slerp(Quaternion from, Quaternion to, float t)
{
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float Angle(Quaternion a, Quaternion b)
{
    const Quaternion turn = glm::conjugate(a) * b;
    // The quaternion holds the half angle; the absolute w keeps the result within 0..180.
    return 2 * std::atan2(glm::length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * RadToDeg;
}

Quaternion RotateTowards(Quaternion current, Quaternion target, float maxAngle)
{
    const float angle = Angle(current, target);
    // With 90 degrees to go and maxAngle 30, t is 1/3. A negative maxAngle clamps to t = 0 and
    // stays put.
    return angle <= maxAngle || angle == 0 ? target : Slerp(current, target, maxAngle / angle);
}

Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale)
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The arguments are columns, so scaling each rotated axis equals scaling before the rotation.
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

}  // namespace Thalor::Engine::Math
