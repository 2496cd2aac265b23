#pragma once

#include "engine/core/Color.h"
#include "framework/core/time/TimeWatch.h"

namespace Thalor::Framework {

/// Moves a value from a start to an end over a fixed time. Held by value: its owner calls Begin and then reads Value
/// each frame. The timer keeps running after the duration, until the owner calls End.
template <class T, bool IsAngle = false>
class Interpolation {
public:
    bool SmoothStep = false;  ///< Eases in and out.
    T To = Zero();

    void Begin(T from, T to, float duration, bool useRealTime = false)
    {
        m_From = from;
        To = to;
        m_TW.Begin(duration, useRealTime);
    }
    /// Starts from the present value, so a running interpolation turns without a jump.
    /// `useRealTime` must be a real bool, so that three numbers always mean from, to and duration.
    template <std::same_as<bool> Flag = bool>
    void Begin(T to, float duration, Flag useRealTime = false)
    {
        Begin(Value(), to, duration, useRealTime);
    }
    void End() { m_TW.End(); }

    /// To while the timer is not running.
    T Value() const
    {
        if (!m_TW.IsEnabled())
            return To;
        const float progress = SmoothStep ? Math::SmoothStep(0, 1, Percent()) : Percent();
        if constexpr (IsAngle)
            return Math::LerpAngle(m_From, To, progress);
        else
            return progress < 1 ? Math::Lerp(m_From, To, progress) : To;
    }
    T From() const { return m_From; }

    bool IsEnabled() const { return m_TW.IsEnabled(); }
    bool IsOver() const { return m_TW.IsOver(); }
    bool IsEnabledAndOver() const { return m_TW.IsEnabledAndOver(); }
    bool IsEnabledButNotOver() const { return m_TW.IsEnabledButNotOver(); }
    bool UseRealTime() const { return m_TW.UseRealTime(); }
    float Percent() const { return m_TW.Percent(); }
    float ElapsedTime() const { return m_TW.ElapsedTime(); }
    float TimeLeft() const { return m_TW.TimeLeft(); }
    float Duration() const { return m_TW.Length; }
    double StartTime() const { return m_TW.StartTime(); }
    double OverTime() const { return m_TW.OverTime(); }

private:
    static T Zero()
    {
        if constexpr (std::is_same_v<T, Color>)
            return Color::Clear;
        else
            return T{};
    }

    TimeWatch m_TW;
    T m_From = Zero();
};

using Lerp = Interpolation<float>;
using Lerp2 = Interpolation<Vector2>;
using Lerp3 = Interpolation<Vector3>;
using Lerp4 = Interpolation<Vector4>;
using LerpColor = Interpolation<Color>;
using LerpRotation = Interpolation<Quaternion>;
/// Takes the shorter arc and does not wrap: from 350 to 10 it runs to 370.
using LerpAngle = Interpolation<float, true>;

}  // namespace Thalor::Framework
