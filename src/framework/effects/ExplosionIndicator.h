#pragma once

#include "framework/core/DynamicBehaviour.h"
#include "framework/core/time/TimeWatch.h"

namespace Thalor::Framework::Effects {

/// Base of the markers that show for a while where an explosion is going to be.
class ExplosionIndicator : public DynamicBehaviour {
public:
    float LifeTime = 4;  ///< Seconds.
    float Radius = 5;
    bool RealTime = false;
    bool SelfDestroy = false;  ///< It leaves the scene when its time is over.
    bool ShowOnCreate = false;
    Vector3 StickOffset{};

    void Show();
    /// Follows the transform until its time is over.
    void StickTo(Ref<Transform> followed) { m_StickedTransform = followed; }
    /// How much of its time has passed, 0 to 1.
    float Percent() const { return m_LifeTimeTW.Percent(); }

protected:
    void OnCreate() override;
    void Update() override;

    virtual void StartIndicator() = 0;
    virtual void EndIndicator() = 0;
    virtual void UpdateIndicator() = 0;

private:
    TimeWatch m_LifeTimeTW;
    Ref<Transform> m_StickedTransform;
};

}  // namespace Thalor::Framework::Effects
