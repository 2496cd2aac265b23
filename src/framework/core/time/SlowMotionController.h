#pragma once

#include "framework/core/DynamicBehaviour.h"
#include "framework/core/time/TimeWatch.h"

namespace Thalor::Framework {

struct SlowMotionInfo {
    float Freez = 0;     ///< Real seconds at time scale 0, at the start.
    float Duration = 2;  ///< Real seconds in all, the freeze included.
    float TimeScale = 0.2f;
    float Pitch = 0.5f;

    void CopyFrom(const SlowMotionInfo& other) { *this = other; }
};

struct SlowMotionEventArgs {
    SlowMotionInfo Motion;
};

/// Slows time, physics and audio pitch on request, and puts them back afterwards. A request during a slow motion is
/// dropped, and a pause of the game holds the time that is left. The first one is kept across scene loads.
class SlowMotionController : public DynamicBehaviour {
public:
    static inline StaticEvent<Object*, const SlowMotionEventArgs&> SlowAll;

    Event<SlowMotionController&> StartSlowMotion;
    Event<SlowMotionController&> EndSlowMotion;

    static Ref<SlowMotionController> Instance() { return s_Instance; }
    /// Does nothing in a run without a controller.
    static void RaiseSlowAll(Object* sender, const SlowMotionInfo& info) { SlowAll.Raise(sender, {info}); }

    bool IsSlowingMotion() const { return m_MotionTW.IsEnabled(); }
    /// Real seconds; 0 when idle.
    float TimeLeft() const { return m_MotionTW.TimeLeft(); }
    /// 1 when idle.
    float Percent() const { return IsSlowingMotion() ? m_MotionTW.Percent() : 1; }
    /// The one that the controller applied last.
    float TimeScale() const { return m_TimeScale; }

protected:
    void OnCreate() override;
    void HookEvents() override;
    void UnhookEvents() override;
    void Update() override;
    void OnDestroy() override;

    virtual void OnStartSlowMotion() { StartSlowMotion.Raise(*this); }
    virtual void OnEndSlowMotion() { EndSlowMotion.Raise(*this); }

private:
    /// What a slow motion changes.
    struct Pace {
        float TimeScale = 1;
        float PhysicsStep = 0;
        float Pitch = 1;
    };

    struct TimesLeft {
        float Motion = 0;
        float Freeze = 0;
    };

    void Events_SlowAll(Object* sender, const SlowMotionEventArgs& args);
    void Resume(TimesLeft left);
    void Apply(const Pace& pace);
    void Finish();

    static inline Ref<SlowMotionController> s_Instance;
    SlowMotionInfo m_Info;
    TimeWatch m_MotionTW;
    TimeWatch m_FreezeTW;
    Pace m_Before;
    std::optional<TimesLeft> m_LeftWhenPaused;
    float m_TimeScale = 1;
};

}  // namespace Thalor::Framework
