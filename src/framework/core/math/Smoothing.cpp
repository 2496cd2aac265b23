#include "framework/core/math/Smoothing.h"

#include "engine/core/Time.h"
#include "framework/core/math/Nearness.h"

namespace Thalor::Framework {
namespace {

/// What one damping step shares among its components.
struct DampStep {
    DampStep(float smoothTime, float maxSpeed, float deltaTime)
    {
        constexpr float ShortestSmoothTime = 0.0001f;
        smoothTime = std::max(smoothTime, ShortestSmoothTime);
        Omega = 2 / smoothTime;
        const float x = Omega * deltaTime;
        // The spring's decay, exp(-x), in the cubic form that every smoothed value is tuned by.
        Decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
        MaxChange = maxSpeed * smoothTime;
        DeltaTime = deltaTime;
    }

    float Omega;
    float Decay;
    float MaxChange;  ///< The farthest that the target may seem to be.
    float DeltaTime;
};

/// One step of a critically damped spring. A step that would pass the target stops on it, and there stops moving.
float Damp(float current, float target, float& velocity, const DampStep& step)
{
    const float change = Math::Clamp(current - target, -step.MaxChange, step.MaxChange);
    const float temp = (velocity + step.Omega * change) * step.DeltaTime;
    velocity = (velocity - step.Omega * temp) * step.Decay;
    const float output = current - change + (change + temp) * step.Decay;
    if ((target - current > 0) != (output > target))
        return output;
    velocity = 0;
    return target;
}

Vector3 Damp(Vector3 current, Vector3 target, Vector3& velocity, const DampStep& step)
{
    Vector3 change = current - target;
    if (glm::dot(change, change) > step.MaxChange * step.MaxChange)
        change = glm::normalize(change) * step.MaxChange;
    const Vector3 temp = (velocity + step.Omega * change) * step.DeltaTime;
    velocity = (velocity - step.Omega * temp) * step.Decay;
    const Vector3 output = current - change + (change + temp) * step.Decay;
    if (glm::dot(target - current, output - target) <= 0)
        return output;
    velocity = Vector3(0);
    return target;
}

}  // namespace

template <class T, bool IsAngle>
T DampedSmoothing<T, IsAngle>::Update(const SmoothingParameters& parameters)
{
    if (HasArrived(m_Current, Target) || Math::Approximately(Time::Scale(), 0))
        return m_Current;
    switch (parameters.SmoothType) {
    case SmoothType::Damp: Step(parameters.SmoothTime, Math::Infinity, Time::Delta()); break;
    case SmoothType::DampSpeed: Step(parameters.SmoothTime, parameters.MaxSpeed, Time::Delta()); break;
    case SmoothType::DampSpeedAndTime:
        Step(parameters.SmoothTime, parameters.MaxSpeed, Time::Delta() * parameters.DeltaTimeFactor);
        break;
    }
    return m_Current;
}

/// A point in space moves as a whole, so its speed limit applies along its path; other vectors move by component.
template <class T, bool IsAngle>
void DampedSmoothing<T, IsAngle>::Step(float smoothTime, float maxSpeed, float deltaTime)
{
    const DampStep step(smoothTime, maxSpeed, deltaTime);
    if constexpr (IsAngle) {
        m_Current = Damp(m_Current, m_Current + DeltaAngle(), m_CurrentVelocity, step);
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, Vector3>) {
        m_Current = Damp(m_Current, Target, m_CurrentVelocity, step);
    } else {
        for (int i = 0; i < T::length(); ++i)
            m_Current[i] = Damp(m_Current[i], Target[i], m_CurrentVelocity[i], step);
    }
}

template class DampedSmoothing<float>;
template class DampedSmoothing<float, true>;
template class DampedSmoothing<Vector2>;
template class DampedSmoothing<Vector3>;
template class DampedSmoothing<Vector4>;

}  // namespace Thalor::Framework
