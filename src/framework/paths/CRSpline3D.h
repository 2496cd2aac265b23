#pragma once

#include "framework/paths/Path3D.h"

namespace Thalor::Framework {

/// A Catmull-Rom spline through its keys; when the last key is the first again, it runs smoothly through that joint.
/// The members that end in 01 take a share `u` of the whole spline, in which the keys are evenly spaced.
class CRSpline3D : public Path3D {
public:
    std::vector<Vector3> Keys;
    std::vector<float> Times;  ///< One for each key, rising.
    int Interpolations = 2;    ///< For authoring tools.

    int Length() const override { return int(Keys.size()); }
    float TimeLength() const override { return Times.empty() ? 0 : Times.back(); }
    /// Makes up what is missing: keys a metre apart along z until there are two, and times one apart.
    void Rebuild() override;
    Vector3 Evaluate(float time) const override { return Evaluate01(ConvertToInterpolationTime(time)); }
    float GetTime(int pointIndex) const override { return Times.at(size_t(GetValidIndex(pointIndex))); }
    Vector3 GetPoint(int pointIndex) const override { return Keys.at(size_t(GetValidIndex(pointIndex))); }

    Vector3 Evaluate01(float u) const { return ToWorld(Interpolate(m_PathControlPoints, u)); }
    Vector3 GetDirection01(float u, float deltaTime) const;
    void GetDirection01(float u, float deltaTime, Vector3& direction) const
    {
        direction = GetDirection01(u, deltaTime);
    }
    // In the space of the keys, per section of the spline rather than per second.
    Vector3 GetVelocity(float time) const { return GetVelocity01(ConvertToInterpolationTime(time)); }
    Vector3 GetVelocity01(float u) const;

    /// Brings a time into 0..TimeLength by the wrap modes.
    float ValidateTime(float time) const;
    float ConvertToInterpolationTime(float time) const;

    /// Of the straight lines through all control points, the two beyond the ends included.
    float GetPathLength() const { return GetPathLength(m_PathControlPoints); }
    /// Rounds the spline off until the next Rebuild. It then no longer meets its keys.
    void Smooth(int interpolations) { m_PathControlPoints = SmoothCurve(m_PathControlPoints, interpolations); }

    static float GetPathLength(std::span<const Vector3> waypoints);
    /// Samples the Bézier curve that has these control points, `interpolations` times for each of them.
    static std::vector<Vector3> SmoothCurve(std::span<const Vector3> pathToCurve, int interpolations);
    /// Throws std::invalid_argument for fewer than 4 control points.
    static Vector3 Interpolate(std::span<const Vector3> points, float u);
    /// Adds a control point beyond each end. Throws std::invalid_argument for fewer than 2 points.
    static std::vector<Vector3> GeneratorPathControlPoints(std::span<const Vector3> pathPoints);

private:
    std::vector<Vector3> m_PathControlPoints;
};

}  // namespace Thalor::Framework
