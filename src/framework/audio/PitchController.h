#pragma once

#include "framework/core/DynamicBehaviour.h"
#include "framework/core/math/Smoothing.h"
#include "framework/core/time/TimeWatch.h"

namespace Thalor::Framework::Audio {

/// The one pitch that slow motion bends and that every PitchListener follows. The first one is kept across scene loads;
/// any later one destroys its object.
class PitchController : public DynamicBehaviour {
public:
    SmoothingParameters PitchSmoothing;

    static Ref<PitchController> Instance() { return s_Instance; }

    /// The pitch in force, on its way to the target.
    float Pitch() const { return m_PitchSmoothing.Current(); }
    float TargetPitch() const { return m_PitchSmoothing.Target; }
    /// Sets the target.
    void SetPitch(float pitch) { m_PitchSmoothing.Target = pitch; }

    /// Bends the pitch for `length` seconds. Changes that overlap all return to the pitch from before the first.
    void Change(float targetPitch, float length, bool realtime);

protected:
    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

private:
    static inline Ref<PitchController> s_Instance;

    Smoothing m_PitchSmoothing;
    TimeWatch m_PitchTimeTW;
    float m_PrePitch = 1;
};

}  // namespace Thalor::Framework::Audio
