#pragma once

#include "engine/core/AnimationCurve.h"
#include "framework/sequence/PropertyTrack.h"

namespace Thalor::Framework::Sequence {

/// Writes the value of its curves in every step that ends within their range; outside it the member keeps what was
/// written last. Only curves of two or more keys make up that range. An empty curve gives 0.
template <class V>
class ContinuousTrack : public PropertyTrack<V> {
public:
    virtual int CurveCount() const = 0;
    /// An index that it lacks gives the last curve.
    virtual const AnimationCurve& GetCurve(int index) const = 0;

    void Evaluate(float time) override;
    void Seek(float time) override { Evaluate(time); }
    /// Works the range out.
    void SortKeys() override;
    float MaxTime() const override;
    TimeBounds GetTimeBounds() override;

protected:
    ContinuousTrack() = default;

    virtual V EvaluateCurves(float time) const = 0;

private:
    /// Over the curves that have at least so many keys; none when no curve has.
    std::optional<TimeBounds> SpanOfCurves(size_t leastKeys) const;

    TimeBounds m_Range;
};

extern template class ContinuousTrack<float>;
extern template class ContinuousTrack<Vector2>;
extern template class ContinuousTrack<Vector3>;
extern template class ContinuousTrack<Vector4>;
extern template class ContinuousTrack<Quaternion>;

class FloatTrack : public ContinuousTrack<float> {
public:
    AnimationCurve Curve;

    TrackType Type() const override { return TrackType::Float; }
    int CurveCount() const override { return 1; }
    const AnimationCurve& GetCurve(int) const override { return Curve; }

protected:
    float EvaluateCurves(float time) const override { return Curve.Evaluate(time); }
};

class Vector2Track : public ContinuousTrack<Vector2> {
public:
    AnimationCurve CurveX, CurveY;

    TrackType Type() const override { return TrackType::Vector2; }
    int CurveCount() const override { return 2; }
    const AnimationCurve& GetCurve(int index) const override;

protected:
    Vector2 EvaluateCurves(float time) const override;
};

class Vector3Track : public ContinuousTrack<Vector3> {
public:
    AnimationCurve CurveX, CurveY, CurveZ;

    TrackType Type() const override { return TrackType::Vector3; }
    int CurveCount() const override { return 3; }
    const AnimationCurve& GetCurve(int index) const override;

protected:
    Vector3 EvaluateCurves(float time) const override;
};

class Vector4Track : public ContinuousTrack<Vector4> {
public:
    AnimationCurve CurveX, CurveY, CurveZ, CurveW;

    TrackType Type() const override { return TrackType::Vector4; }
    int CurveCount() const override { return 4; }
    const AnimationCurve& GetCurve(int index) const override;

protected:
    Vector4 EvaluateCurves(float time) const override;
};

class QuaternionTrack : public ContinuousTrack<Quaternion> {
public:
    AnimationCurve CurveX, CurveY, CurveZ;  ///< Euler angles, in degrees.

    TrackType Type() const override { return TrackType::Quaternion; }
    int CurveCount() const override { return 3; }
    const AnimationCurve& GetCurve(int index) const override;
    /// All zeros, which is no rotation at all, is written as the identity.
    void SetValue(const Quaternion& value) override;

protected:
    Quaternion EvaluateCurves(float time) const override;
};

}  // namespace Thalor::Framework::Sequence
