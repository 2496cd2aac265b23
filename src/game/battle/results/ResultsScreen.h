#pragma once

#include "engine/scene/Component.h"
#include "framework/core/time/TimeWatch.h"

namespace Thalor::Engine {
class AudioClip;
class AudioSource;
class UiText;
}  // namespace Thalor::Engine
namespace Thalor::Framework {
class EventSequence;
class Fading;
struct SequenceEventArgs;
}  // namespace Thalor::Framework
namespace Thalor::Framework::Modules {
class InternetChecker;
}

namespace Thalor::Game {

/// Closes every battle, won, lost or quit: it pays the wave's reward, counts the experience into the profile, rewards
/// a new level, and leads back to the menu. Its object starts inactive, and has an EventSequence with one event for
/// each of Enables and one more, an InternetChecker and an AudioSource.
class ResultsScreen : public Component {
public:
    std::shared_ptr<AudioClip> Part1;  ///< On opening.
    std::shared_ptr<AudioClip> Part2;  ///< On leaving.
    Ref<Framework::Fading> White;      ///< Flashes on leaving.
    Ref<UiText> Kills;
    Ref<UiText> Coins;
    Ref<SceneObject> VideoChance;
    Ref<SceneObject> Buttons;               ///< Appear when the experience is counted.
    std::vector<Ref<SceneObject>> Enables;  ///< Appear one after another.
    Ref<SceneObject> XpRewardPanel;
    Ref<SceneObject> RateDialog;
    Ref<UiText> XpRewards;

    /// Opens the screen and stops the wave loop.
    void Show();
    /// Leaves for the menu; now and then the first press asks for a rating instead.
    void Continue();
    void Rate();
    void ShowVideoChance();
    void ShowVideoChanceResult(bool completed, bool rewarded);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void BeginReveal();
    void Tally();
    void PayWaveReward();
    void Sequence_Event(Framework::EventSequence& sender, const Framework::SequenceEventArgs& args);
    void CountXpDownTo(int64_t left);
    void FinishCount();
    bool PayLevelReward();
    bool ShouldAskForRating();

    Ref<AudioSource> m_Audio;
    Ref<Framework::EventSequence> m_Sequence;
    int32_t m_Kills = 0;
    int32_t m_Coins = 0;
    int64_t m_Xp = 0;  ///< Not yet in the profile.
    int64_t m_TotallXp = 0;
    Ref<Framework::Modules::InternetChecker> m_InternetChecker;
    bool m_WaveCompleted = false;  ///< The count ended on a new player level.
    Framework::TimeWatch m_XPSTW;
    bool m_Continue = false;
    bool m_ShowRate = false;  ///< The question has been considered.
    bool m_Rate = false;
};

}  // namespace Thalor::Game
