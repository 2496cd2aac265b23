#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/core/time/TimeWatch.h"
#include "game/battle/hud/HeartPoundingText.h"

namespace Thalor::Game {

/// Shows 3, 2, 1 and the number of the attack, a second apart. It is enabled only while it counts.
class CountDown : public Component {
public:
    std::shared_ptr<AudioClip> DownClip;
    std::shared_ptr<AudioClip> GoClip;
    Ref<HeartPoundingText> Text;

    /// Does nothing in a scene without one.
    static void Show();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;

private:
    void ShowNumber();
    void ShowAttack();
    void Play(const std::shared_ptr<AudioClip>& clip) const;

    static inline Ref<CountDown> s_Instance;
    int m_Counter = 0;
    float m_PreFactor = 0;
    Ref<AudioSource> m_Audio;
    Framework::TimeWatch m_IntervalTW;
};

}  // namespace Thalor::Game
