#pragma once

#include "framework/paths/AnimationCurve3D.h"
#include "framework/paths/Path3D.h"

namespace Thalor::Framework {

/// A path of keys with tangents. Until it has been built from at least one key, it stays at its object's position.
class Curve3D : public Path3D {
public:
    std::vector<Keyframe3D> Keys;  ///< Rebuild sorts them by time.

    // For authoring tools.
    bool ShowInTangent = false;
    bool ShowOutTangent = false;
    float SmoothValue = 0.5f;

    int Length() const override { return int(Keys.size()); }
    float TimeLength() const override { return Keys.empty() ? 0 : Keys.back().Time; }
    void Rebuild() override;
    Vector3 Evaluate(float time) const override;
    float GetTime(int pointIndex) const override { return Keys.at(size_t(GetValidIndex(pointIndex))).Time; }
    Vector3 GetPoint(int pointIndex) const override { return Keys.at(size_t(GetValidIndex(pointIndex))).Value; }

private:
    std::optional<AnimationCurve3D> m_Curve;
};

}  // namespace Thalor::Framework
