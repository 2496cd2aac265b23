#include "framework/core/math/Smoothing.h"

#include "engine/core/Time.h"
#include "framework/core/math/Nearness.h"

namespace Thalor::Framework {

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
    if constexpr (IsAngle) {
        m_Current = Math::SmoothDampAngle(m_Current, Target, m_CurrentVelocity, smoothTime, maxSpeed, deltaTime);
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, Vector3>) {
        m_Current = Math::SmoothDamp(m_Current, Target, m_CurrentVelocity, smoothTime, maxSpeed, deltaTime);
    } else {
        for (int i = 0; i < T::length(); ++i)
            m_Current[i] =
                Math::SmoothDamp(m_Current[i], Target[i], m_CurrentVelocity[i], smoothTime, maxSpeed, deltaTime);
    }
}

template class DampedSmoothing<float>;
template class DampedSmoothing<float, true>;
template class DampedSmoothing<Vector2>;
template class DampedSmoothing<Vector3>;
template class DampedSmoothing<Vector4>;

}  // namespace Thalor::Framework
