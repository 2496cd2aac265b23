#pragma once

#include "framework/core/DynamicBehaviour.h"
#include "framework/core/HitEventArgs.h"

namespace Thalor::Framework::Effects {

class Beam;

/// Ends the beams on its object and below it at the nearest solid thing ahead.
class LaserBeam : public DynamicBehaviour {
public:
    Ref<SceneObject> EndEffect;  ///< Shown at the hit; optional.
    bool RotateEffect = true;    ///< It faces along the hit's normal.
    float MaxLength = 50;
    bool Collision = false;  ///< False: nothing stops the beams.
    LayerMask HitLayers = DefaultHitLayers;

    bool IsHit() const { return m_IsHit; }
    // These two are of the last hit.
    Vector3 HitPoint() const { return m_Hit.Point; }
    Vector3 HitNormal() const { return m_Hit.Normal; }
    /// MaxLength without a hit.
    float HitDistance() const { return m_Hit.Distance; }
    std::span<const Ref<Beam>> Beams() const { return m_Beams; }

protected:
    void Start() override;
    void Update() override;
    /// Ahead of its beams, which draw what it finds.
    int StepOrder() const override { return -1; }

private:
    void Cast();
    void PlaceEndEffect() const;
    void StretchToHit(Beam& beam) const;

    std::vector<Ref<Beam>> m_Beams;
    SurfaceHit m_Hit;
    bool m_IsHit = false;
};

}  // namespace Thalor::Framework::Effects
