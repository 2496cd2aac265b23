#pragma once

#include "engine/core/AnimationCurve.h"
#include "engine/scene/Component.h"
#include "framework/core/time/TimeWatch.h"

namespace Thalor::Game {

/// Pulses the scale of its object on request. It is enabled only while it does.
class HeartPoundingTransform : public Component {
public:
    AnimationCurve Scale;  ///< Over seconds. Its last value stays.

    void Pound();
    float Duration() const { return Scale.EndTime(); }

protected:
    void OnCreate() override { SetEnabled(false); }
    void Update() override;

private:
    void Apply();

    float m_Timer = 0;
};

/// Pounds the HeartPoundingTransform of its object now and then.
class HeartPoundingTimer : public Component {
public:
    float MinInterval = 3;  ///< Seconds of game time.
    float MaxInterval = 5;

protected:
    void Start() override;
    void Update() override;

private:
    void Wait();

    Ref<HeartPoundingTransform> m_Transform;
    Framework::TimeWatch m_TW;
};

}  // namespace Thalor::Game
