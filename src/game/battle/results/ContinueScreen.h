#pragma once

#include "engine/scene/Component.h"

namespace Thalor::Engine {
class AudioClip;
class AudioSource;
class UiText;
}  // namespace Thalor::Engine
namespace Thalor::Framework {
class EventSequence;
struct SequenceEventArgs;
}  // namespace Thalor::Framework
namespace Thalor::Framework::Managers {
class Price;
}

namespace Thalor::Game {

class Counter;

/// Offers the fallen player another life, for a price that rises with each one or for a video, until its count runs
/// out. Its object starts inactive, and has an EventSequence with at least two events and an AudioSource.
class ContinueScreen : public Component {
public:
    int Time = 10;  ///< Seconds to decide in.
    Ref<Game::Counter> Counter;
    std::shared_ptr<AudioClip> Clip;  ///< On opening.
    Ref<UiText> Price;
    Ref<SceneObject> VideoChance;
    std::vector<Ref<SceneObject>> Enables;  ///< Appear one after another; the count starts with the second.

    /// The price is being written, for whatever shows its currency.
    Event<const Framework::Managers::Price&> PriceShown;

    void Show() { GetObject().SetActive(true); }
    /// Does nothing when the player cannot pay.
    void SaveMe();
    void ShowVideoChance();
    void ShowVideoChanceResult(bool completed, bool rewarded);
    /// Gives up, and opens the results.
    void Exit();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    const Framework::Managers::Price& CurrentPrice() const;
    void Sequence_Event(Framework::EventSequence& sender, const Framework::SequenceEventArgs& args);
    void ResetGame();

    Ref<AudioSource> m_Audio;
    Ref<Framework::EventSequence> m_Sequence;
    int m_SaveCount = 0;  ///< Revives bought in this battle, up to the last price.
};

}  // namespace Thalor::Game
