#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace Thalor::Engine {

// Left-handed: x right, y up, z forward. Vectors start at zero; quaternions and matrices at the identity.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;  ///< Its constructor takes w first.
using Matrix4 = glm::mat4;

namespace Axis {
inline constexpr Vector3 Right{1, 0, 0};
inline constexpr Vector3 Up{0, 1, 0};
inline constexpr Vector3 Forward{0, 0, 1};
}  // namespace Axis

/// Angles are in degrees throughout. Dot and cross products, lengths and distances are GLM's.
namespace Math {

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float DegToRad = Pi / 180;
inline constexpr float RadToDeg = 180 / Pi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

/// Unlike std::clamp, bounds in the wrong order are allowed: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high)
{
    return value < low ? low : (value > high ? high : value);
}
constexpr float Clamp01(float value)
{
    return Clamp(value, 0, 1);
}

/// 1 for zero.
constexpr float Sign(float value)
{
    return value >= 0 ? 1.0f : -1.0f;
}

/// `t` is clamped to 0..1.
constexpr float Lerp(float from, float to, float t)
{
    return from + (to - from) * Clamp01(t);
}
inline Vector2 Lerp(Vector2 from, Vector2 to, float t)
{
    return from + (to - from) * Clamp01(t);
}
inline Vector3 Lerp(Vector3 from, Vector3 to, float t)
{
    return from + (to - from) * Clamp01(t);
}
inline Vector4 Lerp(Vector4 from, Vector4 to, float t)
{
    return from + (to - from) * Clamp01(t);
}
/// Where `value` lies between the two, 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
float SmoothStep(float from, float to, float t);
bool Approximately(float a, float b);

/// Conversions that saturate and give 0 for NaN. Rounding takes halves to even.
int32_t TruncateToInt(double value);
int32_t FloorToInt(double value);
int32_t CeilToInt(double value);
int32_t RoundToInt(double value);

/// Wraps into 0..length.
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn between two angles, in -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);

float MoveTowards(float current, float target, float maxStep);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep);

/// A critically damped spring that reaches the target in about `smoothTime` and never overshoots it.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);

inline float SquaredLength(Vector2 v)
{
    return glm::dot(v, v);
}
inline float SquaredLength(Vector3 v)
{
    return glm::dot(v, v);
}
/// Zero for a zero vector, where glm::normalize gives NaN.
Vector2 Normalized(Vector2 v);
Vector3 Normalized(Vector3 v);
Vector2 ClampLength(Vector2 v, float maxLength);
Vector3 ClampLength(Vector3 v, float maxLength);
Vector3 ProjectOnPlane(Vector3 v, Vector3 normal);
/// The unsigned angle between two directions, 0..180; 0 when one is zero.
float Angle(Vector3 a, Vector3 b);
float Angle(Vector2 a, Vector2 b);

/// Roll about z, then pitch about x (positive looks down), then yaw about y.
Quaternion Euler(float pitch, float yaw, float roll);
inline Quaternion Euler(Vector3 angles)
{
    return Euler(angles.x, angles.y, angles.z);
}
/// Pitch, yaw and roll, each in 0..360.
Vector3 EulerAngles(Quaternion rotation);
Quaternion AngleAxis(float angle, Vector3 axis);
/// The identity for a zero direction.
Quaternion LookRotation(Vector3 forward, Vector3 up = Axis::Up);
Quaternion FromToRotation(Vector3 from, Vector3 to);
/// Both take the short way round and clamp `t`.
Quaternion Lerp(Quaternion from, Quaternion to, float t);
Quaternion Slerp(Quaternion from, Quaternion to, float t);
float Angle(Quaternion a, Quaternion b);
Quaternion RotateTowards(Quaternion current, Quaternion target, float maxAngle);

/// Scales, then rotates, then moves.
Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale);

}  // namespace Math
}  // namespace Thalor::Engine
