#pragma once

#include "engine/scene/Component.h"

namespace Thalor::Engine {
class AudioClip;
class AudioSource;
}  // namespace Thalor::Engine

namespace Thalor::Game {

class HeartPoundingText;

/// Counts seconds down with a beat for each. It stands still behind a dialog, a page or a video.
class Counter : public Component {
public:
    Ref<HeartPoundingText> Text;
    std::shared_ptr<AudioClip> Clip;      ///< For each number.
    std::shared_ptr<AudioClip> LastClip;  ///< For zero.

    Event<> Finish;

    void Show(int count);
    /// Seconds.
    float TimeLeft() const { return m_TimeLeft; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;

private:
    void Tick();
    void SetTextVisible(bool visible);

    int m_Counter = 0;
    Ref<AudioSource> m_Audio;
    float m_Timer = 0;  ///< Seconds since the last beat.
    float m_TimeLeft = 0;
};

}  // namespace Thalor::Game
